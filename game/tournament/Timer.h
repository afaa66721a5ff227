// Timer: the tournament countdown. StartTimer shows the full time at once and counts down once a
// second of game time (a pause holds it); one second after showing 0:01 it raises TimeEnd, once.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class Timer : public engine::Component {
public:
    int startTime = 180;  // seconds left; counts down in place
    engine::Ref<engine::Text> timerText;
    // The badge behind the label, when the display has one; hidden together with the label.
    engine::Ref<engine::GameObject> displayGO;
    engine::Event<> TimeEnd;

    // Starts the countdown (a second call while it runs does nothing).
    void StartTimer();
    // Hides the countdown display's object (free fishing).
    void DeactivateTimer();
    // Writes "m:ss" of startTime to the display: 180 gives 3:00, 65 gives 1:05, 59 gives 0:59.
    void SetTimeText();

    bool isRunning() const { return static_cast<bool>(tick_); }

    void Awake() override;

    // The countdown's template: a rounded badge with the time label at the top centre of `parent`;
    // the Timer sits on the badge.
    static Timer* Build(engine::GameObject* parent);

private:
    std::string m;
    std::string s;
    int mI = 0;

    engine::RoutineHandle tick_;
    engine::Routine TimerTick();
};
