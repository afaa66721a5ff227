// TouchController: turns a press and release of the primary pointer into one of four swipe
// events while a swipe prompt is on show. Only the last 0.8 s of a held gesture counts: the
// start point is taken again every timeToRetouch seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Math.h"

class TouchController : public engine::Component {
public:
    // Each starts with one handler that plays the swipe sound and logs the direction; handlers
    // added later run after it.
    engine::Event<> MoveLeft;
    engine::Event<> MoveRight;
    engine::Event<> MoveUp;
    engine::Event<> MoveDown;
    // A swipe needs strictly more than this many screen pixels along one axis.
    float neededDelta = 100.f;

    void Awake() override;
    void Update() override;

private:
    engine::Vector3 startTouchPosition{0.f};
    float timer = 0.f;
    float timeToRetouch = 0.8f;
    bool isDown = false;
};
