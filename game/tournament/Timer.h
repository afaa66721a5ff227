// Timer: the tournament countdown; raises TimeEnd when the time is up. This first version only
// carries what the fishing controller wires and calls; the countdown itself comes later.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Timer : public engine::Component {
public:
    engine::Event<> TimeEnd;

    // Starts the countdown (does nothing yet).
    void StartTimer() {}
    // Hides the countdown display in free fishing (does nothing yet).
    void DeactivateTimer() {}
};
