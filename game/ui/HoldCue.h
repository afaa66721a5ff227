// HoldCue: tells a new player to hold the fishing button during a fight — a ring pulsing round the
// button and a "HOLD" tag with a pressing finger beside it — while a fish is on and the button is
// not held. The button's own label stays empty, as the fight wants it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class HoldCue : public engine::Component {
public:
    engine::Ref<engine::RectTransform> ring;  // round the button
    engine::Ref<engine::Image> ringImage;
    engine::Ref<engine::GameObject> tag;  // beside the button
    float pulsesPerSecond = 1.4f;

    bool isShowing() const { return ring && ring->gameObject()->activeSelf(); }

    void Update() override;

    // The cue round the button `button` on `hud`: the ring just outside it and the tag to its left.
    static HoldCue* Build(engine::GameObject* hud, engine::RectTransform* button);
};
