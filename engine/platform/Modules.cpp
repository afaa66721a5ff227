/*
 * Calls the modules' static Install and Reset functions in a fixed order. InstallModules calls
 * nothing on Physics, RenderSettings or NetworkTime; ResetEngineForTests resets those too, but
 * installs nothing itself.
 */
#include "engine/platform/Modules.h"

#include "engine/audio/AudioMixer.h"
#include "engine/core/Application.h"
#include "engine/input/Input.h"
#include "engine/net/NetworkTime.h"
#include "engine/physics/Physics.h"
#include "engine/render/RenderSettings.h"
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

void ResetEngineForTests() {
    Application::ResetForTests();
    Input::Reset();
    UI::Reset();
    Tweens::Reset();
    AudioMixer::Reset();
    Physics::Reset();
    RenderSettings::Reset();
    net::NetworkTime::Reset();
}

}  // namespace engine
