#include "game/autoplay/WheelVisit.h"

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/core/PlayerData.h"
#include "game/rewards/RewardSpinScript.h"

namespace {

bool Shown(const char* path) {
    return engine::UI::FindRect(path).has_value();
}

bool Interactable(const char* path) {
    engine::RectTransform* rt = engine::UI::Find(path);
    const engine::Button* b = rt ? rt->gameObject()->GetComponent<engine::Button>() : nullptr;
    return b && b->interactable() && Shown(path);
}

}  // namespace

bool WheelVisit::Step(const std::function<bool(const std::string&)>& tap) {
    if (finished_ || spins <= 0) return false;
    const bool open = Shown(kPanel);
    const bool result = Shown(kWin) || Shown(kLose);
    if (result && waiting_) {
        // The prize as the wheel paid it; the amount is also what the pop-up shows.
        using Velk::Plugins::RewardSpin::RewardSpinScript;
        const RewardSpinScript* script = RewardSpinScript::instance();
        AttemptLog::Spin s;
        s.prize = script ? script->itemNumber : -1;
        s.amount = script ? script->rewardCount() : 0;
        s.money = PlayerData::instance ? PlayerData::instance->gold() : 0;
        results_.push_back(s);
        waiting_ = false;
    }
    const bool allDone = static_cast<int>(results_.size()) >= spins;
    if (!open) {
        if (allDone) {
            finished_ = true;
            return false;
        }
        // The wheel's button comes alive once a rewarded advert is ready.
        if (Interactable(kOpen)) tap(kOpen);
        return true;
    }
    if (result || allDone) {
        // The first close dismisses the result, the second closes the wheel.
        if (Interactable(kClose)) tap(kClose);
        return true;
    }
    if (!waiting_ && Interactable(kSpin) && tap(kSpin)) waiting_ = true;
    return true;
}
