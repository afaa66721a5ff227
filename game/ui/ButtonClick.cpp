/*
 * Subscribes one listener to the engine's button clicks and builds the sound's object lazily, in
 * the first Play, so subscribing creates nothing in the scene.
 */
#include "game/ui/ButtonClick.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/art/UiSounds.h"

void ButtonClick::Install() {
    static bool installed = false;
    if (installed) return;
    // A second listener would play the click twice for one press.
    installed = true;
    engine::Button::clicked.Add([](engine::Button&) { Play(); });
}

void ButtonClick::Play() {
    if (!instance) {
        engine::GameObject* go = engine::GameObject::Create("ButtonClick");
        ButtonClick* c = go->AddComponent<ButtonClick>();
        c->source = go->AddComponent<engine::AudioSource>();
        instance = c;
        engine::DontDestroyOnLoad(go);
    }
    if (instance && instance->source) instance->source->PlayOneShot(game::art::UiSounds::Click(), 0.6f);
}
