// Tweens of physics bodies, apart from Tweens.cpp so that programs without physics need not
// link it.
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween Tweens::MoveBodyY(Rigidbody* body, float y, float duration) {
    if (!body) return {};
    return To([body] { return body->position().y; },
              [body](float v) {
                  Vector3 p = body->position();
                  p.y = v;
                  body->MovePosition(p);
              },
              y, duration, body);
}

}  // namespace engine
