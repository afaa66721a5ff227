/*
 * Feeds scripted pointer input through the UI and checks which object takes a hit, what a button
 * raises, how far a list scrolls and how a graphic is tinted. A typical test builds its objects
 * under canvasGo, runs frames() to bring the layout up to date, queues pointer steps at times from
 * now() on, then runs enough frames to get past the last of those times before it checks. Pointer
 * positions are in screen pixels but rect sizes are in canvas units, so a rect of 300 units covers
 * 200 pixels.
 */
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {

namespace {

// Centre of the 1280 × 720 screen; a canvas unit is 2/3 of a pixel there.
constexpr Vector2 kCentre{640.f, 360.f};

TEST_F(UiTest, TheTopmostTargetUnderThePointerTakesTheHit) {
    Image* back = image("Back", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 600.f});
    Image* front = image("Front", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 300.f});
    Image* label = image("Label", front->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
    // The label is drawn over the front image at the centre, so without this it would take the
    // first hit below.
    label->setRaycastTarget(false);
    frames();
    EXPECT_EQ(UI::Raycast(kCentre), front->gameObject());                       // later sibling on top
    // The front reaches 100 pixels from the centre (half of 300 units) and the back 200, so 150
    // pixels lands on the back alone.
    EXPECT_EQ(UI::Raycast(kCentre + Vector2(150.f, 0.f)), back->gameObject());  // outside the front
    EXPECT_EQ(UI::Raycast({5.f, 5.f}), nullptr);

    front->transform()->SetAsFirstSibling();
    EXPECT_EQ(UI::Raycast(kCentre), back->gameObject());

    // A group that does not block lets the pointer through to what lies beneath.
    front->transform()->SetAsLastSibling();
    front->gameObject()->AddComponent<CanvasGroup>()->setBlocksRaycasts(false);
    EXPECT_EQ(UI::Raycast(kCentre), back->gameObject());

    // A canvas sorted above wins whatever the creation order.
    GameObject* popupGo = GameObject::Create("Popup");
    popupGo->AddComponent<RectTransform>();
    // The popup is created last but sorts below the main canvas at -1, so its cover must lose at
    // first; only the change to 5 brings it on top.
    popupGo->AddComponent<Canvas>()->setSortingOrder(-1);
    Image* cover = image("Cover", popupGo, {0.5f, 0.5f}, {0.f, 0.f}, {50.f, 50.f});
    EXPECT_EQ(UI::Raycast(kCentre), back->gameObject());
    popupGo->GetComponent<Canvas>()->setSortingOrder(5);
    EXPECT_EQ(UI::Raycast(kCentre), cover->gameObject());
}

// Tallies one button's events. The listeners hold this object's address, so it must stay in place
// for as long as the button can raise events. A copy is a plain snapshot of the numbers: the
// listeners go on counting in the original.
struct Counts {
    int clicks = 0, presses = 0, releases = 0;
    void watch(Button* b) {
        b->onClick.AddListener([this] { ++clicks; });
        b->onPress.AddListener([this] { ++presses; });
        b->onRelease.AddListener([this] { ++releases; });
    }
};

TEST_F(UiTest, AClickNeedsDownAndUpOnTheSameButtonWithoutADrag) {
    // A button inside a scrolling list: dragging scrolls the list and is no click.
    RectTransform* view = rect("View", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 300.f});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // Without inertia the content stops with the pointer, so a case's final position comes from
    // its drag alone.
    scroll->inertia = false;
    RectTransform* content = rect("Content", view->gameObject(), {0.5f, 1.f}, {0.f, 0.f}, {600.f, 900.f});
    // With the pivot on the top edge, as the anchor is, an anchored y of 0 means the list is at
    // its top and scrolling down the list makes y grow.
    content->setPivot({0.5f, 1.f});
    scroll->setContent(content);
    Button* b = button("Item", content->gameObject(), {0.5f, 1.f}, {0.f, -150.f}, {600.f, 300.f});
    Counts n;
    n.watch(b);
    frames();
    const Vector2 at = b->GetComponent<Image>()->rectTransform()->screenRect().center();

    struct Case {
        const char* what;
        Vector2 releaseOffset;  // where the pointer comes up, from the press
        int clicks, presses, releases;
        bool scrolled;
    };
    // Offsets are in pixels: 6 stays a click, while 60 becomes a drag that moves the content. The
    // drag still gives the button its press and release; only the click is withheld.
    for (const Case& c :
         {Case{"tap", {0.f, 0.f}, 1, 1, 1, false}, Case{"small wobble under the threshold", {0.f, 6.f}, 1, 1, 1, false},
          Case{"drag", {0.f, 60.f}, 0, 1, 1, true}}) {
        SCOPED_TRACE(c.what);
        // The press point was measured with the list at its top, so a case must start from there.
        content->setAnchoredPosition({0.f, 0.f});
        frames();
        const Counts before = n;
        pointer.Press(now(), at);
        pointer.Drag(now(), now() + 3.0 / 60.0, at, at + c.releaseOffset);
        pointer.Release(now() + 4.0 / 60.0, at + c.releaseOffset);
        // The release is due 4/60 s from now; seven frames go past it.
        frames(7);
        EXPECT_EQ(n.clicks - before.clicks, c.clicks);
        EXPECT_EQ(n.presses - before.presses, c.presses);
        EXPECT_EQ(n.releases - before.releases, c.releases);
        EXPECT_EQ(content->anchoredPosition().y > 1.f, c.scrolled) << content->anchoredPosition().y;
    }

    // Pressed on the button, released off it (no scrolling parent in the way): released, not clicked.
    Button* lone = button("Lone", canvasGo, {0.f, 0.f}, {150.f, 150.f}, {200.f, 200.f});
    Counts m;
    m.watch(lone);
    frames();
    const Vector2 p = lone->GetComponent<Image>()->rectTransform()->screenRect().center();
    pointer.Press(now(), p);
    // Half of the button's 200 units is about 67 pixels, so 300 pixels each way is well off it.
    pointer.Release(now() + 2.0 / 60.0, p + Vector2(300.f, 300.f));
    frames(4);
    EXPECT_EQ(m.clicks, 0);
    EXPECT_EQ(m.presses, 1);
    EXPECT_EQ(m.releases, 1);
}

TEST_F(UiTest, EveryClickRaisesTheSharedClickOnceUnlessTheButtonIsQuietOrDisabled) {
    std::vector<std::string> heard;
    const EventToken token = Button::clicked.Add([&](Button& b) { heard.push_back(b.gameObject()->name()); });
    Button* plain = button("Plain", canvasGo, {0.5f, 0.5f}, {-500.f, 0.f}, {200.f, 200.f});
    Button* quiet = button("Quiet", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 200.f});
    quiet->clickSound = false;
    Button* off = button("Off", canvasGo, {0.5f, 0.5f}, {500.f, 0.f}, {200.f, 200.f});
    off->setInteractable(false);
    int clicks = 0;
    // One counter serves the three buttons, so the totals below show whether a click came through,
    // not from which button.
    for (Button* b : {plain, quiet, off}) b->onClick.AddListener([&] { ++clicks; });
    frames();
    auto centre = [](Button* b) { return b->GetComponent<Image>()->rectTransform()->screenRect().center(); };

    tap(centre(plain));
    EXPECT_EQ(heard, std::vector<std::string>{"Plain"});
    tap(centre(quiet));
    tap(centre(off));
    EXPECT_EQ(heard, std::vector<std::string>{"Plain"}) << "quiet and disabled buttons raise nothing";
    EXPECT_EQ(clicks, 2) << "the quiet one still clicks";

    // The keys' way to press a button is heard the same.
    plain->Press();
    off->Press();
    EXPECT_EQ(heard, (std::vector<std::string>{"Plain", "Plain"}));
    // Three clicks: the taps on plain and quiet, and the direct press of plain. Press() on the
    // disabled button adds none.
    EXPECT_EQ(clicks, 3);
    // The event is shared by all buttons and the listener refers to the local list, so it must be
    // removed before that list goes out of scope.
    Button::clicked.Remove(token);
}

TEST_F(UiTest, ScrollingStaysInsideTheContent) {
    RectTransform* view = rect("View", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 300.f});
    // The view needs a graphic for the pointer to hit, as nothing else here has one.
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->inertia = false;
    RectTransform* content = rect("Content", view->gameObject(), {0.5f, 1.f}, {0.f, 0.f}, {600.f, 900.f});
    content->setPivot({0.5f, 1.f});
    scroll->setContent(content);
    frames();
    // Drag up by far more than the content allows: it stops with its bottom on the view's bottom.
    pointer.Swipe(now(), kCentre, kCentre + Vector2(0.f, 900.f), 5.0 / 60.0);
    frames(8);
    // The content is 900 units tall and the view 300, so 600 is the furthest it can go. The swipe
    // asks for 900 pixels, or 1350 units.
    EXPECT_NEAR(content->anchoredPosition().y, 600.f, 0.01f);
    // The normalized position runs the other way from y: 0 is the bottom of the list and 1 the
    // top.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.f, 1e-4f);
    // And down past the top: back at the top.
    pointer.Swipe(now(), kCentre, kCentre - Vector2(0.f, 900.f), 5.0 / 60.0);
    frames(8);
    EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.01f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f, 1e-4f);
}

TEST_F(UiTest, ANonInteractableButtonTakesNothingAndLetsThePointerThrough) {
    Button* under = button("Under", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 400.f});
    // Created after the other button and centred on it, so it would take the tap if it were
    // interactable.
    Button* locked = button("Locked", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 200.f});
    Counts u, l;
    u.watch(under);
    l.watch(locked);
    locked->setInteractable(false);
    frames();
    tap(kCentre);
    EXPECT_EQ(l.clicks + l.presses + l.releases, 0);
    EXPECT_EQ(u.clicks, 1);
    EXPECT_EQ(locked->currentState(), Selectable::State::Disabled);
    EXPECT_EQ(locked->targetGraphic()->tint(), locked->colors().disabledColor);

    // Locked through a canvas group: the same.
    locked->setInteractable(true);
    locked->gameObject()->AddComponent<CanvasGroup>()->setInteractable(false);
    frames();
    tap(kCentre);
    EXPECT_EQ(l.clicks, 0);
    EXPECT_EQ(u.clicks, 2);
    EXPECT_FALSE(locked->IsInteractable());

    locked->GetComponent<CanvasGroup>()->setInteractable(true);
    frames();
    tap(kCentre);
    // With the group open again the upper button takes the tap, and the one beneath stays at 2.
    EXPECT_EQ(l.clicks, 1);
    EXPECT_EQ(u.clicks, 2);
}

TEST_F(UiTest, ButtonsTintTheirGraphicByState) {
    Button* b = button("B", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 200.f});
    Image* img = b->GetComponent<Image>();
    img->setColor(Color(0.2f, 0.4f, 0.6f, 1.f));
    frames();
    pointer.Move(now(), kCentre);
    frames();
    EXPECT_EQ(img->tint(), b->colors().highlightedColor);
    pointer.Press(now(), kCentre);
    frames();
    EXPECT_EQ(img->tint(), b->colors().pressedColor);
    EXPECT_EQ(EventSystem::pressed(), b->gameObject());
    pointer.Release(now(), kCentre);
    // The pointer has to leave as well: still over the button after the release, it would show the
    // highlighted tint, not the normal one.
    pointer.Move(now() + 1.0 / 60.0, {5.f, 5.f});
    frames(3);
    EXPECT_EQ(img->tint(), b->colors().normalColor);
    EXPECT_EQ(img->color(), Color(0.2f, 0.4f, 0.6f, 1.f));  // the tint never touches the colour
}

// Logs the pointer and drag calls in the order they arrive, so a test can check their sequence.
class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    std::vector<std::string> log;
    void OnPointerDown(PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(PointerEventData&) override { log.push_back("up"); }
    void OnBeginDrag(PointerEventData&) override { log.push_back("begin"); }
    void OnDrag(PointerEventData&) override { log.push_back("drag"); }
    void OnEndDrag(PointerEventData&) override { log.push_back("end"); }
};

TEST_F(UiTest, EventsBubbleToTheNearestHandlerAndDragsRunBeginDragEnd) {
    Image* panel = image("Panel", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {600.f, 600.f});
    auto* rec = panel->gameObject()->AddComponent<Recorder>();
    // The child has no handlers, so what hits it goes up to the panel. It reaches only 33 pixels
    // from the centre, so the 40 pixel swipe ends outside it but still over the panel.
    image("Child", panel->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
    frames();
    pointer.Swipe(now(), kCentre, kCentre + Vector2(40.f, 0.f), 4.0 / 60.0);
    frames(6);
    // An ASSERT, because the indexing below would run out of range on a shorter log. The number of
    // drag calls in the middle is left open; only both ends of the sequence are fixed, with up
    // coming before end.
    ASSERT_GE(rec->log.size(), 5u);
    EXPECT_EQ(rec->log.front(), "down");
    EXPECT_EQ(rec->log[1], "begin");
    EXPECT_EQ(rec->log[2], "drag");
    EXPECT_EQ(rec->log[rec->log.size() - 2], "up");
    EXPECT_EQ(rec->log.back(), "end");
}

}  // namespace

}  // namespace uitest
