// ButtonMove: a button that rises into place and fades in when it starts — its local height
// tweened to 100 and its canvas group's alpha to 1, together, over two seconds.
#pragma once

#include "engine/core/Component.h"

class ButtonMove : public engine::Component {
public:
    void Start() override;
};
