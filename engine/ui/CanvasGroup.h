// engine::CanvasGroup: alpha, interactivity and pointer blocking for every graphic and control at
// and below its object. Nested groups multiply their alpha unless one ignores its parents.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha() const { return alpha_; }
    void setAlpha(float a);
    bool interactable() const { return interactable_; }
    void setInteractable(bool v);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool v);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool v);

    void OnEnable() override;
    void OnDisable() override;

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
