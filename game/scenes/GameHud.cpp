#include "game/scenes/GameHud.h"

#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Slider.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"
#include "game/fishing/StartFishingSliderController.h"
#include "game/fishing/Swipes.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/menu/SettingsScreen.h"
#include "game/tournament/DevOutcomePanel.h"
#include "game/tournament/FishInfoController.h"
#include "game/tournament/PlayerTableController.h"
#include "game/tournament/Timer.h"
#include "game/ui/Celebration.h"
#include "game/ui/FishJournalMenu.h"
#include "game/ui/GameMenuController.h"
#include "game/ui/HoldCue.h"
#include "game/ui/LangLabel.h"
#include "game/ui/PoppupController.h"
#include "game/ui/RateUsDialog.h"
#include "game/ui/SettingsPanel.h"
#include "game/ui/Tutorial.h"
#include "game/ui/UiKit.h"

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;

namespace {

// The casting bar's width and its target's, in canvas units: the slider controller measures the
// needle against the target in these same units, so what the player sees is what counts.
constexpr float kCastBarWidth = 640.f;
constexpr float kCastTargetWidth = 110.f;
constexpr float kGaugeHeight = 450.f;

// A control that only shows a value: the pointer passes through it and it never greys out.
void DisplayOnly(engine::Selectable* s) {
    s->setInteractable(false);
    s->transition = engine::Selectable::Transition::None;
}

// A centred menu card with a title; returns the card.
GameObject* MenuCard(GameObject* parent, Vector2 size, const std::string& title, const Color& titleColor) {
    RectTransform* card = UiKit::Rect("Card", parent, {0.5f, 0.5f}, {0.f, 0.f}, size);
    // Opaque: the lose-continue card opens over the end-of-game menu's.
    UiKit::Rounded(card, UiKit::kRadiusPanel, UiPalette::kNavyOpaque);
    UiKit::DropShadow(card, UiKit::kRadiusPanel, 12.f);
    RectTransform* t = UiKit::Rect("Title", card->gameObject(), {0.5f, 1.f}, {0.f, -70.f}, {size.x - 60.f, 90.f});
    UiKit::OneLine(UiKit::Label(t, title, 64, titleColor));
    return card->gameObject();
}

void BuildTables(GameObject* hud, const std::string& locationName, int level, GameHud::Parts& parts,
                 GameMenuController* menu) {
    PlayerTableController::Layout layout;
    layout.anchor = {0.f, 1.f};
    layout.position = {266.f, -36.f};
    layout.width = 460.f;
    // Free fishing: the player's own catch; a tournament: the player and the four opponents.
    parts.freeTable = PlayerTableController::Build(hud, "FreeTable", "hud.table_free", 1, layout,
                                                   {Lang::Key("location", locationName)});
    parts.tournamentTable =
        PlayerTableController::Build(hud, "TournamentTable", "hud.table_tournament", 5, layout,
                                     {Lang::Num("level", level), Lang::Key("location", locationName)});
    menu->PlayerTableForFreeFishing = parts.freeTable->gameObject();
    menu->PlayerTableForCompetition = parts.tournamentTable->gameObject();
}

void BuildPopups(GameObject* hud, GameMenuController* menu) {
    GameObject* holder = UiKit::Fill("Popups", hud)->gameObject();
    // Good news green, bad news red, the bite and the throw in the game's orange and yellow.
    const Color colours[9] = {UiPalette::kRed,  UiPalette::kGreen, UiPalette::kRed,
                              UiPalette::kRed,  UiPalette::kRed,   UiPalette::kOrange,
                              UiPalette::kGold, UiPalette::kGreen, UiPalette::kRed};
    for (int i = 0; i < 9; ++i) {
        RectTransform* pill =
            UiKit::Rect("Popup" + std::to_string(i), holder, {0.5f, 0.27f}, {0.f, 0.f}, {1000.f, 130.f});
        UiKit::Rounded(pill, UiKit::kRadiusPill, colours[i])->setRaycastTarget(false);
        const bool darkText = i == 6;  // white does not read on yellow
        UiKit::OneLine(UiKit::FillLabel(pill->gameObject(), "Text",
                                        GameMenuController::kPoppupTexts[static_cast<std::size_t>(i)], 60,
                                        darkText ? UiPalette::kNavy : UiPalette::kWhite));
        if (i == 0) {
            // Why nothing was landed, under the message, which names only the rod.
            RectTransform* note = UiKit::Rect("Note", pill->gameObject(), {0.5f, 0.f}, {0.f, -44.f}, {1000.f, 64.f});
            UiKit::Rounded(note, UiKit::kRadiusPill, UiPalette::kNavy)->setRaycastTarget(false);
            menu->noFishNoteText = UiKit::OneLine(UiKit::FillLabel(note->gameObject(), "Text", "", 32));
        }
        pill->gameObject()->SetActive(false);
        menu->poppupTextGOs.emplace_back(pill->gameObject());
    }
}

Swipes* BuildSwipes(GameObject* hud) {
    // Where the pop-ups show, under the bobber: the prompt never hides the bobber or the boat, and
    // its answer's pop-up takes its place.
    GameObject* holder = UiKit::Rect("Swipes", hud, {0.5f, 0.27f}, {0.f, 0.f}, {10.f, 10.f})->gameObject();
    Swipes* swipes = holder->AddComponent<Swipes>();
    struct Prompt {
        const char* name;
        float turn;  // the arrow sprite points up
        const char* text;
    };
    const Prompt prompts[3] = {{"SwipeLeft", 90.f, "hud.swipe_left"},
                               {"SwipeRight", -90.f, "hud.swipe_right"},
                               {"SwipeUp", 0.f, "hud.swipe_up"}};
    for (const Prompt& p : prompts) {
        RectTransform* rt = UiKit::Rect(p.name, holder, {0.5f, 0.5f}, {0.f, 0.f}, {760.f, 150.f});
        UiKit::Rounded(rt, UiKit::kRadiusPill, UiPalette::kNavy)->setRaycastTarget(false);
        for (float side : {-1.f, 1.f}) {
            RectTransform* badge =
                UiKit::Rect("Badge", rt->gameObject(), {0.5f, 0.5f}, {side * 290.f, 0.f}, {118.f, 118.f});
            UiKit::Circle(badge, UiPalette::kGold)->setRaycastTarget(false);
            RectTransform* arrow = UiKit::Rect("Arrow", badge->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {84.f, 84.f});
            engine::Image* a = arrow->gameObject()->AddComponent<engine::Image>();
            a->setSprite(engine::Sprites::Arrow(128));
            a->setColor(UiPalette::kNavy);
            a->setRaycastTarget(false);
            arrow->setLocalEulerAngles({0.f, 0.f, p.turn});
        }
        UiKit::OneLine(UiKit::FillLabel(rt->gameObject(), "Text", p.text, 62, UiPalette::kGold));
        rt->gameObject()->SetActive(false);
        swipes->swipes.emplace_back(rt->gameObject());
    }
    return swipes;
}

StartFishingSliderController* BuildCastSlider(GameObject* hud) {
    // The bar's own rectangle is the needle's travel; its pictures are children, so they hide with it.
    RectTransform* bar = UiKit::Rect("CastSlider", hud, {0.5f, 0.f}, {0.f, 300.f}, {kCastBarWidth, 56.f});
    RectTransform* shade = UiKit::Fill("Shadow", bar->gameObject());
    shade->setAnchoredPosition({0.f, -8.f});
    UiKit::Rounded(shade, UiKit::kRadiusSmall, UiPalette::kShadow)->setRaycastTarget(false);
    UiKit::Rounded(UiKit::Fill("Track", bar->gameObject()), UiKit::kRadiusSmall, UiPalette::kNavyLight)
        ->setRaycastTarget(false);
    UiKit::OneLine(UiKit::Label(UiKit::Rect("Hint", bar->gameObject(), {0.5f, 1.f}, {0.f, 64.f}, {700.f, 60.f}),
                                "hud.throw_hint", 38, UiPalette::kWhite));

    RectTransform* target =
        UiKit::Rect("Target", bar->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {kCastTargetWidth, 84.f});
    engine::Image* targetImage = UiKit::Rounded(target, UiKit::kRadiusSmall, UiPalette::kGreen);
    targetImage->setRaycastTarget(false);

    RectTransform* area = UiKit::Fill("NeedleArea", bar->gameObject());
    RectTransform* needle = UiKit::Rect("Needle", area->gameObject(), {0.f, 0.5f}, {0.f, 0.f}, {22.f, 124.f});
    UiKit::Rounded(needle, 11, UiPalette::kWhite)->setRaycastTarget(false);

    engine::Slider* slider = bar->gameObject()->AddComponent<engine::Slider>();
    DisplayOnly(slider);
    slider->setHandleRect(needle);

    // The needle leans into its travel, a pendulum following the slider's value.
    engine::Animation* anim = bar->gameObject()->AddComponent<engine::Animation>();
    anim->AddClip("SliderMove", 1.f, [](engine::Transform* root, float t) {
        if (engine::Transform* n = root->Find("NeedleArea/Needle")) n->setLocalEulerAngles({0.f, 0.f, 14.f - 28.f * t});
    });

    StartFishingSliderController* c = hud->AddComponent<StartFishingSliderController>();
    c->slider = slider;
    c->anim = anim;
    c->targetImage = targetImage;
    c->sliderWidth = kCastBarWidth;
    c->targetWidth = kCastTargetWidth;
    bar->gameObject()->SetActive(false);
    return c;
}

void BuildGauge(GameObject* hud, GameMenuController* menu) {
    RectTransform* gauge =
        UiKit::Rect("TensionGauge", hud, {1.f, 0.f}, {-230.f, 420.f}, {104.f, kGaugeHeight}, {0.5f, 0.f});
    UiKit::Rounded(gauge, UiKit::kRadiusPanel, UiPalette::kNavy)->setRaycastTarget(false);
    // On a navy tag of its own: bare white letters vanish against Winter's snow.
    RectTransform* title = UiKit::Rect("Title", gauge->gameObject(), {0.5f, 1.f}, {0.f, 40.f}, {190.f, 50.f});
    UiKit::Rounded(title, UiKit::kRadiusSmall, UiPalette::kNavy)->setRaycastTarget(false);
    UiKit::OneLine(UiKit::Label(UiKit::Fill("Text", title->gameObject()), "hud.tension", 30, UiPalette::kWhite));

    RectTransform* track = UiKit::Fill("Track", gauge->gameObject());
    track->setOffsetMin({18.f, 18.f});
    track->setOffsetMax({-18.f, -18.f});
    UiKit::Rounded(track, UiKit::kRadiusSmall, UiPalette::kNavyLight)->setRaycastTarget(false);

    // The safe band, under the fill, so the fill reads against it.
    RectTransform* band = UiKit::Fill("Band", track->gameObject());
    band->setAnchors({0.f, 0.3f}, {1.f, 0.7f});
    engine::Image* bandImage = band->gameObject()->AddComponent<engine::Image>();
    bandImage->setColor(Color::FromBytes(72, 206, 104, 70));
    bandImage->setRaycastTarget(false);

    RectTransform* fill = UiKit::Fill("Fill", track->gameObject());
    engine::Image* fillImage = UiKit::Rounded(fill, UiKit::kRadiusSmall, UiPalette::kGreen);
    fillImage->setRaycastTarget(false);

    // The band's edges, drawn over the fill.
    for (float edge : {0.3f, 0.7f}) {
        RectTransform* tick = UiKit::Rect(edge < 0.5f ? "Low" : "High", gauge->gameObject(), {0.5f, 0.f},
                                          {0.f, 18.f + edge * (kGaugeHeight - 36.f)}, {124.f, 8.f});
        engine::Image* t = tick->gameObject()->AddComponent<engine::Image>();
        t->setColor(UiPalette::kWhite);
        t->setRaycastTarget(false);
    }

    engine::Slider* slider = gauge->gameObject()->AddComponent<engine::Slider>();
    DisplayOnly(slider);
    slider->setDirection(engine::Slider::Direction::BottomToTop);
    slider->setFillRect(fill);
    slider->setValue(0.5f);

    // The reel, whose handle spins with the fight.
    RectTransform* reel = UiKit::Rect("Reel", gauge->gameObject(), {0.f, 0.f}, {-120.f, 20.f}, {170.f, 170.f});
    UiKit::Circle(reel, UiPalette::kNavy)->setRaycastTarget(false);
    RectTransform* face = UiKit::Rect("Face", reel->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 130.f});
    UiKit::Circle(face, UiPalette::kNavyLight)->setRaycastTarget(false);
    RectTransform* spokes = UiKit::Rect("Handle", reel->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {130.f, 130.f});
    RectTransform* arm = UiKit::Rect("Arm", spokes->gameObject(), {0.5f, 0.5f}, {0.f, 28.f}, {20.f, 76.f});
    UiKit::Rounded(arm, 10, UiPalette::kWhite)->setRaycastTarget(false);
    RectTransform* knob = UiKit::Rect("Knob", spokes->gameObject(), {0.5f, 0.5f}, {0.f, 62.f}, {40.f, 40.f});
    UiKit::Circle(knob, UiPalette::kOrange)->setRaycastTarget(false);
    RectTransform* hub = UiKit::Rect("Hub", reel->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {36.f, 36.f});
    UiKit::Circle(hub, UiPalette::kWhite)->setRaycastTarget(false);

    menu->tensionSlider = slider;
    menu->tensionFillZoneImage = fillImage;
    menu->rotator = spokes;
}

engine::Button* BuildFishingButton(GameObject* hud, GameController* game, GameMenuController* menu) {
    RectTransform* shadow = UiKit::Rect("FishingButton Shadow", hud, {1.f, 0.f}, {-230.f, 220.f}, {290.f, 290.f});
    UiKit::Circle(shadow, UiPalette::kShadow)->setRaycastTarget(false);
    RectTransform* rt = UiKit::Rect("FishingButton", hud, {1.f, 0.f}, {-230.f, 230.f}, {290.f, 290.f});
    UiKit::Circle(rt, UiPalette::kOrange);
    RectTransform* ring = UiKit::Rect("Ring", rt->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {250.f, 250.f});
    engine::Image* r = ring->gameObject()->AddComponent<engine::Image>();
    r->setSprite(engine::Sprites::Ring(256, 14));
    r->setColor(Color::FromBytes(255, 255, 255, 150));
    r->setRaycastTarget(false);
    // Inside the ring, the longest word ("THROW") a margin clear of it.
    engine::Text* label = UiKit::OneLine(UiKit::Label(
        UiKit::Rect("Label", rt->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {190.f, 100.f}), "hud.start", 58));
    label->setResizeTextForBestFit(true);
    label->setResizeTextMinSize(30);
    label->setResizeTextMaxSize(54);

    engine::Button* b = rt->gameObject()->AddComponent<engine::Button>();
    UiKit::ButtonTints(b);
    // Held and let go all through a fight: its sounds are the cast's, the reel's and the fish's.
    b->clickSound = false;
    // One control, three bindings: the click aims and throws, press and release hold the line.
    b->onClick.AddListener(game, &GameController::OnFishingButtonClick);
    b->onPress.AddListener(game, &GameController::OnFishingButtonDown);
    b->onRelease.AddListener(game, &GameController::OnFishingButtonUp);
    menu->fishingButtonText = label;
    menu->DeactiveOnEndObjects.emplace_back(shadow->gameObject());
    return b;
}

GameObject* BuildPauseButton(GameObject* hud, GameMenuController* menu) {
    RectTransform* rt = UiKit::Rect("PauseButton", hud, {1.f, 1.f}, {-90.f, -90.f}, {112.f, 112.f});
    UiKit::Circle(rt, UiPalette::kNavy);
    for (float x : {-17.f, 17.f}) {
        RectTransform* bar = UiKit::Rect("Bar", rt->gameObject(), {0.5f, 0.5f}, {x, 0.f}, {20.f, 54.f});
        UiKit::Rounded(bar, 10, UiPalette::kWhite)->setRaycastTarget(false);
    }
    engine::Button* b = rt->gameObject()->AddComponent<engine::Button>();
    UiKit::ButtonTints(b);
    b->onClick.AddListener(menu, &GameMenuController::OnPauseButtonClick);
    return rt->gameObject();
}

void BuildJoystick(GameObject* hud, GameHud::Parts& parts) {
    RectTransform* base = UiKit::Rect("Joystick", hud, {0.f, 0.f}, {230.f, 230.f}, {270.f, 270.f});
    UiKit::Circle(base, Color::FromBytes(255, 255, 255, 46));
    // Dark edges outside the white ring and round the knob: white alone vanishes on snow and ice.
    RectTransform* edge = UiKit::Rect("Edge", base->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {286.f, 286.f});
    engine::Image* e = edge->gameObject()->AddComponent<engine::Image>();
    e->setSprite(engine::Sprites::Ring(256, 14));
    e->setColor(Color::FromBytes(20, 32, 56, 170));
    e->setRaycastTarget(false);
    RectTransform* ring = UiKit::Rect("Ring", base->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {270.f, 270.f});
    engine::Image* r = ring->gameObject()->AddComponent<engine::Image>();
    r->setSprite(engine::Sprites::Ring(256, 10));
    r->setColor(Color::FromBytes(255, 255, 255, 130));
    r->setRaycastTarget(false);
    RectTransform* knob = UiKit::Rect("Knob", base->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {112.f, 112.f});
    UiKit::Circle(knob, Color::FromBytes(255, 255, 255, 200))->setRaycastTarget(false);
    RectTransform* knobEdge = UiKit::Rect("Edge", knob->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 120.f});
    engine::Image* ke = knobEdge->gameObject()->AddComponent<engine::Image>();
    ke->setSprite(engine::Sprites::Ring(128, 10));
    ke->setColor(Color::FromBytes(20, 32, 56, 190));
    ke->setRaycastTarget(false);
    parts.joystick = base;
    parts.joystickKnob = knob;
}

void BuildMenus(GameObject* hud, GameMenuController* menu) {
    Ref<GameMenuController> m = menu;

    // Resume, the settings, a fresh start of free fishing (a tournament is not restarted from here:
    // its clock and rivals are the game), and the way back to the menu.
    const PlayerData* profile = PlayerData::instance.get();
    const bool free = !profile || profile->selectedLevelId < 0;
    GameObject* pause = UiKit::FullScreen("PauseMenu", hud);
    GameObject* card = MenuCard(pause, {640.f, free ? 800.f : 680.f}, "pause.title", UiPalette::kWhite);
    float y = free ? 160.f : 100.f;
    UiKit::PillButton("Resume", card, {0.5f, 0.5f}, {0.f, y}, {440.f, 110.f}, UiPalette::kTeal, "pause.resume", 50,
                      [m] {
                          if (m) m->OnPauseButtonClick();
                      });
    Ref<SettingsPanel> settings = BuildSettingsWindow(hud);
    UiKit::PillButton("Settings", card, {0.5f, 0.5f}, {0.f, y -= 140.f}, {440.f, 110.f}, UiPalette::kNavyLight,
                      "pause.settings", 50, [settings] {
                          if (settings) settings->Open();
                      });
    if (free)
        UiKit::PillButton("Restart", card, {0.5f, 0.5f}, {0.f, y -= 140.f}, {440.f, 110.f}, UiPalette::kNavyLight,
                          "pause.restart", 50, [m] {
                              if (m) m->LoadScene("game");
                          });
    UiKit::PillButton("Menu", card, {0.5f, 0.5f}, {0.f, y - 140.f}, {440.f, 110.f}, UiPalette::kNavyLight,
                      "common.menu", 50, [m] {
                          if (m) m->LoadScene("Menu");
                      });
    pause->SetActive(false);
    menu->PauseUI = pause;

    // The result on the left (place, reward), the final standings on the right, the ways on in one
    // row across the bottom, centred on whichever of them the outcome leaves. The built-in player
    // finds the texts and buttons as the card's children by these names.
    GameObject* end = UiKit::FullScreen("EndGameMenu", hud);
    card = MenuCard(end, {1280.f, 800.f}, GameMenuController::kEndTitle, UiPalette::kWhite);
    menu->EndTitleText = card->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>();
    // Under the title, where the message window's news of a win comes to lie while the card is up.
    menu->EndMessageSlot = UiKit::Rect("Message", card, {0.5f, 1.f}, {0.f, -155.f}, {1000.f, 104.f});
    constexpr float kLeft = -310.f;  // the result column's middle, from the card's
    UiKit::OneLine(UiKit::Label(UiKit::Rect("PlaceLabel", card, {0.5f, 1.f}, {kLeft, -225.f}, {500.f, 50.f}),
                                "end.your_place", 34, UiPalette::kMuted));
    RectTransform* place = UiKit::Rect("PlaceText", card, {0.5f, 1.f}, {kLeft, -300.f}, {500.f, 110.f});
    menu->PlaceText = UiKit::OneLine(UiKit::Label(place, "", 100, UiPalette::kWhite));
    // The caption is the text's child, so that both hide together when nothing is paid.
    RectTransform* reward = UiKit::Rect("RewardText", card, {0.5f, 1.f}, {kLeft, -455.f}, {500.f, 70.f});
    menu->RewardText = UiKit::OneLine(UiKit::Label(reward, "", 56, UiPalette::kGold));
    UiKit::OneLine(UiKit::Label(UiKit::Rect("Label", reward->gameObject(), {0.5f, 1.f}, {0.f, 30.f}, {500.f, 44.f}),
                                "end.reward", 34, UiPalette::kMuted));
    menu->RewardRowGO = reward->gameObject();
    RectTransform* noReward = UiKit::Rect("NoRewardText", card, {0.5f, 1.f}, {kLeft, -465.f}, {500.f, 90.f});
    UiKit::Label(noReward, "end.no_prize", 32, UiPalette::kMuted);
    noReward->gameObject()->SetActive(false);
    menu->NoRewardRowGO = noReward->gameObject();
    // Each button and its shadow in one slot, so that a hidden button leaves nothing behind.
    auto slot = [card](const char* name, float width, float height, const Color& colour, const char* text, int size,
                       std::function<void()> onClick) {
        RectTransform* rt = UiKit::Rect(name, card, {0.5f, 0.f}, {0.f, 88.f}, {width, height});
        UiKit::PillButton("Button", rt->gameObject(), {0.5f, 0.5f}, {0.f, 0.f}, {width, height}, colour, text, size,
                          std::move(onClick));
        return rt;
    };
    RectTransform* replay = slot("Replay", 280.f, 104.f, UiPalette::kTeal, "common.replay", 40, [m] {
        if (m) m->LoadScene("game");
    });
    RectTransform* next = slot("NextLevel", 440.f, 110.f, UiPalette::kOrange, "end.next_level", 50, [m] {
        if (m) m->OnNextLevelButtonClick();
    });
    RectTransform* toMenu = slot("Menu", 280.f, 104.f, UiPalette::kNavyLight, "common.menu", 40, [m] {
        if (m) m->LoadScene("Menu");
    });
    menu->EndButtons = {replay, next, toMenu};
    RectTransform* standings =
        UiKit::Rect("Standings", card, {1.f, 1.f}, {-330.f, -185.f}, {540.f, 420.f}, {0.5f, 1.f});
    UiKit::OneLine(UiKit::Label(UiKit::Rect("Title", standings->gameObject(), {0.5f, 1.f}, {0.f, -30.f}, {500.f, 50.f}),
                                "end.final_standings", 34, UiPalette::kMuted));
    menu->StandingsSlot = UiKit::Rect("Table", standings->gameObject(), {0.5f, 1.f}, {0.f, -80.f}, {10.f, 10.f});
    // A win's rays and confetti, over the card and under nothing that takes the pointer.
    menu->WinCelebrationGO =
        Celebration::Build(card, static_cast<RectTransform*>(card->transform()->Find("Title")))->gameObject();
    // Under the result, the way to the journal (the tournament is over: nothing is left running).
    UiKit::PillButton("Journal", card, {0.5f, 1.f}, {kLeft, -585.f}, {380.f, 84.f}, UiPalette::kNavyLight,
                      "journal.title", 34, [m] {
                          if (m) m->ShowJournal(true);
                      });
    end->SetActive(false);
    menu->EndGameUI = end;
    menu->NextLevelButtonGO = next->gameObject();

    GameObject* lose = UiKit::FullScreen("LoseContinueMenu", hud);
    card = MenuCard(lose, {760.f, 640.f}, "lose.title", UiPalette::kOrange);
    UiKit::OneLine(UiKit::Label(UiKit::Rect("Text", card, {0.5f, 1.f}, {0.f, -220.f}, {680.f, 140.f}), "lose.text", 38,
                                UiPalette::kWhite));
    UiKit::PillButton("AutoComplete", card, {0.5f, 0.f}, {0.f, 260.f}, {520.f, 110.f}, UiPalette::kOrange, "lose.skip",
                      50, [m] {
                          if (m) m->OnAutoCompleteButtonClick();
                      });
    // It opens over the end-of-game menu, so it keeps that menu's other ways on.
    UiKit::PillButton("Replay", card, {0.5f, 0.f}, {-140.f, 110.f}, {250.f, 100.f}, UiPalette::kTeal, "common.replay",
                      40, [m] {
                          if (m) m->LoadScene("game");
                      });
    UiKit::PillButton("Menu", card, {0.5f, 0.f}, {140.f, 110.f}, {250.f, 100.f}, UiPalette::kNavyLight, "common.menu",
                      40, [m] {
                          if (m) m->LoadScene("Menu");
                      });
    lose->SetActive(false);
    menu->LoseContinueMenuGO = lose;

    FishJournalMenu* journal = FishJournalMenu::Build(hud);
    journal->closeButton->onClick.AddListener([m] {
        if (m) m->ShowJournal(false);
    });
    menu->JournalUI = journal->gameObject();

    // A pad or the keyboard works these windows as it works the menu's screens, only while one is
    // open: during fishing the same keys cast, hold and swipe.
    auto* keys = hud->AddComponent<engine::FocusNavigator>();
    keys->scopes = {pause, end, lose, journal->gameObject()};
    // And the windows that cover the game for a while: an advert, the rate-us request, the tutorial.
    keys->scopePaths = {"HouseAdCanvas", "AdCanvas", "RateUsDialog", "HUD/TutorialPanel"};
}

}  // namespace

GameHud::Parts GameHud::Build(GameController* game, const std::string& locationName, int level) {
    Parts parts;
    GameObject* hud = GameObject::Create(GameScene::kHud);
    hud->AddComponent<RectTransform>();
    hud->AddComponent<engine::Canvas>();
    GameMenuController* menu = hud->AddComponent<GameMenuController>();
    parts.root = hud;
    parts.menu = menu;

    // Drawn first: the slow-motion wash sits under every control.
    RectTransform* slow = UiKit::Fill("SlowMotion", hud);
    engine::Image* wash = slow->gameObject()->AddComponent<engine::Image>();
    wash->setColor(Color::FromBytes(120, 190, 255, 46));
    wash->setRaycastTarget(false);
    for (int side = 0; side < 2; ++side) {
        // Darker bands top and bottom, the letterbox of a replay.
        RectTransform* bandRt = UiKit::Rect(side ? "Bottom" : "Top", slow->gameObject(), {0.5f, side ? 0.f : 1.f},
                                            {0.f, 0.f}, {4000.f, 110.f}, {0.5f, side ? 0.f : 1.f});
        engine::Image* b = bandRt->gameObject()->AddComponent<engine::Image>();
        b->setColor(Color::FromBytes(6, 12, 24, 150));
        b->setRaycastTarget(false);
    }
    slow->gameObject()->SetActive(false);
    parts.slowMotionEffect = slow->gameObject();

    BuildTables(hud, LocationsData::NameKey(locationName), level, parts, menu);

    parts.timer = Timer::Build(hud);
    parts.fishInfo = FishInfoController::Build(hud);
    // In free fishing the catch card opens the journal (the fishing controller says which game
    // this is when it starts).
    parts.fishInfo->journalButton->onClick.AddListener([m = engine::Ref<GameMenuController>(menu)] {
        if (m) m->ShowJournal(true);
    });
    // The message window, for the rare-fish news.
    parts.poppupController = hud->AddComponent<PoppupController>();
    parts.poppupController->poppup = Poppup::Build(hud);

    BuildPopups(hud, menu);
    parts.swipes = BuildSwipes(hud);
    menu->swipes = parts.swipes;
    parts.castSlider = BuildCastSlider(hud);
    BuildGauge(hud, menu);
    BuildJoystick(hud, parts);
    engine::Button* fishing = BuildFishingButton(hud, game, menu);
    HoldCue::Build(hud, static_cast<RectTransform*>(fishing->transform()));
    GameObject* pause = BuildPauseButton(hud, menu);
    BuildMenus(hud, menu);
    if (level >= 0) {
        // Development builds: end the tournament at once to try the end-of-game screens (the
        // panel hides itself in release builds).
        DevOutcomePanel::Build(hud);
    }
    // Last, so its pages cover everything else.
    parts.tutorial = Tutorial::Build(hud);
    // Asked for after a won tournament, over the end-of-game menu.
    RateUsDialog::Build(hud);

    // What the end-of-game menu clears away.
    for (GameObject* go :
         {fishing->gameObject(), pause, parts.joystick->gameObject(), menu->tensionSlider->gameObject(),
          parts.castSlider->slider->gameObject(), parts.swipes->gameObject(), menu->PlayerTableForFreeFishing.get(),
          menu->PlayerTableForCompetition.get(), parts.timer->gameObject(), parts.fishInfo->gameObject(),
          parts.poppupController->poppup->poppupGO.get()})
        menu->DeactiveOnEndObjects.emplace_back(go);
    return parts;
}

void GameHud::RaiseWindows(GameObject* hud) {
    for (const char* window :
         {"PauseMenu", "Settings", "EndGameMenu", "LoseContinueMenu", "FishJournal", "TutorialPanel", "RateUsDialog"})
        if (engine::Transform* t = hud->transform()->Find(window)) t->SetAsLastSibling();
}
