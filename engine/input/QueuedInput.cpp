/*
 * Hands over the queued events in push order, then empties the queue so none is delivered twice.
 */
#include "engine/input/QueuedInput.h"

namespace engine {

void QueuedInput::Collect(double /*now*/, std::vector<InputEvent>& out) {
    out.insert(out.end(), queue_.begin(), queue_.end());
    queue_.clear();
}

}  // namespace engine
