#include "engine/platform/Modules.h"

#include "engine/audio/AudioMixer.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UI.h"

namespace engine {

void InstallModules() {
    Input::Reset();
    Input::Install();
    Renderer::Install();
    UI::Install();
    UI::Reset();
    Tweens::Install();
    AudioMixer::Reset();
    AudioMixer::Install();
}

}  // namespace engine
