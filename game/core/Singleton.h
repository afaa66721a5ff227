// Velk::Utils::Singleton<T>: base of a scene component of which one instance may live. The first
// created keeps Instance() and runs GameSetup; a later copy destroys its whole game object at
// creation, before any GameSetup of its own. T is the subclass itself:
// `class Music : public Velk::Utils::Singleton<Music>`.
#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Velk::Utils {

template <class T>
class Singleton : public engine::Behaviour {
public:
    // The live instance; empty before the first one is created and once it is destroyed.
    static const engine::Ref<T>& Instance() { return instance_; }
    static bool IsActive() { return static_cast<bool>(instance_); }

    // Full name of T, set at creation.
    std::string TypeName;

    void Awake() override {
        TypeName = fullName();
        if (!instance_) {
            instance_ = static_cast<T*>(this);
            GameSetup();
        } else if (instance_.get() != this) {
            engine::Object::Destroy(gameObject());
        }
    }

    // Instance() is left as it is: it reads as empty once this object is freed.
    void OnDestroy() override {
        if (instance_.get() == this) {
            SaveState();
            GameDestroy();
        }
    }

    void OnApplicationQuit() override { SaveState(); }
    // On the pause and on the resume alike.
    void OnApplicationPause(bool pauseStatus) override {
        (void)pauseStatus;
        SaveState();
    }

    virtual void SaveState() {}

protected:
    virtual void GameSetup() {}
    virtual void GameDestroy() {}

private:
    static std::string fullName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

    static inline engine::Ref<T> instance_;
};

}  // namespace Velk::Utils
