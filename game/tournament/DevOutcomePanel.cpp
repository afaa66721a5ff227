/*
 * Passes the two buttons' presses to the game controller, looked up at each press, so the panel
 * can exist without one. The listeners are attached in Awake if the buttons were assigned before
 * it ran, or in Build if the component woke while being added. For a panel made by Build only one
 * of the two attaches them, so a press acts once.
 */
#include "game/tournament/DevOutcomePanel.h"

#include "engine/core/Application.h"
#include "game/fishing/GameController.h"
#include "game/ui/UiKit.h"

void DevOutcomePanel::Awake() {
    if (!engine::Application::isDevelopmentBuild()) {
        // Besides hiding the panel, this clears the active flag that Build tests before attaching
        // listeners.
        gameObject()->SetActive(false);
        return;
    }
    if (winButton) winButton->onClick.AddListener(this, &DevOutcomePanel::OnWinClick);
    if (loseButton) loseButton->onClick.AddListener(this, &DevOutcomePanel::OnLoseClick);
}

void DevOutcomePanel::OnWinClick() {
    if (GameController* gc = GameController::insctance) gc->TestWin();
}

void DevOutcomePanel::OnLoseClick() {
    if (GameController* gc = GameController::insctance) gc->TestLose();
}

DevOutcomePanel* DevOutcomePanel::Build(engine::GameObject* parent) {
    using P = UiKit::Place;
    engine::RectTransform* panel =
        UiKit::Rect("DevOutcomePanel", parent, P::At({0.f, 0.5f}, {200.f, 0.f}, {320.f, 170.f}));
    engine::GameObject* p = panel->gameObject();
    engine::Button* win = UiKit::Button("DevWinButton", p, P::At({0.5f, 1.f}, {0.f, -40.f}, {300.f, 70.f}), "DEV WIN",
                                        UiPalette::kGreen, 28);
    engine::Button* lose = UiKit::Button("DevLoseButton", p, P::At({0.5f, 0.f}, {0.f, 40.f}, {300.f, 70.f}), "DEV LOSE",
                                         UiPalette::kNavyLight, 28, UiPalette::kWhite);
    // On an awake object this call runs Awake at once, while both button fields are still null.
    auto* d = p->AddComponent<DevOutcomePanel>();
    d->winButton = win;
    d->loseButton = lose;
    // Built on an awake object the panel woke before it had its buttons: take them now.
    if (d->awoken() && p->activeSelf()) {
        // Not reached if Awake has hidden the panel, nor if the panel has yet to wake; in that
        // case Awake attaches the listeners later, with the fields already set.
        win->onClick.AddListener(d, &DevOutcomePanel::OnWinClick);
        lose->onClick.AddListener(d, &DevOutcomePanel::OnLoseClick);
    }
    return d;
}
