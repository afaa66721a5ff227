// Celebration: what a won tournament's end-of-game card puts round its news — gold rays turning
// slowly behind the title and confetti drifting down over the card. It moves in real time, as the
// game lies paused under the card; the pieces fall the same way every time (no draw from the
// game's random generator).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

class Celebration : public engine::Component {
public:
    // The sunburst behind the title; turned a little each frame.
    engine::Ref<engine::RectTransform> rays;
    float raysDegreesPerSecond = 12.f;
    // The confetti, children of this object's rectangle, which they fall across and wrap round.
    struct Piece {
        engine::Ref<engine::RectTransform> rt;
        float x = 0.f;     // across the rectangle, -0.5 (left edge) to 0.5 (right edge)
        float y = 0.f;     // how far down its fall it starts, 0 (top) to 1 (bottom)
        float fall = 0.f;  // units per second
        float sway = 0.f;  // sideways swing's size
        float phase = 0.f;
        float spin = 0.f;  // degrees per second
    };
    std::vector<Piece> pieces;

    // Builds the rays behind `behindTitle` (its centre, drawn under it) and `count` pieces over
    // the whole of `card`; hidden until shown.
    static Celebration* Build(engine::GameObject* card, engine::RectTransform* behindTitle, int count = 48);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float time_ = 0.f;
    void Place(Piece& p, float t) const;
};
