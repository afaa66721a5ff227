/*
 * Lays the menu's first screen on the shared canvas and leaves its root and four buttons in the
 * MenuBuild, with no click bound here. The canvas must exist beforehand, and builders that use
 * these pointers must run afterwards. The two mode cards get their labels first and then go
 * through RiseIn, which puts them in a starting pose for ButtonMove; the two smaller buttons stand
 * still.
 */
#include "game/scenes/menu/MainScreen.h"

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/ButtonMove.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

// The play cards rise into place and fade in as the menu opens. Their pivot sits above the card,
// where the rise ends (a local height of 100), so the card comes to rest where it is laid out.
void RiseIn(RectTransform* rt) {
    // Read before the position is overwritten below, since the pivot shift depends on it. A card
    // resting at -40 and 230 tall has its pivot raised by 140 / 230, about 0.61 of its height, so
    // a pivot at 100 puts the body back at -40. The height must not be zero.
    const float restY = rt->anchoredPosition().y;
    const Vector2 pivot = rt->pivot();
    rt->setPivot({pivot.x, pivot.y + (100.f - restY) / rt->sizeDelta().y});
    rt->setAnchoredPosition({rt->anchoredPosition().x, 100.f - 80.f});
    rt->gameObject()->AddComponent<CanvasGroup>()->setAlpha(0.f);
    rt->gameObject()->AddComponent<ButtonMove>();
}

// The card and its shadow rise together.
void RiseIn(Button* button) {
    GameObject* go = button->gameObject();
    // The shadow is a sibling found by name; with no parent or no match, only the card moves. Its
    // pivot comes from its own resting height, so both travel the same path and keep their offset.
    if (Transform* shadow = go->parent() ? go->parent()->transform()->Find(go->name() + " Shadow") : nullptr)
        if (auto* rt = shadow->gameObject()->GetComponent<RectTransform>()) RiseIn(rt);
    RiseIn(button->GetComponent<RectTransform>());
}

}  // namespace

void BuildMainScreen(MenuBuild& build) {
    GameObject* main = UiKit::Fill("Main", build.canvas)->gameObject();
    UiKit::Label(UiKit::Rect("TitleShadow", main, {0.5f, 1.f}, {6.f, -288.f}, {1600.f, 170.f}), "game.title", 150,
                 Color::FromBytes(10, 30, 60, 110));
    UiKit::Label(UiKit::Rect("Title", main, {0.5f, 1.f}, {0.f, -280.f}, {1600.f, 170.f}), "game.title", 150,
                 Color::white());
    UiKit::Label(UiKit::Rect("Subtitle", main, {0.5f, 1.f}, {0.f, -390.f}, {1400.f, 60.f}), "menu.subtitle", 40,
                 Color::FromBytes(20, 48, 86));

    // The button's own text stays empty because two labels share the card: of its 230 height, the
    // title's box leaves out the lowest 50 and the hint's the top 130.
    Button* tournament =
        UiKit::CardButton("Tournament", main, {0.5f, 0.5f}, {-350.f, -40.f}, {640.f, 230.f}, UiPalette::kOrange, "", 0);
    UiKit::FillLabel(tournament->gameObject(), "Label", "mode.tournament", 70, Color::white())
        ->GetComponent<RectTransform>()
        ->setOffsetMin({0.f, 50.f});
    UiKit::FillLabel(tournament->gameObject(), "Hint", "menu.tournament_hint", 32, Color(1.f, 1.f, 1.f, 0.85f))
        ->GetComponent<RectTransform>()
        ->setOffsetMax({0.f, -130.f});
    Button* freeFishing =
        UiKit::CardButton("FreeFishing", main, {0.5f, 0.5f}, {350.f, -40.f}, {640.f, 230.f}, UiPalette::kBlue, "", 0);
    UiKit::FillLabel(freeFishing->gameObject(), "Label", "mode.free", 70, Color::white())
        ->GetComponent<RectTransform>()
        ->setOffsetMin({0.f, 50.f});
    UiKit::FillLabel(freeFishing->gameObject(), "Hint", "menu.free_hint", 32, Color(1.f, 1.f, 1.f, 0.85f))
        ->GetComponent<RectTransform>()
        ->setOffsetMax({0.f, -130.f});
    Button* shopButton = UiKit::CardButton("Shop", main, {0.5f, 0.5f}, {-230.f, -260.f}, {420.f, 120.f},
                                           UiPalette::kNavySolid, "shop.title", 44);
    Button* hallButton = UiKit::CardButton("HallOfFame", main, {0.5f, 0.5f}, {230.f, -260.f}, {420.f, 120.f},
                                           UiPalette::kNavySolid, "hall.title", 44);
    RiseIn(tournament);
    RiseIn(freeFishing);
    build.main = main;
    build.tournamentButton = tournament;
    build.freeFishingButton = freeFishing;
    build.shopButton = shopButton;
    build.hallOfFameButton = hallButton;
}
