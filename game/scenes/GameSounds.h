// GameSounds: the game scene's six sounds, made in code and shared — the bobber's splash, the fish
// coming out of the water, the swipe's whoosh, the happy and the sad jingle, and the reel's
// clicking loop.
#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

class GameSounds {
public:
    static std::shared_ptr<const engine::AudioClip> Splash();
    static std::shared_ptr<const engine::AudioClip> FishOut();
    static std::shared_ptr<const engine::AudioClip> Swipe();
    static std::shared_ptr<const engine::AudioClip> Joy();
    static std::shared_ptr<const engine::AudioClip> Sad();
    // Loops seamlessly: one turn of the handle.
    static std::shared_ptr<const engine::AudioClip> Reel();
};
