// ButtonClick: the click every button of the menus and the HUD makes when pressed. Install hangs it
// on the engine's shared button-click event once per process; the sound plays from one source that
// survives scene changes, so a button that leaves the scene is still heard. The mixer's volume
// and mute (the player's sound settings) apply to it like every other sound.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

class ButtonClick : public engine::Component {
public:
    engine::Ref<engine::AudioSource> source;

    static inline engine::Ref<ButtonClick> instance;

    // Listens to every button's click from now on; a second call changes nothing.
    static void Install();
    // The click, from the instance (made the first time, kept across scenes).
    static void Play();
};
