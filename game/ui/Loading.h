// Loading: the loading screen's component. At its start it loads, in the background, the scene
// the profile names in loadSceneName and shows the load's progress on its bar each frame; the
// engine switches to the target when it is built.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Slider.h"

class Loading : public engine::Component {
public:
    engine::Ref<engine::Slider> loadingSlider;

    // Where a load with no usable target goes instead.
    static constexpr const char* kFallbackScene = "Menu";

    // The scene being loaded ("" before the start, or when there was nothing to load).
    const std::string& target() const { return target_; }
    const std::shared_ptr<engine::AsyncOperation>& operation() const { return asyncO; }

    void Start() override;
    void Update() override;

private:
    std::shared_ptr<engine::AsyncOperation> asyncO;

    std::string target_;
};
