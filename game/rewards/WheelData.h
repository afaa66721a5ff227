// WheelData: the authored reward wheel of data/wheel.json — its prizes and draw (the setup), the
// titles of the win pop-up, the easing curves of the spin and the pitch curve of its whirr —
// checked when loaded. A bad file is refused with one line naming the file, the field and the
// reason; what was loaded before stays.
#pragma once

#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "game/rewards/SpinWheelSetup.h"

namespace Velk::Plugins::RewardSpin {

class WheelData {
public:
    static constexpr const char* kFileName = "wheel.json";

    SpinWheelSetup setup;
    float delayCheck = 1.f;                 // seconds between looks for a ready rewarded advert
    std::vector<std::string> formatTitle;   // {0} = amount; entry 0 for prize 0, entry 1 for the others
    bool useRandom = false;                 // pick the progress curve from animationCurves at random
    engine::AnimationCurve animationCurve;  // rotation progress 0..1 over normalised time 0..1
    std::vector<engine::AnimationCurve> animationCurves;
    engine::AnimationCurve animationCurveSound;  // whirr pitch over normalised time 0..1

    // Checks `text` and fills `out`. On failure returns false, leaves `out` alone and sets `error`
    // to "<source>: <field>: <reason>".
    static bool Parse(const std::string& text, const std::string& source, WheelData& out, std::string& error);
    // Reads and checks a file; on success it becomes current().
    static bool Load(const std::string& path, std::string& error);
    static const WheelData& current();
    static bool isLoaded() { return loaded_; }
    static void Use(const WheelData& data);
    static void Clear();

private:
    static WheelData& storage();
    static inline bool loaded_ = false;
};

}  // namespace Velk::Plugins::RewardSpin
