// PriceTag: a price label with a coin on its left, over a button or a pill. While the coin shows,
// the label sits off the middle by `shift` so the coin and the figure are centred together; a word
// shown without the coin ("CHOOSE", "CHOOSED") is centred alone.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class PriceTag : public engine::Component {
public:
    engine::Ref<engine::RectTransform> label;
    engine::Ref<engine::GameObject> coin;
    float shift = 0.f;  // canvas units to the right while the coin shows

    // After the shop has set the label and shown or hidden the coin this frame.
    void LateUpdate() override;
};
