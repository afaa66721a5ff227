// StaticInstance: the rules by which a class keeps its static `instance` (an engine::Ref<T>),
// written once for the classes that share them. Call from the class's Awake with its own
// `instance` and `this`.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

class StaticInstance {
public:
    // The first one created keeps `instance`; a later one is left as it is. True for the one kept.
    template <class T>
    static bool KeepFirst(engine::Ref<T>& instance, T* self) {
        if (!instance) instance = self;
        return instance.get() == self;
    }

    // The first one created keeps `instance` and its object outlives scene loads; a later one (a
    // scene loaded again brings another) has its whole object destroyed. True for the one kept.
    template <class T>
    static bool KeepFirstForTheRun(engine::Ref<T>& instance, T* self) {
        if (!instance) {
            instance = self;
            engine::Object::DontDestroyOnLoad(self->gameObject());
            return true;
        }
        if (instance.get() == self) return true;
        engine::Object::Destroy(self->gameObject());
        return false;
    }

    // Looked up in the scene on the first ask and kept until it goes (see Forget).
    template <class T>
    static T* FindOnce(engine::Ref<T>& instance) {
        if (!instance) instance = engine::FindObjectOfType<T>();
        return instance.get();
    }
    // From OnDestroy: the instance reads as empty once `self`, the kept one, is gone.
    template <class T>
    static void Forget(engine::Ref<T>& instance, T* self) {
        if (instance.get() == self) instance = nullptr;
    }
};
