// Tweens of drawing components, apart from Tweens.cpp so that programs without them need not
// link the renderer.
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween Tweens::Fov(Camera* camera, float to, float duration) {
    if (!camera) return {};
    return To([camera] { return camera->fieldOfView(); }, [camera](float v) { camera->setFieldOfView(v); }, to,
              duration, camera);
}

}  // namespace engine
