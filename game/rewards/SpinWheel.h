// SpinWheel: the wheel graphic's spin. A spin draws its prize and duration first, then turns the
// wheel along an easing curve (with a whirr whose pitch follows its own curve) to rest exactly at
// the prize's angle plus whole turns, and pays the prize through the panel.
#pragma once

#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/RectTransform.h"

namespace Velk::Plugins::RewardSpin {

class SpinWheel : public engine::Component {
public:
    engine::Ref<engine::AudioSource> soundWheel;  // optional whirr, looped while turning
    bool useRandom = false;                       // pick the progress curve from animationCurves
    engine::AnimationCurve animationCurveSound;
    engine::AnimationCurve animationCurve;
    std::vector<engine::AnimationCurve> animationCurves;

    static SpinWheel* instance();

    // Ignored while the wheel turns. Reads the prizes from the wheel's controller.
    void StartSpin();

    bool spinning() const { return spinning_; }
    float anglePerItem() const { return anglePerItem_; }
    int randomTime() const { return randomTime_; }
    int itemNumber() const { return itemNumber_; }
    // The turn's length: 5 s per unit of the duration factor.
    static float Duration(int randomTime) { return static_cast<float>(5 * randomTime); }
    // Where a spin to prize `item` comes to rest: the prize's angle plus `speed × randomTime` turns.
    static float TargetAngle(float anglePerItem, int item, int speed, int randomTime) {
        return anglePerItem * static_cast<float>(item) + static_cast<float>(360 * speed * randomTime);
    }
    // 360 over the prize count in whole degrees (7 prizes: 51).
    static float AnglePerItem(int prizes) { return prizes > 0 ? static_cast<float>(360 / prizes) : 0.f; }

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Spin(float duration, float target);
    void Reward();

    bool spinning_ = false;
    float anglePerItem_ = 0.f;
    int randomTime_ = 0;
    int itemNumber_ = 0;
    engine::Ref<engine::RectTransform> rect_;
    static inline engine::Ref<SpinWheel> instance_;
};

}  // namespace Velk::Plugins::RewardSpin
