#include "TournamentFixture.h"
#include "game/tournament/Timer.h"

namespace {

using TimerTest = TournamentTest;

TEST_F(TimerTest, TheDisplayReadsMinutesAndTwoDigitSeconds) {
    Timer* timer = Timer::Build(UiKit::Canvas("HUD", 0));
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{180, "3:00"}, {65, "1:05"}, {59, "0:59"}, {1, "0:01"}, {600, "10:00"}, {0, "0:00"}};
    for (const auto& c : cases) {
        timer->startTime = c.seconds;
        timer->SetTimeText();
        EXPECT_EQ(timer->timerText->text(), c.text);
    }
}

// Free fishing: no empty badge is left at the top of the screen.
TEST_F(TimerTest, DeactivatingHidesTheLabelAndItsBadge) {
    Timer* timer = Timer::Build(UiKit::Canvas("HUD", 0));
    timer->DeactivateTimer();
    EXPECT_FALSE(timer->timerText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(timer->displayGO->activeSelf());
}

// 180 s of game time after the start, with ten seconds of pause on the way (so 190 s of frames);
// the end is raised once, after the handler the timer put first, with 0:01 still on show.
TEST_F(TimerTest, TheEndComesOnceAfterTheFullTimeAndAPauseHoldsIt) {
    Timer* timer = Timer::Build(UiKit::Canvas("HUD", 0));
    std::vector<double> ends;
    std::string shownAtEnd;
    timer->TimeEnd.Add([&] {
        ends.push_back(engine::Time::unscaledTime());
        shownAtEnd = timer->timerText->text();
    });
    const float dt = 1.f / 50.f;
    timer->StartTimer();
    timer->StartTimer();  // a second start does not run a second countdown
    EXPECT_EQ(timer->timerText->text(), "3:00");
    for (int frame = 0; frame < 200 * 50; ++frame) {
        engine::Time::setTimeScale(frame >= 5025 && frame < 5525 ? 0.f : 1.f);  // 100.5 s to 110.5 s
        engine::Application::Frame(dt);
        if (frame == 105 * 50) {
            EXPECT_EQ(timer->timerText->text(), "1:20") << "held by the pause";
        }
    }
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_NEAR(ends[0], 190.0, dt * 1.5);
    EXPECT_EQ(shownAtEnd, "0:01");
    EXPECT_FALSE(timer->isRunning());
}

TEST_F(TimerTest, DeactivatingHidesTheDisplay) {
    Timer* timer = Timer::Build(UiKit::Canvas("HUD", 0));
    timer->DeactivateTimer();
    EXPECT_FALSE(timer->timerText->gameObject()->activeSelf());
}

}  // namespace
