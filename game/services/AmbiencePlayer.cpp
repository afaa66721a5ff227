#include "game/services/AmbiencePlayer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/core/StaticInstance.h"
#include "game/fishing/GameController.h"
#include "game/ui/GameMenuController.h"

using game::art::AmbienceKind;
using game::art::AmbienceSounds;

namespace {
std::atomic<float> ambienceVolume{1.f};
}

void AmbiencePlayer::Play(AmbienceKind kind) {
    AmbiencePlayer* self = instance.get();
    if (!self) return;
    self->wanted_ = kind;
    Voice& v = self->voices_[static_cast<std::size_t>(kind)];
    if (!v.source) {
        engine::GameObject* go =
            engine::GameObject::Create(std::string("Ambience ") + AmbienceSounds::Name(kind), self->gameObject());
        v.source = go->AddComponent<engine::AudioSource>();
        v.source->setLoop(true);
        v.source->setVolume(0.f);
    }
    if (v.source->clip()) return;
    // Made on a thread of its own, so the scene's build does not wait for it.
    if (auto clip = AmbienceSounds::Ready(kind))
        v.source->setClip(std::move(clip));
    else
        AmbienceSounds::Prepare(kind);
}

void AmbiencePlayer::SetVolume(float v) {
    ambienceVolume = std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 1.f;
}

float AmbiencePlayer::volume() {
    return ambienceVolume.load();
}

bool AmbiencePlayer::GameIsPaused() {
    // An advert and the window's lost focus both pause the application.
    if (engine::Application::isPaused()) return true;
    // The end-of-game menu also pauses the game, but the place goes on being heard behind its results.
    const GameController* gc = GameController::insctance.get();
    const GameMenuController* menu = gc ? gc->gameMenu.get() : nullptr;
    return menu && menu->PauseUI && menu->PauseUI->activeInHierarchy();
}

void AmbiencePlayer::Awake() {
    StaticInstance::KeepFirstForTheRun(instance, this);
}

void AmbiencePlayer::Update() {
    // Real time: the game's clock stands still in exactly the pauses this must follow.
    const float dt = engine::Time::unscaledDeltaTime();
    const float hushStep = dt / kPauseFadeSeconds;
    hush_ = GameIsPaused() ? std::max(0.f, hush_ - hushStep) : std::min(1.f, hush_ + hushStep);
    // Until the loop asked for is made, what plays goes on as it is.
    bool ready = false;
    if (wanted_) {
        Voice& w = voices_[static_cast<std::size_t>(*wanted_)];
        if (w.source && !w.source->clip())
            if (auto clip = AmbienceSounds::Ready(*wanted_)) w.source->setClip(std::move(clip));
        ready = w.source && w.source->clip();
    }
    const float step = dt / kFadeSeconds;
    for (std::size_t k = 0; k < voices_.size() && ready; ++k) {
        Voice& v = voices_[k];
        const bool on = static_cast<std::size_t>(*wanted_) == k;
        v.level = on ? std::min(1.f, v.level + step) : std::max(0.f, v.level - step);
    }
    Apply(dt);
}

void AmbiencePlayer::Apply(float dt) {
    // The mixer glides to a new volume over the block it mixes next, which a device may take a
    // frame or two to ask for: a source is stopped or paused only once it has been at 0 that long.
    constexpr float kSettleSeconds = 0.25f;
    const float top = kLevel * volume() * hush_;
    for (std::size_t k = 0; k < voices_.size(); ++k) {
        Voice& v = voices_[k];
        if (!v.source) continue;
        const bool on = wanted_ && static_cast<std::size_t>(*wanted_) == k;
        // Equal-power: two unrelated loops crossing keep the place as loud halfway through.
        v.source->setVolume(top * std::sin(v.level * 1.5707964f));
        const bool silent = v.level <= 0.f || hush_ <= 0.f;
        v.silentFor = silent ? v.silentFor + dt : 0.f;
        if (silent) {
            if (v.silentFor < kSettleSeconds) continue;
            if (on) {
                if (v.started) v.source->Pause();  // goes on where it stood after the pause
                continue;
            }
            if (v.started) {
                v.source->Stop();
                v.started = false;
            }
            // A loop faded out and not wanted is let go: the next Play makes it again off the frames.
            if (v.level <= 0.f && v.source->clip()) {
                v.source->setClip(nullptr);
                AmbienceSounds::Release(static_cast<AmbienceKind>(k));
            }
            continue;
        }
        if (!v.started) {
            v.source->Play();
            v.started = true;
        } else {
            v.source->UnPause();
        }
    }
}
