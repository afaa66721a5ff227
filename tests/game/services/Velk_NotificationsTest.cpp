#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/notify/LocalNotifications.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "game/services/Velk_Notifications.h"

using engine::LocalNotifications;
using namespace std::chrono;

namespace {

const system_clock::time_point kStart = sys_days{year{2027} / 1 / 10} + hours(9);

// The scheduler over the package, with the store and the package in one file in a fresh folder.
class VelkNotifications : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        dir = testsetup::TempFolder("tl-velknotify");
        ASSERT_FALSE(dir.empty());
        ASSERT_TRUE(engine::Prefs::Open(dir));
        ASSERT_TRUE(LocalNotifications::Open(engine::Prefs::path()));
        engine::WallClock::Set(kStart);
    }
    void TearDown() override {
        LocalNotifications::Close();
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string dir;
};

TEST_F(VelkNotifications, TheFirstSchedulerStaysAndSendsInTheRecordsUnits) {
    auto* first = engine::GameObject::Create("Velk_Notifications")->AddComponent<Velk_Notifications>();
    // Held by a Ref from the start: the raw pointer dangles once the copy has removed itself.
    const engine::Ref<Velk_Notifications> second(
        engine::GameObject::Create("Velk_Notifications")->AddComponent<Velk_Notifications>());
    engine::Application::Frame(1.f / 60.f);
    EXPECT_EQ(Velk_Notifications::instance.get(), first);
    EXPECT_FALSE(second);

    first->notification.id = "daily";
    first->SendNotification("Get your reward!", "Your daily reward is ready!", 86400);
    auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "Get your reward!");
    EXPECT_EQ(pending[0].message, "Your daily reward is ready!");
    // Due at the whole second, as the package keeps it.
    EXPECT_EQ(pending[0].due, floor<seconds>(engine::WallClock::Now()) + seconds(86400));
    EXPECT_EQ(pending[0].repeatSeconds, 0);

    // The record's own units: two days from now, then every six hours; the same record replaces.
    first->notification.delayUnit = Velk_Notifications::TimeUnit::Days;
    first->notification.repeatInterval = 6;
    first->notification.repeatUnit = Velk_Notifications::TimeUnit::Hours;
    first->SendNotification("Back?", "The fish miss you", 2);
    pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].title, "Back?");
    EXPECT_EQ(pending[0].due, floor<seconds>(engine::WallClock::Now()) + hours(48));
    EXPECT_EQ(pending[0].repeatSeconds, 6 * 3600);
}

TEST_F(VelkNotifications, ADeleteAllOfTheStoreLeavesTheReminder) {
    auto* n = engine::GameObject::Create("Velk_Notifications")->AddComponent<Velk_Notifications>();
    engine::Prefs::SetInt("money", 300);
    engine::Prefs::Save();
    n->SendNotification("Get your reward!", "Your daily reward is ready!", 86400);
    engine::Prefs::DeleteAll();
    ASSERT_TRUE(engine::Prefs::Save());

    // The next run reads both back from the one file.
    LocalNotifications::Close();
    engine::Prefs::Close();
    ASSERT_TRUE(engine::Prefs::Open(dir));
    ASSERT_TRUE(LocalNotifications::Open(engine::Prefs::path()));
    EXPECT_FALSE(engine::Prefs::HasKey("money"));
    ASSERT_EQ(LocalNotifications::Pending().size(), 1u);
    EXPECT_EQ(LocalNotifications::Pending()[0].title, "Get your reward!");
}

}  // namespace
