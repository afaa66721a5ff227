// engine::Tweens: makes and runs tweens — values eased from where they are to a goal over a
// duration of scaled game time (held at time scale 0; SetUpdate(true) counts real time).
// Each tween is tied to its target object: once the target is destroyed the tween stops
// without a word. Default easing is out-quad. Install() hooks the stepping into the frame
// (after routines and delayed calls, before LateUpdate). Main thread only.
#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Transform;
class Rigidbody;
class Camera;
class Graphic;
class CanvasGroup;

class Tweens {
public:
    // Registers the per-frame step and drops every tween left from before (call again after
    // Application::ResetForTests).
    static void Install();
    // Ends every tween at once without completing it.
    static void Reset();
    // The frame's step: advances every tween by the frame's scaled (or real) time. A tween made
    // during a frame first moves in the next frame's step.
    static void Step();

    // Transform position (world or local), one local axis, rotation and scale.
    static Tween Move(Transform* t, const Vector3& to, float duration);
    static Tween MoveLocal(Transform* t, const Vector3& to, float duration);
    static Tween MoveLocalX(Transform* t, float to, float duration);
    static Tween MoveLocalY(Transform* t, float to, float duration);
    static Tween MoveLocalZ(Transform* t, float to, float duration);
    static Tween Rotate(Transform* t, const Quaternion& to, float duration);
    static Tween RotateLocal(Transform* t, const Quaternion& to, float duration);
    // Euler angles in degrees, each turning the short way round from where it stands.
    static Tween RotateEuler(Transform* t, const Vector3& euler, float duration);
    static Tween RotateLocalEuler(Transform* t, const Vector3& euler, float duration);
    static Tween Scale(Transform* t, const Vector3& to, float duration);

    // A camera's vertical field of view, in degrees.
    static Tween Fov(Camera* camera, float to, float duration);

    // The alpha of a UI graphic (an Image, a Text) or of a canvas group and all below it.
    static Tween Fade(Graphic* graphic, float alpha, float duration);
    static Tween Fade(CanvasGroup* group, float alpha, float duration);
    // A body's height (world y), moved as a scripted move: at each physics step, pushing what
    // it meets when kinematic. The other two axes stay free for the physics.
    static Tween MoveBodyY(Rigidbody* body, float y, float duration);

    // Any float, read through `get` when the tween starts and written through `set`. With a
    // target the tween ends when the target is destroyed and answers Kill(target).
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration,
                    Object* target = nullptr);

    // Ends every tween of `target` (and, for a game object, of its components); with
    // complete = true each first jumps to its end and runs OnComplete. Returns how many.
    static int Kill(Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    // Tweens not yet ended (a handle's view of the list, for tools and tests).
    static int ActiveCount();

private:
    static Tween Add(std::unique_ptr<detail::TweenDriver> driver, float duration, Object* target);
};

}  // namespace engine
