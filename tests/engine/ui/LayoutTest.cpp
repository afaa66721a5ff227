/*
 * Places rectangles under the fixture's canvas and checks where they land, how paths find them and
 * how much work a frame does. rect() answers in canvas units around the pivot, while screenRect()
 * and FindRect() answer in screen pixels; the canvas's scale factor links the two and is 2/3 on
 * the fixture's 1280 × 720 screen. Most tests change something, run a frame and then read the
 * result, since layout and the counters in UI::stats() belong to the last frame. The later tests
 * guard the shortcuts: remembered lookups, and layouts and meshes kept from earlier frames.
 */
#include <cmath>
#include <functional>
#include <vector>

#include "tests/engine/ui/UiFixture.h"

namespace uitest {

namespace {

// Scales such as 2/3 are not exact in floating point, so each member may be off by a hundredth.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
    EXPECT_NEAR(got.width, want.width, 0.01f);
    EXPECT_NEAR(got.height, want.height, 0.01f);
}

TEST_F(UiTest, CanvasScalesTheReferenceResolutionByTheMeanOfTheTwoRatios) {
    // A 192 × 108 box in the top-right corner, 10% of the reference size.
    RectTransform* box = rect("Box", canvasGo, {1.f, 1.f}, {0.f, 0.f}, {192.f, 108.f});
    // With the pivot on the anchored corner, the box touches the screen's top-right corner at
    // every scale.
    box->setPivot({1.f, 1.f});
    struct Case {
        int w, h;
        float scale;
    };
    // The mean is geometric, the square root of the two ratios' product. 2560 × 1080 has ratios
    // 4/3 and 1, giving about 1.155; 1080 × 1920 has 0.5625 and 1.778, which cancel out to 1.
    for (const Case& c : {Case{1920, 1080, 1.f}, Case{1280, 720, 2.f / 3.f},
                          Case{2560, 1080, std::sqrt(2560.f / 1920.f)}, Case{1080, 1920, 1.f}}) {
        Screen::SetSize(c.w, c.h);
        frames();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        // At 1280 × 720 the box is 128 × 72 px, with its lower-left corner at (1152, 648).
        const Rect want(c.w - 192.f * c.scale, c.h - 108.f * c.scale, 192.f * c.scale, 108.f * c.scale);
        expectRect(*UI::FindRect("HUD/Box"), want);
        // The canvas's own size in units is the screen divided by the scale, centred on its pivot:
        // 1280 × 720 at 2/3 gives (-960, -540) and 1920 × 1080.
        expectRect(canvasGo->GetComponent<RectTransform>()->rect(),
                   Rect(-c.w / c.scale / 2, -c.h / c.scale / 2, c.w / c.scale, c.h / c.scale));
    }
}

// Shrunk to fit, the whole reference rectangle stays on screen whatever the window's shape: the
// smaller of the two ratios.
TEST_F(UiTest, AShrinkToFitCanvasKeepsTheWholeReferenceOnScreen) {
    canvas->setScaleMode(Canvas::ScaleMode::ShrinkToFit);
    struct Case {
        int w, h;
        float scale;
    };
    for (const Case& c : {Case{1920, 1080, 1.f}, Case{1280, 400, 400.f / 1080.f}, Case{640, 480, 640.f / 1920.f}}) {
        Screen::SetSize(c.w, c.h);
        frames();
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
        const Rect r = canvasGo->GetComponent<RectTransform>()->rect();
        // The side with the smaller ratio fits exactly and the other has room to spare: 1280 × 400
        // gives 3456 × 1080 units, 640 × 480 gives 1920 × 1440.
        EXPECT_GE(r.width, 1920.f - 0.01f);
        EXPECT_GE(r.height, 1080.f - 0.01f);
    }
}

TEST_F(UiTest, AnchorsStretchOffsetsAndNestedPivotsPlaceRectangles) {
    // A panel stretched over the canvas with 100-unit margins, and a child centred in its top half.
    RectTransform* panel = rect("Panel", canvasGo, {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    panel->setAnchors({0.f, 0.f}, {1.f, 1.f});
    panel->setOffsetMin({100.f, 100.f});
    panel->setOffsetMax({-100.f, -100.f});
    RectTransform* top = rect("Top", panel->gameObject(), {0.f, 0.5f}, {0.f, 0.f}, {0.f, 0.f});
    // Only the upper anchor moves; position and size delta stay zero, so the child fills the
    // panel's upper half. It starts at 100 + 440 = 540 units, which is 360 px, and is 440 units
    // high.
    top->setAnchorMax({1.f, 1.f});
    frames();
    expectRect(panel->rect(), Rect(-860.f, -440.f, 1720.f, 880.f));
    // With stretched anchors the size delta is the difference from the anchored area: 1720 - 1920
    // and 880 - 1080.
    EXPECT_EQ(panel->sizeDelta(), Vector2(-200.f, -200.f));
    // Screen: 2/3 of the canvas units.
    expectRect(*UI::FindRect("HUD/Panel/Top"), Rect(100.f * 2 / 3, 360.f, 1720.f * 2 / 3, 440.f * 2 / 3));
}

TEST_F(UiTest, MovingTheTransformMovesTheAnchoredPositionAndBack) {
    RectTransform* box = rect("Box", canvasGo, {0.f, 0.f}, {100.f, 50.f}, {10.f, 10.f});
    frames();
    // Anchored at the canvas's bottom-left, which sits at (-960, -540) from its centre.
    EXPECT_EQ(box->localPosition(), Vector3(-860.f, -490.f, 0.f));
    box->setLocalPosition({-860.f, 100.f, 0.f});  // what a tween of the local y does
    // Read before any frame has run: the anchored position follows the local one at once. The
    // anchor is at (-960, -540), so y = 100 becomes 640.
    EXPECT_EQ(box->anchoredPosition(), Vector2(100.f, 640.f));
    box->setAnchoredPosition({0.f, 0.f});
    EXPECT_EQ(box->localPosition(), Vector3(-960.f, -540.f, 0.f));
    frames();
    // The pivot is the box's centre, which now sits on the screen's corner, so half of the box's
    // 10 units lies outside on each axis.
    expectRect(box->screenRect(), Rect(-5.f * 2 / 3, -5.f * 2 / 3, 10.f * 2 / 3, 10.f * 2 / 3));
}

TEST_F(UiTest, RotatedRectanglesReportRotatedCornersAndHits) {
    RectTransform* bar = rect("Bar", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 30.f});
    bar->gameObject()->AddComponent<Image>();
    // Unturned, the bar is 200 × 20 px on screen; a quarter turn swaps the two sides.
    bar->setLocalEulerAngles({0.f, 0.f, 90.f});
    frames();
    const Rect r = bar->screenRect();
    EXPECT_NEAR(r.width, 20.f, 0.01f);
    EXPECT_NEAR(r.height, 200.f, 0.01f);
    // 90 px above the centre, which only the turned bar reaches. The next point, 60 px to the
    // right, would hit the bar if the rotation were ignored.
    EXPECT_EQ(UI::Raycast({640.f, 450.f}), bar->gameObject());
    EXPECT_EQ(UI::Raycast({700.f, 360.f}), nullptr);
}

TEST_F(UiTest, FindRectIsEmptyForMissingOrHiddenElements) {
    RectTransform* box = rect("Box", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
    frames();
    EXPECT_TRUE(UI::FindRect("HUD/Box").has_value());
    EXPECT_TRUE(UI::FindRect("Box").has_value());  // relative to a canvas
    EXPECT_FALSE(UI::FindRect("HUD/Nothing").has_value());
    box->gameObject()->SetActive(false);
    // No frame runs after the hiding, so the lookup itself has to notice it.
    EXPECT_FALSE(UI::FindRect("HUD/Box").has_value());
}

// Find keeps its answers (misses too) between frames; each change below must be seen at once.
TEST_F(UiTest, FindSeesEveryChangeOfTheTreesAndCanvases) {
    struct Ask {
        const char* path;
        const char* want;  // the name found; null: nothing
    };
    // Each case starts from HUD/Panel/Box, makes one change and lists what some paths must find
    // afterwards.
    const struct {
        const char* what;
        std::function<void(GameObject* box, GameObject* panel)> change;
        std::vector<Ask> asks;
    } cases[] = {
        {"nothing", [](GameObject*, GameObject*) {}, {{"HUD/Panel/Box", "Box"}, {"HUD/Later", nullptr}}},
        {"renamed",
         [](GameObject* box, GameObject*) { box->setName("Crate"); },
         {{"HUD/Panel/Box", nullptr}, {"HUD/Panel/Crate", "Crate"}}},
        {"made",
         [](GameObject*, GameObject* panel) {
             // HUD/Later was asked for and missed before this, so a remembered miss has to give
             // way to the new object.
             GameObject::Create("Later", panel->transform()->parent()->gameObject())->AddComponent<RectTransform>();
         },
         {{"HUD/Later", "Later"}}},
        {"moved",
         [](GameObject* box, GameObject* panel) { box->transform()->SetParent(panel->transform()->parent()); },
         {{"HUD/Panel/Box", nullptr}, {"HUD/Box", "Box"}}},
        {"destroyed", [](GameObject* box, GameObject*) { Object::Destroy(box); }, {{"HUD/Panel/Box", nullptr}}},
        {"canvas disabled",
         [](GameObject*, GameObject* panel) {
             // Both forms of the path must fail, the one starting at the canvas's name and the one
             // relative to it.
             panel->transform()->parent()->gameObject()->GetComponent<Canvas>()->setEnabled(false);
         },
         {{"HUD/Panel/Box", nullptr}, {"Panel/Box", nullptr}}},
        {"a second canvas",
         [](GameObject*, GameObject*) {
             // Both paths were missed while HUD was the only canvas, so a new canvas has to drop
             // old misses too.
             GameObject* other = GameObject::Create("Other");
             other->AddComponent<RectTransform>();
             other->AddComponent<Canvas>();
             rect("Later", other, {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
         },
         {{"Other/Later", "Later"}, {"Later", "Later"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starts a fresh engine for each case, so that a renamed box or a disabled canvas does not
        // carry over to the next.
        SetUp();
        RectTransform* panel = rect("Panel", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 100.f});
        RectTransform* box = rect("Box", panel->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {10.f, 10.f});
        frames();
        // Asks for the paths of all the cases before the change. Without this the later lookups
        // would be first ones and could not return an outdated answer.
        for (const char* p :
             {"HUD/Panel/Box", "HUD/Panel/Crate", "HUD/Box", "HUD/Later", "Panel/Box", "Other/Later", "Later"})
            UI::Find(p);  // remembered, found or not
        c.change(box->gameObject(), panel->gameObject());
        frames();
        for (const Ask& a : c.asks) {
            RectTransform* got = UI::Find(a.path);
            if (a.want)
                EXPECT_TRUE(got && got->gameObject()->name() == a.want) << a.path;
            else
                EXPECT_EQ(got, nullptr) << a.path;
        }
    }
}

TEST_F(UiTest, UnchangedFramesSkipLayoutAndMeshes) {
    for (int i = 0; i < 20; ++i) image("I" + std::to_string(i), canvasGo, {0.5f, 0.5f}, {i * 10.f, 0.f}, {8.f, 8.f});
    frames();
    // The first frame builds one mesh for each image; the counts after it are for a single frame,
    // not a running total.
    EXPECT_EQ(UI::stats().meshRebuilds, 20);
    frames();
    EXPECT_EQ(UI::stats().layouts, 0);
    EXPECT_EQ(UI::stats().meshRebuilds, 0);
    EXPECT_FALSE(UI::stats().drawListRebuilt);
    // The version goes up when the list is rebuilt, so it shows that one change caused one
    // rebuild.
    const auto version = UI::drawList().version;

    canvasGo->transform()->GetChild(3)->gameObject()->GetComponent<Image>()->setColor(Color::red());
    frames();
    EXPECT_EQ(UI::stats().meshRebuilds, 1);
    EXPECT_EQ(UI::drawList().version, version + 1);

    // Reordering siblings changes nothing but the order, and is seen without any setter.
    canvasGo->transform()->GetChild(0)->SetAsLastSibling();
    frames();
    EXPECT_TRUE(UI::stats().drawListRebuilt);
}

// A change of shape (shown, hidden, moved to another parent) lays out and meshes only what is new
// there; what stayed keeps its layout, and what comes back is placed where its parent is now.
TEST_F(UiTest, ShapeChangesRedoOnlyWhatIsNew) {
    RectTransform* left = rect("Left", canvasGo, {0.5f, 0.5f}, {-400.f, 0.f}, {200.f, 200.f});
    RectTransform* right = rect("Right", canvasGo, {0.5f, 0.5f}, {400.f, 0.f}, {200.f, 200.f});
    for (int i = 0; i < 10; ++i)
        image("I" + std::to_string(i), canvasGo, {0.f, 0.f}, {50.f + i * 60.f, 50.f}, {40.f, 40.f});
    Image* dot = image("Dot", left->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {20.f, 20.f});
    frames();
    // The place to measure from, taken while Left is still 400 units left of the centre.
    const Rect dotOnLeft = *UI::FindRect("HUD/Left/Dot");

    dot->gameObject()->SetActive(false);
    frames();
    // Hiding the dot takes it out of the drawing but gives no other image a reason to be meshed
    // again.
    EXPECT_EQ(UI::stats().meshRebuilds, 0);
    EXPECT_FALSE(UI::FindRect("HUD/Left/Dot").has_value());

    // Its parent moves while it is hidden; shown again, it follows.
    left->setAnchoredPosition({-200.f, 0.f});
    // This frame lays out Left without the dot, whose stored place is now 200 units out of date.
    frames();
    dot->gameObject()->SetActive(true);
    frames();
    // The one mesh is the returning dot's; the ten images beside it keep theirs.
    EXPECT_EQ(UI::stats().meshRebuilds, 1);
    expectRect(*UI::FindRect("HUD/Left/Dot"),
               Rect(dotOnLeft.x + 200.f * 720.f / 1080.f, dotOnLeft.y, dotOnLeft.width, dotOnLeft.height));

    // Under another parent it is laid out there, keeping its local place.
    dot->transform()->SetParent(right, false);
    frames();
    EXPECT_EQ(UI::stats().meshRebuilds, 1);
    // Right is 800 units from where Left first stood, or about 533 px at 720/1080. The dot's local
    // position was kept, so it shifts by just that much.
    expectRect(*UI::FindRect("HUD/Right/Dot"),
               Rect(dotOnLeft.x + 800.f * 720.f / 1080.f, dotOnLeft.y, dotOnLeft.width, dotOnLeft.height));
    EXPECT_EQ(UI::drawList().commands.size(), 1u);
    // Ten images and the dot, four vertices each; Left and Right have no graphic and add none.
    EXPECT_EQ(UI::drawList().vertices.size(), 11u * 4u);
}

}  // namespace

}  // namespace uitest
