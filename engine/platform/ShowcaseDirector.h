// engine::ShowcaseDirector: runs the showcase scene: builds its UI, then presses the button
// through scripted input once the layout is known, so a screenshot shows the pressed state.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {

class ShowcaseDirector : public Component {
public:
    void Awake() override;
    void Update() override;
};

}  // namespace engine
