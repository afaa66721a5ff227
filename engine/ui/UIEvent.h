// engine::UIEvent<Args...>: the listener list of a UI control (a button's onClick, a slider's
// onValueChanged) with AddListener / RemoveListener / RemoveAllListeners over engine::Event.
#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace engine {

template <class... Args>
class UIEvent {
public:
    EventToken AddListener(std::function<void(Args...)> fn) { return event_.Add(std::move(fn)); }
    template <class T>
    EventToken AddListener(T* obj, void (T::*method)(Args...)) {
        return event_.Add(obj, method);
    }
    bool RemoveListener(EventToken token) { return event_.Remove(token); }
    template <class T>
    bool RemoveListener(T* obj, void (T::*method)(Args...)) {
        return event_.Remove(obj, method);
    }
    void RemoveAllListeners() { event_.Clear(); }
    int listenerCount() const { return event_.Count(); }
    void Invoke(Args... args) { event_.Invoke(args...); }

private:
    Event<Args...> event_;
};

}  // namespace engine
