// SPLINEPOINT: what the camera takes on where the path passes one control point — rotation,
// scale, field of view, focal distance and roll — blended between neighbours during playback.
#pragma once

#include "engine/math/Math.h"

class SPLINEPOINT {
public:
    engine::Vector3 Position{0.f, 0.f, 0.f};  // computed from the control points
    engine::Quaternion Rotation = engine::Quat::identity;
    engine::Quaternion RotationTemp = engine::Quat::identity;  // editing scratch
    engine::Vector3 Scale{1.f, 1.f, 1.f};
    engine::Vector3 Tangent{1.f, 1.f, 1.f};  // computed from the control points
    float Fov = 50.f;
    float FocalDistance = 1.f;
    float TangentRotation = 0.f;  // roll in degrees about the path direction
    bool SplineFlag = true;       // editing state only
};
