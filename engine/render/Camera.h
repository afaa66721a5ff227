// engine::Camera: a perspective view of the left-handed, y-up world looking along its object's
// +z. Screen points are in pixels with the origin at the bottom left; a screen point's z is the
// depth in world units in front of the camera.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Ray.h"

namespace engine {

class Camera : public Behaviour {
public:
    float fieldOfView() const { return fieldOfView_; }  // vertical, degrees
    void setFieldOfView(float degrees) { fieldOfView_ = Mathf::Clamp(degrees, 1.f, 179.f); }
    float nearClipPlane() const { return near_; }
    void setNearClipPlane(float d) { near_ = d; }
    float farClipPlane() const { return far_; }
    void setFarClipPlane(float d) { far_ = d; }
    // Shown where nothing is drawn (when there is no sky).
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(const Color& c) { background_ = c; }
    // Width over height of the screen unless set; ResetAspect returns to the screen's.
    float aspect() const;
    void setAspect(float a) { aspect_ = a; }
    void ResetAspect() { aspect_ = 0.f; }

    // The size of the screen (engine::Screen) in pixels.
    int pixelWidth() const;
    int pixelHeight() const;

    Matrix4 worldToCameraMatrix() const;
    // Left-handed clip space with depth from -1 (near) to 1 (far), as the renderer uses it.
    Matrix4 projectionMatrix() const;

    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;  // 0..1 across the screen
    // The point at screen (x, y) that lies `z` world units in front of the camera.
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The first enabled camera tagged "MainCamera"; nullptr when there is none.
    static Camera* main();
    // A new object "Main Camera" (tagged "MainCamera") at `position`, turned to `eulerAngles`.
    static Camera* CreateMain(const Vector3& position, const Vector3& eulerAngles, float fieldOfView,
                              const Color& background);
    static const std::vector<Camera*>& allCameras();

    void OnEnable() override;
    void OnDisable() override;

private:
    float fieldOfView_ = 60.f;
    float near_ = 0.3f;
    float far_ = 1000.f;
    float aspect_ = 0.f;
    Color background_ = Color::FromBytes(49, 77, 121);
};

}  // namespace engine
