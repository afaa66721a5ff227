/*
 * Runs the daily reward from the script's start to the money in the store, through a panel built
 * in code. The script checks the offer about a second after its start and opens the panel through
 * its handler; closing the panel pays and stores the next day. Frames also move the wall clock on,
 * so the due time of the reminder and the countdown texts depend on how many have been run. Build
 * must come before the frames, and the tests read their results from the panel, the prefs and the
 * pending notifications.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "DailyRewardFixture.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"
#include "engine/notify/LocalNotifications.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rewards/DailyRewardScript.h"
#include "game/rewards/DailyRewardText.h"
#include "game/rewards/DailyRewardUIHandler.h"
#include "game/services/Velk_Notifications.h"

using namespace Velk::Plugins::DailyReward;
using Velk::Utils::DateTime;

namespace {

// The smallest menu that offers the reward: the script, a panel of seven holders with a star
// each, the two texts, a sound, and the notification scheduler.
class DailyRewardPanel : public DailyRewardFixture {
protected:
    void SetUp() override {
        // The fixture's set-up goes first because it resets the engine; the mixer is installed
        // into the fresh one.
        DailyRewardFixture::SetUp();
        engine::AudioMixer::DetachOutput();
        engine::AudioMixer::Install();
    }

    // Leaving out the scheduler gives a menu that can offer and pay but has nobody to book the
    // reminder.
    void Build(bool withScheduler = true) {
        if (withScheduler) engine::GameObject::Create("Velk_Notifications")->AddComponent<Velk_Notifications>();
        auto* ui = engine::GameObject::Create("DailyRewardUI");
        handler = ui->AddComponent<DailyRewardUIHandler>();
        panel = engine::GameObject::Create("Panel");
        // The handler sits on the parent and not on the panel, so it stays active while the panel
        // is hidden and can open it.
        panel->transform()->SetParent(ui->transform());
        for (int i = 0; i < 7; ++i) {
            auto* holder = engine::GameObject::Create("Holder" + std::to_string(i));
            holder->transform()->SetParent(panel->transform());
            auto* star = engine::GameObject::Create("Star");
            star->transform()->SetParent(holder->transform());
            // Stars and marks are added in the same pass, so index i in both lists belongs to
            // holder i, the holder of day i + 1.
            handler->stars.emplace_back(star->AddComponent<engine::Image>());
            auto* mark = engine::GameObject::Create("Today");
            mark->transform()->SetParent(holder->transform());
            handler->todayMarks.emplace_back(mark);
        }
        handler->SubTitle = engine::GameObject::Create("SubTitle")->AddComponent<engine::Text>();
        handler->DailyCount = engine::GameObject::Create("DailyCount")->AddComponent<engine::Text>();
        sound = ui->AddComponent<engine::AudioSource>();
        sound->setClip(engine::Synth::ToClip("ding", engine::Synth::Tone(engine::Wave::Sine, 600.f, 600.f, 0.5f)));
        handler->audioSource = sound;
        handler->panel = panel;
        handler->debugPanel = engine::GameObject::Create("Debug");
        handler->debugPanel->SetActive(false);
        panel->SetActive(false);

        // As the scene is built: the reference is there before the object wakes.
        auto* go = engine::GameObject::Create("DailyReward");
        go->SetActive(false);
        script = go->AddComponent<DailyRewardScript>();
        script->dailyRewardUIHandler = handler;
        go->SetActive(true);
    }

    void Seconds(float s) {
        // Adding a half rounds to whole frames, so a product such as 53.99 still gives 54. In the
        // first test 0.9 s and 0.2 s make 54 and 12 frames, which puts the two checks on either
        // side of the one second mark.
        for (int i = 0; i < static_cast<int>(s * 60.f + 0.5f); ++i) engine::Application::Frame(1.f / 60.f);
    }

    int StarsShown() const {
        int n = 0;
        for (const auto& s : handler->stars) n += s->enabled() ? 1 : 0;
        return n;
    }
    int HoldersShown() const {
        int n = 0;
        // A star's parent is its holder. Only the holder's own flag is read, so the count does not
        // depend on whether the panel is open.
        for (const auto& s : handler->stars) n += s->transform()->parent()->gameObject()->activeSelf() ? 1 : 0;
        return n;
    }

    DailyRewardUIHandler* handler = nullptr;
    DailyRewardScript* script = nullptr;
    engine::GameObject* panel = nullptr;
    engine::AudioSource* sound = nullptr;
};

TEST_F(DailyRewardPanel, AFreshStoreShowsDayOneASecondAfterStartAndClosingPays) {
    Build();
    engine::Prefs::SetInt("money", 40);
    Seconds(0.9f);
    EXPECT_FALSE(panel->activeSelf());
    Seconds(0.2f);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(StarsShown(), 1);
    EXPECT_EQ(HoldersShown(), 7);  // the empty holders show the days still to come
    EXPECT_EQ(handler->SubTitle->text(), "CONGRATULATIONS, TODAY YOU HAVE WON 100!");
    EXPECT_EQ(handler->DailyCount->text(), "100");

    // The reminder is due a day after the offer, and stays one however often it is offered.
    const auto pending = engine::LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "Get your reward!");
    EXPECT_EQ(pending[0].message, "Your daily reward is ready!");
    // A day is 86400 s; the one more is the second that passed between the start at noon and the
    // offer.
    EXPECT_EQ(pending[0].due - *Noon().LocalToInstant(), std::chrono::seconds(86401));
    script->CheckAndShow();
    EXPECT_EQ(engine::LocalNotifications::Pending().size(), 1u);

    handler->OnCloseClick();
    EXPECT_FALSE(panel->activeSelf());
    // The 40 stored before the offer plus 100 for day one. The day stored next to it is already 2,
    // the one to be offered tomorrow.
    EXPECT_EQ(engine::Prefs::GetInt("money"), 140);
    EXPECT_EQ(engine::Prefs::GetInt("CheckDailyRewardDays"), 2);

    // Asked again the same day, nothing opens.
    handler->OnClaimClick();
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(DailyRewardPanel, WithoutASchedulerThePanelStillShowsAndPays) {
    Build(false);
    Seconds(1.1f);
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_TRUE(engine::LocalNotifications::Pending().empty());
    handler->OnCloseClick();
    EXPECT_EQ(engine::Prefs::GetInt("money"), 100);
}

// Day n lights n stars and rings holder n - 1: day 3 lights three and rings index 2. Day 0 and day
// 9 have no holder of their own, so no ring is shown, and day 9 still lights only the seven stars
// there are.
TEST_F(DailyRewardPanel, StarsFillTheirHoldersUpToTheDay) {
    Build();
    struct Case {
        int day;
        int stars;
        int today;  // the holder ringed as today's, -1 none
    } cases[] = {{0, 0, -1}, {3, 3, 2}, {7, 7, 6}, {9, 7, -1}};
    for (const Case& c : cases) {
        handler->SetStars(c.day);
        EXPECT_EQ(StarsShown(), c.stars) << "day " << c.day;
        EXPECT_EQ(HoldersShown(), 7) << "day " << c.day;
        for (std::size_t i = 0; i < handler->todayMarks.size(); ++i)
            EXPECT_EQ(handler->todayMarks[i]->activeSelf(), static_cast<int>(i) == c.today) << "day " << c.day;
    }
    // Only holders past the limit are taken away: the one at the limit stays as it was.
    handler->countDayMax = 2;
    handler->SetStars(1);
    // With a limit of 2 the holders at index 3 to 6 go, and 0, 1 and 2 stay, which makes three.
    // Asking for day 7 afterwards does not bring the others back.
    EXPECT_EQ(HoldersShown(), 3);
    handler->SetStars(7);
    EXPECT_EQ(HoldersShown(), 3);
}

TEST_F(DailyRewardPanel, DebugButtonsMoveTheDayOnlyInADevelopmentBuild) {
    Build();
    Seconds(1.1f);
    handler->OnCloseClick();  // day 1 paid
    const DateTime today = script->now;

    // The release build comes first, while the script's time is still untouched: its clicks must
    // leave it there, and the development build then moves it by 1 + 24 hours.
    for (const bool dev : {false, true}) {
        SCOPED_TRACE(dev ? "development build" : "release build");
        engine::Application::setDevelopmentBuild(dev);
        handler->OnAddHourClick();
        handler->OnAddDayClick();
        EXPECT_EQ(script->now, dev ? today.AddHours(25) : today);
    }
    // A day and an hour on is not exactly a day: the streak starts over, drawn for the day it pays.
    handler->OnClaimClick();
    ASSERT_TRUE(panel->activeSelf());
    EXPECT_EQ(StarsShown(), 1);
    handler->OnCloseClick();
    // The 100 of the first day and 100 again. Had the streak gone on, day 2 would have paid 200
    // and the total would be 300.
    EXPECT_EQ(engine::Prefs::GetInt("money"), 200);

    // Reset opens today's reward again.
    handler->OnResetClick();
    EXPECT_FALSE(DailyRewardScript::isDailyRewardClaimed());
    // The date stored is the clock's own day, without the 25 hours the buttons added.
    EXPECT_EQ(engine::Prefs::GetString("CheckDailyReward"), "2027-01-10 00:00:00");

    // Clearing takes every key, and leaves the scheduled reminder.
    handler->OnClearPrefs();
    EXPECT_FALSE(engine::Prefs::HasKey("money"));
    EXPECT_FALSE(engine::Prefs::HasKey("CheckDailyRewardDays"));
    EXPECT_EQ(engine::LocalNotifications::Pending().size(), 1u);
}

TEST_F(DailyRewardPanel, TheDebugPanelShowsAtStartOnlyWhenAskedInADevelopmentBuild) {
    for (const bool dev : {false, true}) {
        // Called again for each pass, so the second build does not find the objects of the first.
        // The build kind is set after it, because it resets the engine.
        SetUp();
        engine::Application::setDevelopmentBuild(dev);
        Build();
        // Set after Build but before the first frame, in time for the script's start to read it.
        script->showDebugPanel = true;
        Seconds(0.1f);
        EXPECT_EQ(handler->debugPanel->activeSelf(), dev);
    }
}

// No frame runs before the first loop, so the clock stands at exactly noon. The last reward at
// midnight puts the next one 12 hours ahead. The countdown began at 10:30, 1.5 hours ago, and in
// the text hours and minutes each carry their own minus. "Now" is the script's time, which is the
// date at midnight and not the clock's noon.
TEST_F(DailyRewardPanel, DebugTextsShowEachValue) {
    Build();
    engine::Prefs::SetInt("money", 250);
    Store(3, true, Noon().Date());
    DailyRewardScript::setNextCountdownStart(Noon().AddHours(-1.5));
    struct Case {
        InfoType type;
        const char* text;
    } cases[] = {
        {InfoType::Money, "Money 250"},
        {InfoType::TimeToReward, "TimeToReward: 12:00:00"},
        {InfoType::TimeToCountdown, "TimeToCountdown: -01:-30:00"},
        {InfoType::Now, "Now: 2027-01-10 00:00:00"},
        {InfoType::lastDailyReward, "lastDailyReward: 2027-01-10 00:00:00"},
        {InfoType::nextDailyReward, "nextDailyReward: 2027-01-11 00:00:00"},
        {InfoType::nextCountdownStart, "nextCountdownStart: 2027-01-10 10:30:00"},
        {InfoType::rewardDaysCount, "rewardDaysCount: 3"},
    };
    for (const Case& c : cases) {
        auto* go = engine::GameObject::Create("Info");
        // The text is written as the component wakes, so its type and run mode must be set while
        // the object is still inactive.
        go->SetActive(false);
        go->AddComponent<engine::Text>();
        auto* t = go->AddComponent<DailyRewardText>();
        t->currentType = c.type;
        t->Run = Velk::Utils::RunType::OnCreate;
        go->SetActive(true);
        EXPECT_EQ(t->_text->text(), c.text);
    }
    // A periodic countdown follows the clock: its last run was two seconds and a frame in.
    auto* go = engine::GameObject::Create("Countdown");
    go->AddComponent<engine::Text>();
    auto* countdown = go->AddComponent<DailyRewardText>();
    countdown->currentType = InfoType::TimeToReward;
    countdown->Run = Velk::Utils::RunType::Periodically;
    Seconds(2.5f);
    // At 2 s and a frame the time left is about 11:59:57.98, and the fraction is dropped, not
    // rounded.
    EXPECT_EQ(countdown->_text->text(), "TimeToReward: 11:59:57");
}

}  // namespace
