// Velk::Utils::SingletonPersistant<T>: a Singleton<T> whose instance survives scene loads; copies
// that a reload of its scene brings remove themselves.
#pragma once

#include "engine/core/Object.h"
#include "game/core/Singleton.h"

namespace Velk::Utils {

template <class T>
class SingletonPersistant : public Singleton<T> {
protected:
    void GameSetup() override {
        engine::Object::DontDestroyOnLoad(this->gameObject());
        Singleton<T>::GameSetup();
    }
};

}  // namespace Velk::Utils
