// A fresh engine with a memory store, the game's clock set to a fixed local noon, and helpers to
// write the daily reward's keys as an earlier run would have left them.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/notify/LocalNotifications.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "game/core/DateTime.h"
#include "game/rewards/DailyRewardScript.h"

class DailyRewardFixture : public ::testing::Test {
protected:
    using DateTime = Velk::Utils::DateTime;

    // 2027-01-10 12:00 on the local wall clock, whatever the zone.
    static DateTime Noon() { return DateTime(2027, 1, 10, 12); }

    void SetUp() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        engine::LocalNotifications::Open("");
        engine::WallClock::Set(*Noon().LocalToInstant());
    }
    void TearDown() override {
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        engine::LocalNotifications::Close();
    }

    // The keys a run leaves; a missing value leaves its key out.
    static void Store(std::optional<int> day, std::optional<bool> claimed, std::optional<DateTime> last) {
        if (day) engine::Prefs::SetInt("CheckDailyRewardDays", *day);
        if (claimed) engine::Prefs::SetInt("IsDailyRewardClaimed", *claimed ? 1 : 0);
        if (last) engine::Prefs::SetString("CheckDailyReward", last->ToString());
    }

    static Velk::Plugins::DailyReward::DailyRewardScript* CreateScript() {
        return engine::GameObject::Create("DailyReward")->AddComponent<Velk::Plugins::DailyReward::DailyRewardScript>();
    }
};
