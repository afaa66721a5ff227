/*
 * Lays out two practice challenges on a HUD that already exists and fills in the fields through
 * which their controllers and a TrainingMenu reach the objects. The menu component is added first,
 * because the three builders that follow store their objects in it. Button callbacks keep a Ref
 * and test it on each click. Both controllers get an inactive placeholder label as well as the
 * template it was made from. Object names matter: the path constants in TrainingHud.h spell them
 * out, so a renamed object can no longer be found by its path.
 */
#include "game/scenes/TrainingHud.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Slider.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/FirstPersonLook.h"
#include "game/fishing/GameController.h"
#include "game/fishing/SliderController.h"
#include "game/ui/GradientLeftRight.h"
#include "game/ui/GradientUpd.h"
#include "game/ui/TextModif.h"
#include "game/ui/TrainingMenu.h"
#include "game/ui/UiKit.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;

namespace {

// Shared by the zone row, the marker bar and the width given to the controller. The strike panel
// is 80 wider, which leaves 40 free on each side.
constexpr float kBarWidth = 600.f;
// Where both challenges sit: above the boat, clear of the catch table and the gauge.
constexpr Vector2 kChallengeAnchor{0.5f, 0.64f};

// Labels are typed as written and shown in capitals.
void Capitals(engine::Text* text) {
    // Pill passes on whatever GetComponent finds, which may be null.
    if (!text) return;
    text->gameObject()->AddComponent<TextModif>()->modif = TextModifType::Upper;
}

// A UiKit pill button with its caption in capitals. The caption is found by the child name
// "Label"; if there is no such child the button still works, but its caption stays as typed.
engine::Button* Pill(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 pos, Vector2 size,
                     const Color& color, const std::string& text, int textSize, std::function<void()> onClick) {
    engine::Button* b = UiKit::PillButton(name, parent, anchor, pos, size, color, text, textSize, std::move(onClick));
    if (engine::Transform* label = b->transform()->Find("Label"))
        Capitals(label->gameObject()->GetComponent<engine::Text>());
    return b;
}

// An opaque navy card over the whole of `holder` (the aim ring and the scenery must not show through
// the practice), its shadow inside the holder so both hide with it.
void Card(RectTransform* holder) {
    // Call this before adding the holder's content: later siblings are drawn over earlier ones, so
    // a card added last would cover the text and the bars.
    RectTransform* panel = UiKit::Fill("Panel", holder->gameObject());
    UiKit::Rounded(panel, UiKit::kRadiusPanel, UiPalette::kNavyOpaque);
    UiKit::DropShadow(panel, UiKit::kRadiusPanel, 12.f);
}

// The floating result label: the placeholder in the layout and the template of its copies. On a
// navy pill of its own, as it floats over the sky and the trees; its colour is the verdict's.
engine::Template LabelTemplate(int size) {
    // The size is captured by value because the template is kept and called long after this
    // function has returned. Each call makes a new object without a parent; placing it is up to
    // the caller.
    return [size] {
        GameObject* go = GameObject::Create("ResultLabel");
        RectTransform* rt = go->AddComponent<RectTransform>();
        rt->setSizeDelta({330.f, 100.f});
        UiKit::Rounded(rt, UiKit::kRadiusPill, UiPalette::kNavy)->setRaycastTarget(false);
        UiKit::OneLine(UiKit::FillLabel(go, "Text", "", size, UiPalette::kGold));
        return go;
    };
}

// Makes one label from the template itself, so the one in the layout and the later copies look
// alike, and leaves it inactive. The position is relative to the parent it has just been given.
GameObject* Placeholder(GameObject* parent, Vector2 pos, const engine::Template& make) {
    GameObject* go = make();
    go->transform()->SetParent(parent->transform(), false);
    go->GetComponent<RectTransform>()->setAnchoredPosition(pos);
    go->SetActive(false);
    return go;
}

// A title bar shaded through three colours, left to right.
void TitleBar(GameObject* card, Vector2 size, const std::string& title, engine::Text** textOut) {
    // The bar hangs from the card's top edge by its centre, so half its height is added to the 24
    // unit gap. A bar 96 high has its centre at -72 and reaches from -24 to -120.
    RectTransform* bar = UiKit::Rect("TitleBar", card, {0.5f, 1.f}, {0.f, -24.f - size.y * 0.5f}, size);
    engine::Image* image = bar->gameObject()->AddComponent<engine::Image>();
    image->setRaycastTarget(false);
    GradientUpd* shade = bar->gameObject()->AddComponent<GradientUpd>();
    shade->Colors = {engine::Color32::From(UiPalette::kTeal), engine::Color32::From(UiPalette::kNavyLight),
                     engine::Color32::From(UiPalette::kOrange)};
    engine::Text* t = UiKit::FillLabel(bar->gameObject(), "Text", title, 46, UiPalette::kWhite);
    Capitals(t);
    // Optional: the chooser's title never changes and passes null, while the result card keeps the
    // text to fill it in later.
    if (textOut) *textOut = t;
}

void BuildStrike(GameObject* hud, GameController* game, TrainingMenu* menu) {
    SliderController* slides = game->slides;
    RectTransform* panel = UiKit::Rect("StrikeSlider", hud, kChallengeAnchor, {0.f, 0.f}, {kBarWidth + 80.f, 250.f});
    Card(panel);
    menu->strikeHintText =
        UiKit::Label(UiKit::Rect("Hint", panel->gameObject(), {0.5f, 1.f}, {0.f, -40.f}, {kBarWidth, 50.f}),
                     TrainingMenu::kStrikeHint, 36, UiPalette::kWhite);

    RectTransform* zones = UiKit::Rect("Zones", panel->gameObject(), {0.5f, 0.5f}, {0.f, -20.f}, {kBarWidth, 70.f});
    for (int i = 0; i < 9; ++i) {
        // Plain rectangles: the end zones' gradients shade their four corners.
        RectTransform* z = UiKit::Rect("Zone" + std::to_string(i), zones->gameObject(), {0.5f, 0.5f}, {0.f, 0.f},
                                       {kBarWidth / 9.f, 70.f});
        // All nine zones are created at the centre of the row, each 600 / 9, about 66.7 units
        // wide. They are not spread out here; the controller receives the container and the total
        // width below.
        z->gameObject()->AddComponent<engine::Image>()->setRaycastTarget(false);
        // Only the two ends, indices 0 and 8. Another number of zones means changing this test,
        // the loop's limit and the division by 9 together.
        if (i == 0 || i == 8) z->gameObject()->AddComponent<GradientLeftRight>();
    }
    // Same place and size as the zone row, so a position along the slider lines up with the zone
    // behind it: halfway is the middle of the row. The handle is 110 high on a bar of 70 and
    // stands out 20 above and below.
    RectTransform* bar = UiKit::Rect("Marker", panel->gameObject(), {0.5f, 0.5f}, {0.f, -20.f}, {kBarWidth, 70.f});
    RectTransform* area = UiKit::Fill("Area", bar->gameObject());
    RectTransform* handle = UiKit::Rect("Handle", area->gameObject(), {0.f, 0.5f}, {0.f, 0.f}, {16.f, 110.f});
    UiKit::Rounded(handle, 8, UiPalette::kWhite)->setRaycastTarget(false);
    engine::Slider* slider = bar->gameObject()->AddComponent<engine::Slider>();
    // The player answers with the catch button and must not be able to drag the marker. With no
    // transition, being non-interactable does not change its look either.
    slider->setInteractable(false);
    slider->transition = engine::Selectable::Transition::None;
    slider->setHandleRect(handle);

    // The catch button takes the fishing button's place while the marker runs.
    RectTransform* catchRt = UiKit::Rect("CatchButton", hud, {1.f, 0.f}, {-230.f, 230.f}, {290.f, 290.f});
    UiKit::Circle(catchRt, UiPalette::kGreen);
    Capitals(UiKit::FillLabel(catchRt->gameObject(), "Label", "practice.strike", 58));
    engine::Button* catchButton = catchRt->gameObject()->AddComponent<engine::Button>();
    UiKit::ButtonTints(catchButton);
    Ref<SliderController> s = slides;
    catchButton->onClick.AddListener([s] {
        if (s) s->OnCatchButtonClick();
    });

    // Where the catch button comes, the seconds until it does.
    RectTransform* count = UiKit::Rect("StrikeCountdown", hud, {1.f, 0.f}, {-230.f, 230.f}, {290.f, 290.f});
    // Covers exactly the catch button's spot. It is only a picture, so it does not take the
    // pointer.
    UiKit::Circle(count, UiPalette::kNavy)->setRaycastTarget(false);
    UiKit::OneLine(UiKit::Label(UiKit::Rect("Caption", count->gameObject(), {0.5f, 0.5f}, {0.f, 70.f}, {250.f, 50.f}),
                                "practice.get_ready", 32, UiPalette::kMuted));
    menu->countdownText = UiKit::OneLine(
        UiKit::Label(UiKit::Rect("Seconds", count->gameObject(), {0.5f, 0.5f}, {0.f, -20.f}, {200.f, 140.f}), "3", 120,
                     UiPalette::kGold));
    count->gameObject()->SetActive(false);
    menu->countdownGO = count->gameObject();

    const engine::Template label = LabelTemplate(60);
    slides->SlidesGO = panel->gameObject();
    slides->zoneContainer = zones->transform();
    // The constant that sized the zones and the marker bar, so the controller reckons with the
    // width that is drawn.
    slides->width = kBarWidth;
    slides->slider = slider;
    slides->cathButtonGO = catchRt->gameObject();
    slides->slidesInfoTextGO = Placeholder(panel->gameObject(), {0.f, 150.f}, label);
    slides->slidesInfoTextTemplate = label;
}

void BuildArrows(GameObject* hud, GameController* game, TrainingMenu* menu) {
    ArrowController* arrows = game->arrows;
    // A band across the whole screen; its centre, where answers are judged, is marked by the two
    // windows of a good and a perfect answer.
    RectTransform* strip = UiKit::Rect("ArrowStrip", hud, kChallengeAnchor, {0.f, 0.f}, {4000.f, 170.f});
    engine::Image* band = strip->gameObject()->AddComponent<engine::Image>();
    band->setColor(Color::FromBytes(6, 12, 24, 150));
    band->setRaycastTarget(false);
    // Good reaches 90 units to either side of the centre and perfect 50, so an arrow centred 70
    // away is inside the good window only. These widths are not passed to the controller: changing
    // them changes the picture, not the judging.
    RectTransform* good = UiKit::Rect("GoodWindow", strip->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {180.f, 150.f});
    UiKit::Rounded(good, UiKit::kRadiusSmall, Color::FromBytes(255, 255, 255, 40))->setRaycastTarget(false);
    RectTransform* perfect =
        UiKit::Rect("PerfectWindow", strip->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {100.f, 150.f});
    UiKit::Rounded(perfect, UiKit::kRadiusSmall, Color::FromBytes(72, 206, 104, 110))->setRaycastTarget(false);

    // Kinds 1..4: left, right, up, down (the sprite points up).
    const struct {
        const char* name;
        float turn;
    } kinds[4] = {{"ArrowLeft", 90.f}, {"ArrowRight", -90.f}, {"ArrowUp", 0.f}, {"ArrowDown", 180.f}};
    // Emptied first, so the list ends up with exactly four templates in the table's order,
    // whatever it held before.
    arrows->arrows.clear();
    for (const auto& k : kinds) {
        // Copied out of the table because the templates outlive it; capturing k by reference would
        // leave them reading a dead local.
        const std::string name = k.name;
        const float turn = k.turn;
        arrows->arrows.push_back([name, turn] {
            GameObject* go = GameObject::Create(name);
            RectTransform* rt = go->AddComponent<RectTransform>();
            rt->setSizeDelta({120.f, 120.f});
            // Positive angles turn counter-clockwise: 90 brings the upward arrow to the left, -90
            // to the right.
            rt->setLocalEulerAngles({0.f, 0.f, turn});
            engine::Image* image = go->AddComponent<engine::Image>();
            image->setSprite(engine::Sprites::Arrow(128));
            image->setColor(UiPalette::kGold);
            image->setRaycastTarget(false);
            return go;
        });
    }
    const engine::Template label = LabelTemplate(60);
    // Beside the strip rather than in it, which keeps the labels out of the container handed to
    // the controller. Being built later, they are drawn over the band.
    GameObject* labels = UiKit::Rect("ArrowLabels", hud, kChallengeAnchor, {0.f, 0.f}, {10.f, 10.f})->gameObject();
    arrows->arrowsContainer = strip;
    arrows->arrowInfoTextGO = Placeholder(labels, {0.f, 140.f}, label);
    arrows->arrowInfoTextTemplate = label;

    RectTransform* ready = UiKit::Rect("ArrowsLeadIn", hud, kChallengeAnchor, {0.f, 0.f}, {900.f, 130.f});
    UiKit::Rounded(ready, UiKit::kRadiusPill, UiPalette::kNavy)->setRaycastTarget(false);
    Capitals(UiKit::FillLabel(ready->gameObject(), "Text", "practice.arrows_get_ready", 44, UiPalette::kGold));
    menu->leadInGO = ready->gameObject();
}

void BuildChooser(GameObject* hud, TrainingMenu* menu) {
    Ref<TrainingMenu> m = menu;
    // In a holder of its own, so its shadow hides with it.
    RectTransform* holder = UiKit::Rect("TrainingButton", hud, {1.f, 1.f}, {-330.f, -90.f}, {270.f, 100.f});
    Pill("Button", holder->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {270.f, 100.f}, UiPalette::kTeal, "practice.button",
         42, [m] {
             if (m) m->OnTrainingButtonClick();
         });
    menu->trainingButtonGO = holder->gameObject();

    RectTransform* dim = UiKit::Fill("TrainingChooser", hud);
    // Unlike the decorations, this image stays a raycast target, so while the chooser is open the
    // dimmed layer takes presses meant for the HUD beneath it.
    dim->gameObject()->AddComponent<engine::Image>()->setColor(Color::FromBytes(6, 12, 24, 150));
    RectTransform* card = UiKit::Rect("Card", dim->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {760.f, 780.f});
    UiKit::Rounded(card, UiKit::kRadiusPanel, UiPalette::kNavyOpaque);
    UiKit::DropShadow(card, UiKit::kRadiusPanel, 12.f);
    TitleBar(card->gameObject(), {700.f, 96.f}, "practice.button", nullptr);
    // Each practice with a line on what it trains: neither changes a catch, and a player should
    // know what the time is for.
    const struct {
        const char* name;
        const char* caption;
        const char* purpose;
        float y;
        void (TrainingMenu::*start)();
    } choices[2] = {
        {"Strike", "practice.strike_slider", TrainingMenu::kStrikePurpose, 175.f, &TrainingMenu::StartStrike},
        {"Arrows", "practice.arrows_title", TrainingMenu::kArrowsPurpose, -45.f, &TrainingMenu::StartArrows},
    };
    for (const auto& c : choices) {
        // A copy, since the table is gone by the time the button is clicked. The member pointer
        // lets one loop wire both practices.
        auto start = c.start;
        Pill(c.name, card->gameObject(), {0.5f, 0.5f}, {0.f, c.y}, {520.f, 110.f}, UiPalette::kOrange, c.caption, 46,
             [m, start] {
                 if (m) (m.get()->*start)();
             });
        // Sits 100 below its button's centre. For Strike the button spans 120 to 230, this text 35
        // to 115, and the Arrows button begins at 10, so there is little room for taller rows.
        UiKit::Label(UiKit::Rect(std::string(c.name) + "Purpose", card->gameObject(), {0.5f, 0.5f}, {0.f, c.y - 100.f},
                                 {640.f, 80.f}),
                     c.purpose, 30, UiPalette::kMuted);
    }
    Pill("Close", card->gameObject(), {0.5f, 0.f}, {0.f, 80.f}, {300.f, 96.f}, UiPalette::kNavyLight, "practice.close",
         40, [m] {
             if (m) m->OnCloseChooser();
         });
    menu->chooserGO = dim->gameObject();

    RectTransform* result = UiKit::Rect("TrainingResult", hud, kChallengeAnchor, {0.f, 0.f}, {760.f, 380.f});
    Card(result);
    // The card is reused for each result, so title and lines start empty and the menu keeps both
    // texts.
    engine::Text* title = nullptr;
    TitleBar(result->gameObject(), {700.f, 90.f}, "", &title);
    RectTransform* lines = UiKit::Rect("Text", result->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {700.f, 140.f});
    menu->resultText = UiKit::Label(lines, "", 48, UiPalette::kWhite);
    menu->resultTitle = title;
    Pill("Ok", result->gameObject(), {0.5f, 0.f}, {0.f, 80.f}, {260.f, 96.f}, UiPalette::kTeal, "common.ok", 42, [m] {
        if (m) m->OnCloseResult();
    });
    menu->resultCardGO = result->gameObject();
}

}  // namespace

// Returns null, with nothing added to the HUD, when the HUD, the game or either challenge is
// missing. `look` is not checked, only stored. Call it after the fishing button and the cast
// slider are built, because they are looked up by name at the end.
TrainingMenu* TrainingHud::Build(GameObject* hud, GameController* game, FirstPersonLook* look) {
    if (!hud || !game || !game->slides || !game->arrows) return nullptr;
    TrainingMenu* menu = hud->AddComponent<TrainingMenu>();
    menu->game = game;
    menu->look = look;
    BuildStrike(hud, game, menu);
    BuildArrows(hud, game, menu);
    BuildChooser(hud, menu);
    if (engine::Transform* fishing = hud->transform()->Find("FishingButton"))
        menu->hiddenDuringSeries.emplace_back(fishing->gameObject());
    // The shadow is a sibling of the button, not its child, so hiding the button alone would leave
    // it on screen. A name that is not found is skipped.
    if (engine::Transform* shadow = hud->transform()->Find("FishingButton Shadow"))
        menu->hiddenDuringSeries.emplace_back(shadow->gameObject());
    if (engine::Transform* bar = hud->transform()->Find("CastSlider")) menu->castBarGO = bar->gameObject();
    return menu;
}
