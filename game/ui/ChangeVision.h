// ChangeVision: a two-state toggle between two sets of objects. Each Change shows one set and hides
// the other, the normal set first.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class ChangeVision : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> NormalObjs;
    std::vector<engine::Ref<engine::GameObject>> OldObjs;

    void Change();

private:
    bool isNormal = true;
};
