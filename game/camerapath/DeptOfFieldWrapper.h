// DeptOfFieldWrapper: where a depth-of-field effect plugs into the camera path. The path hands
// it focal distances; without an effect behind it, it keeps nothing and reports 0.
#pragma once

#include "engine/core/GameObject.h"

class DeptOfFieldWrapper {
public:
    virtual ~DeptOfFieldWrapper() = default;
    virtual float GetFocalDistanceCallback(engine::GameObject* /*obj*/) { return 0.f; }
    virtual void SetFocalDistanceCallback(engine::GameObject* /*obj*/, float /*focalDistance*/) {}
};
