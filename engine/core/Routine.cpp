/*
 * Records in the routine's shared state what a suspended body is waiting for, and which frame to
 * resume afterwards.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace engine::detail {

void WaitAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    auto& s = *h.promise().state;
    s.current = h;
    s.kind = kind;
    s.frame = Time::frameCount();
    switch (kind) {
        case WaitKind::Scaled:
            // Stored as a deadline, not a countdown: Wait(2) at time 10 gives 12.
            s.until = Time::time() + seconds;
            break;
        case WaitKind::Realtime:
            s.until = Time::unscaledTime() + seconds;
            break;
        case WaitKind::Until:
            s.predicate = std::move(predicate);
            break;
        default:
            break;
    }
}

}  // namespace engine::detail
