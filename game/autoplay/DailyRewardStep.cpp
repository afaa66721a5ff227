/*
 * Once the daily reward window has been up for half a second, notes the stars lit and the amount,
 * then taps COLLECT, holding back the menu's other taps meanwhile.
 */
#include "game/autoplay/DailyRewardStep.h"

#include <cstdlib>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/UI.h"

namespace {
constexpr int kDays = 7;
// Long enough to take the window in.
constexpr double kLook = 0.5;
}  // namespace

bool DailyRewardStep::Step(engine::ScriptedInput& input, double now, float tapHold, double& busyUntil) {
    if (!window_.shown()) {
        seenAt_ = -1.0;
        return false;
    }
    if (seenAt_ < 0.0) seenAt_ = now;
    if (now - seenAt_ < kLook) return true;

    int stars = 0;
    for (int d = 1; d <= kDays; ++d) {
        const std::string path = std::string(kWindow) + "/Card/Week/Day" + std::to_string(d) + "/Star";
        engine::RectTransform* rt = engine::UI::Find(path);
        const engine::Image* star = rt ? rt->gameObject()->GetComponent<engine::Image>() : nullptr;
        // Counts only an enabled Image that the layout shows, so stars on Day1 to Day3 give day 3.
        if (star && star->enabled() && engine::UI::FindRect(path)) ++stars;
    }
    KeptElement count(std::string(kWindow) + "/Card/Amount/DailyCount");
    const auto collect = engine::UI::FindRect(kCollect);
    if (!collect) return true;
    day_ = stars;
    amount_ = std::atoi(count.text().c_str());
    input.Tap(now, collect->center(), tapHold);
    busyUntil = now + tapHold + 0.3;
    // Starts the look again, so a window still up after the tap is read and tapped once more.
    seenAt_ = -1.0;
    return true;
}
