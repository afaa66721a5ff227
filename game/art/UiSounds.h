// game::art::UiSounds: the menus' and the HUD's own sound, made in code once per process — the
// short wooden tick of a pressed button.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace game::art {

class UiSounds {
public:
    static std::shared_ptr<const engine::AudioClip> Click();
    // A fresh synthesis of the click's samples (what Click caches).
    static std::vector<float> ClickSamples();
};

}  // namespace game::art
