#include "game/tournament/FishInfoController.h"

#include "engine/core/GameObject.h"
#include "game/tournament/TournamentRules.h"
#include "game/ui/UiKit.h"

void FishInfoController::SetFishInfo(const std::string& name, float weight) {
    if (fishNameText) fishNameText->setText(name);
    if (fishWeightText) fishWeightText->setText(TournamentRules::WeightText(weight));
}

void FishInfoController::ShowInfo(float duration) {
    gameObject()->SetActive(true);
    // Each showing has its own routine; the first to end hides the card (and so stops the rest).
    StartRoutine(WaitToClose(duration));
}

engine::Routine FishInfoController::WaitToClose(float dur) {
    co_await engine::Wait(dur);
    gameObject()->SetActive(false);
}

FishInfoController* FishInfoController::Build(engine::GameObject* parent) {
    using P = UiKit::Place;
    engine::Image* card =
        UiKit::Panel("FishInfo", parent, P::At({1.f, 0.5f}, {-300.f, 140.f}, {480.f, 300.f}), UiPalette::kNavy, 36);
    card->setRaycastTarget(false);
    engine::GameObject* c = card->gameObject();
    UiKit::Label("Caption", c, P::At({0.5f, 1.f}, {0.f, -44.f}, {440.f, 50.f}), "CATCH", 32, UiPalette::kMuted);
    auto* info = c->AddComponent<FishInfoController>();
    info->fishNameText = UiKit::Label("FishNameText", c, P::At({0.5f, 0.5f}, {0.f, 20.f}, {440.f, 70.f}), "", 50);
    info->fishWeightText = UiKit::Label("FishWeightText", c, P::At({0.5f, 0.f}, {-40.f, 80.f}, {260.f, 90.f}), "", 72,
                                        UiPalette::kOrange, engine::TextAnchor::MiddleRight);
    UiKit::Label("Unit", c, P::At({0.5f, 0.f}, {140.f, 72.f}, {120.f, 60.f}), "lbs", 40, UiPalette::kMuted,
                 engine::TextAnchor::MiddleLeft);
    c->SetActive(false);
    return info;
}
