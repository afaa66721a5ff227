// CoinAmount: a coin and an amount beside it, kept centred together on their row whatever the
// amount's width ("50" or "1000"); with the coin hidden, the text ("CHOOSED") is centred alone. Both
// sit on the row's middle; the amount is centred in its own rectangle, which is wide enough for the
// longest text.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class CoinAmount : public engine::Component {
public:
    engine::Ref<engine::RectTransform> coin;
    engine::Ref<engine::Text> amount;
    float gap = 16.f;  // canvas units between the coin and the figure

    // After the amount is written this frame.
    void LateUpdate() override;
};
