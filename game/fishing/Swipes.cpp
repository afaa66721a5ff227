#include "game/fishing/Swipes.h"

#include "game/fishing/GameController.h"
#include "game/ui/GameMenuController.h"

namespace {
GameMenuController* Hud() {
    GameController* gc = GameController::insctance;
    return gc ? gc->gameMenu.get() : nullptr;
}
}  // namespace

void Swipes::Start() {
    for (const auto& s : swipes)
        if (s) s->SetActive(false);
}

void Swipes::SetShown(int id, bool shown) {
    if (id >= 0 && id < static_cast<int>(swipes.size()) && swipes[id]) swipes[id]->SetActive(shown);
}

void Swipes::HideAll() {
    for (const auto& s : swipes)
        if (s) s->SetActive(false);
    countShownSwipes += 1;
}

void Swipes::ShowSwipe(int id) {
    // The newest message is the one on show: the banner of the last answer goes.
    if (GameMenuController* hud = Hud()) hud->HidePoppups();
    swipeTurn = id;
    SetShown(id, true);
    countShownSwipes += 1;
    StartRoutine(HideSwipe(id, standardDuration, countShownSwipes));
}

engine::Routine Swipes::HideSwipe(int id, float t, int shownCount) {
    co_await engine::Wait(t);
    // A newer prompt has its own timeout; this one no longer speaks for the picture.
    if (shownCount != countShownSwipes) co_return;
    SetShown(id, false);
    // Unanswered counts as wrong; an answered prompt has cleared swipeShowNow, so this is then idle.
    if (id == swipeTurn)
        if (GameMenuController* hud = Hud()) hud->StopShowSwipe(false);
}

void Swipes::CheckSwipe(int id) {
    GameController* gc = GameController::insctance;
    if (!gc || !gc->swipeShowNow) return;
    SetShown(swipeTurn, false);
    GameMenuController* hud = Hud();
    if (id != swipeTurn) {
        if (hud) hud->StopShowSwipe(false);
        return;
    }
    if (hud) hud->StopShowSwipe(true);
    if (gc->endSwipe) gc->StopFishing(true);
}
