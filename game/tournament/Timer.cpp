#include "game/tournament/Timer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/ui/UiKit.h"

void Timer::Awake() {
    // Listeners added later run after this one.
    TimeEnd.Add([] {});
}

void Timer::StartTimer() {
    if (tick_) return;
    tick_ = StartRoutine(TimerTick());
}

void Timer::DeactivateTimer() {
    // Only the display, not the timer's own object: that may be shared with the controller that
    // owns it. An empty badge at the top of the screen would read as a fault, so it goes too.
    if (timerText) timerText->gameObject()->SetActive(false);
    if (displayGO) displayGO->SetActive(false);
}

void Timer::SetTimeText() {
    mI = startTime / 60;
    m = std::to_string(mI);
    s = std::to_string(startTime % 60);
    if (s.size() == 1) s = "0" + s;
    if (timerText) timerText->setText(m + ":" + s);
}

engine::Routine Timer::TimerTick() {
    // Seconds are counted from the start, not from the frame the last wait ended in: chained
    // one-second waits would each overrun by part of a frame and stretch the tournament.
    double due = engine::Time::time();
    while (startTime > 0) {
        SetTimeText();
        due += 1.0;
        co_await engine::Wait(due - engine::Time::time());
        startTime -= 1;
    }
    // The display still reads 0:01 here.
    tick_ = {};
    TimeEnd.Invoke();
}

Timer* Timer::Build(engine::GameObject* parent) {
    using P = UiKit::Place;
    engine::Image* badge =
        UiKit::Panel("TimerBadge", parent, P::At({0.5f, 1.f}, {0.f, -70.f}, {260.f, 96.f}), UiPalette::kNavy, 30);
    badge->setRaycastTarget(false);
    auto* timer = badge->gameObject()->AddComponent<Timer>();
    timer->timerText = UiKit::Label("TimerText", badge->gameObject(), P::Fill(6.f), "3:00", 56);
    timer->displayGO = badge->gameObject();
    return timer;
}
