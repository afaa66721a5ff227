// engine::Event<Args...>: a multicast list of handlers. Add returns a token; handlers come off by
// token, or by (object, member function) for handlers bound to a method. Raising with no
// handlers does nothing; a handler removed during a raise is not called by that raise, and one
// added during a raise waits for the next. A handler bound to an engine::Object that has since
// been destroyed is skipped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using EventToken = std::uint64_t;

template <class... Args>
class Event {
public:
    EventToken Add(std::function<void(Args...)> fn) {
        Entry e;
        e.token = ++nextToken_;
        e.fn = std::move(fn);
        entries_.push_back(std::move(e));
        return entries_.back().token;
    }

    // U may be a base of T: a handler bound to an inherited method.
    template <class T, class U, class = std::enable_if_t<std::is_base_of_v<U, T>>>
    EventToken Add(T* obj, void (U::*method)(Args...)) {
        Entry e;
        e.token = ++nextToken_;
        e.fn = [obj, method](Args... a) { (obj->*method)(a...); };
        e.target = obj;
        storeMethod(e, method);
        if constexpr (std::is_base_of_v<Object, T>) e.life = static_cast<Object*>(obj)->life();
        entries_.push_back(std::move(e));
        return entries_.back().token;
    }

    EventToken operator+=(std::function<void(Args...)> fn) { return Add(std::move(fn)); }

    bool Remove(EventToken token) {
        for (auto& e : entries_)
            if (e.token == token && e.fn) {
                e.fn = nullptr;
                compactLater();
                return true;
            }
        return false;
    }

    // Removes the most recently added handler bound to this object and method.
    template <class T, class U, class = std::enable_if_t<std::is_base_of_v<U, T>>>
    bool Remove(T* obj, void (U::*method)(Args...)) {
        Entry probe;
        storeMethod(probe, method);
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->fn && it->target == obj && it->methodSize == probe.methodSize &&
                std::memcmp(it->method, probe.method, probe.methodSize) == 0) {
                it->fn = nullptr;
                compactLater();
                return true;
            }
        return false;
    }

    void Clear() {
        for (auto& e : entries_) e.fn = nullptr;
        compactLater();
    }

    int Count() const {
        int n = 0;
        for (auto& e : entries_) n += e.fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) {
        const std::size_t n = entries_.size();
        ++raising_;
        for (std::size_t i = 0; i < n && i < entries_.size(); ++i) {
            if (!entries_[i].fn) continue;
            if (entries_[i].life && !entries_[i].life->alive) {
                entries_[i].fn = nullptr;
                dirty_ = true;
                continue;
            }
            // Copy: the handler may remove itself (or clear the event) while it runs.
            auto fn = entries_[i].fn;
            fn(args...);
        }
        --raising_;
        if (raising_ == 0 && dirty_) compact();
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Entry {
        EventToken token = 0;
        std::function<void(Args...)> fn;
        const void* target = nullptr;
        alignas(std::max_align_t) unsigned char method[32] = {};
        std::size_t methodSize = 0;
        std::shared_ptr<detail::Life> life;
    };

    template <class M>
    static void storeMethod(Entry& e, M method) {
        static_assert(sizeof(M) <= sizeof(e.method));
        std::memcpy(e.method, &method, sizeof(M));
        e.methodSize = sizeof(M);
    }

    void compactLater() {
        dirty_ = true;
        if (raising_ == 0) compact();
    }
    void compact() {
        std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
        dirty_ = false;
    }

    std::vector<Entry> entries_;
    EventToken nextToken_ = 0;
    int raising_ = 0;
    bool dirty_ = false;
};

}  // namespace engine
