// game::art::WheelSounds: the reward wheel's sounds, made in code once per process — the whirr of
// the pegs against the pointer (loops seamlessly, so its pitch can follow the turn) and the coins
// of a win.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace game::art {

class WheelSounds {
public:
    static std::shared_ptr<const engine::AudioClip> Whirr();
    static std::shared_ptr<const engine::AudioClip> Coins();
};

}  // namespace game::art
