/*
 * Runs the time label against a fake network source whose answers come a set number of frames
 * after the request. A run in local mode writes the label at once, while the network modes write
 * it when the answer arrives, so the tests look at the label both before and after stepping
 * frames. The fixture also fixes the time zone and collects log lines, and puts the environment
 * back afterwards.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "FakeNetworkTime.h"
#include "engine/core/Engine.h"
#include "engine/net/NetworkTime.h"
#include "engine/platform/Modules.h"
#include "engine/ui/Text.h"
#include "game/core/DateTime.h"
#include "game/core/UTimeText.h"

using Velk::Utils::DateTime;
using Velk::Utils::RunType;
using Velk::Utils::TypeTime;
using Velk::Utils::UTimeText;

namespace {

// Time-zone three hours east of UTC, so local and UTC texts differ.
class UTimeTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = getenv("TZ");
        hadTz = tz != nullptr;
        // The text is copied because the pointer from getenv may become invalid at the next
        // setenv. The separate flag tells an unset variable from an empty one.
        if (tz) savedTz = tz;
        // POSIX zone strings count hours west of UTC as positive, so UTC-3 is three hours ahead:
        // 09:17:34 UTC reads 12:17:34.
        setenv("TZ", "UTC-3", 1);
        tzset();
        engine::ResetEngineForTests();
        engine::net::NetworkTime::Install();
        fake = std::make_shared<FakeNetworkTime>();
        fake->Install();
        engine::net::NetworkTime::Set(fake);
        listener = engine::Debug::AddListener([this](engine::LogLevel, const std::string& l) { log.push_back(l); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it must be gone before the fixture is.
        engine::Debug::RemoveListener(listener);
        engine::ResetEngineForTests();
        if (hadTz)
            setenv("TZ", savedTz.c_str(), 1);
        else
            unsetenv("TZ");
        // The C library keeps its own copy of the zone, which follows the variable only after this
        // call.
        tzset();
    }
    // A label object with the time text on it; the text label is found at the first run.
    UTimeText* make(TypeTime type, RunType run = RunType::None) {
        auto* go = engine::GameObject::Create("clock");
        // Kept inactive until the mode and run type are set, so the component does not start with
        // its defaults.
        go->SetActive(false);
        label = go->AddComponent<engine::Text>();
        auto* t = go->AddComponent<UTimeText>();
        t->currentType = type;
        t->Run = run;
        go->SetActive(true);
        return t;
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) engine::Application::Frame(1.f / 60.f);
    }

    std::shared_ptr<FakeNetworkTime> fake;
    engine::Text* label = nullptr;
    std::vector<std::string> log;
    int listener = 0;
    bool hadTz = false;
    std::string savedTz;
};

TEST_F(UTimeTextTest, NetworkAnswersFillTheLabelWhenTheyCome) {
    const struct {
        TypeTime type;
        bool reachable;
        std::string shown;
    } cases[] = {
        {TypeTime::internet, true, "Network time (UTC+0) = 2026-12-23 09:17:34"},
        {TypeTime::internet, false, "Network is unreachable"},
        {TypeTime::all, true, "Network time (UTC+0) = 2026-12-23 09:17:34\nTo local time = 2026-12-23 12:17:34"},
        {TypeTime::all, false, "Network is unreachable"},
    };
    for (const auto& c : cases) {
        fake->reachable = c.reachable;
        UTimeText* t = make(c.type);
        label->setText("before");
        t->RunMethod();
        EXPECT_EQ(label->text(), "before") << "the answer is not in yet";
        frames(3);
        EXPECT_EQ(label->text(), c.shown);
        // Each case gets a new label object, and the old one is removed first so that it cannot
        // take part in the next case.
        engine::Object::Destroy(t->gameObject());
        frames(1);
    }
    // Only the mode that shows both asks about the connection, and logs its answer.
    EXPECT_EQ(fake->connectionRequests, 2);
    // Two of the four cases use TypeTime::all, one reachable and one not, hence one line of each
    // kind.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Connection: True"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Connection: False"), 1);
}

TEST_F(UTimeTextTest, LocalModeShowsTheLocalClockAtOnce) {
    UTimeText* t = make(TypeTime::local);
    t->RunMethod();
    const std::string prefix = "Local time = ";
    // A search limited to position 0 works as a starts-with test. It is fatal because the substr
    // below relies on the prefix.
    ASSERT_EQ(label->text().rfind(prefix, 0), 0u) << label->text();
    const auto shown = DateTime::Parse(label->text().substr(prefix.size()));
    ASSERT_TRUE(shown.has_value()) << label->text();
    // Three hours are added to UTC to match the fixture's zone; the margin covers the seconds lost
    // in the text and the time the test takes.
    EXPECT_LT(std::chrono::abs(*shown - DateTime::UtcNow().AddHours(3)), std::chrono::seconds(5));
    EXPECT_EQ(fake->timeRequests, 0);
}

TEST_F(UTimeTextTest, WithNoSourceTheLabelSaysSo) {
    engine::net::NetworkTime::Set(nullptr);
    UTimeText* t = make(TypeTime::internet);
    t->RunMethod();
    frames(1);
    EXPECT_EQ(label->text(), "No network time source");
}

// Each run asks again; a slow first answer arriving last is what stays on the label.
TEST_F(UTimeTextTest, AnswersOverwriteInTheOrderTheyArrive) {
    UTimeText* t = make(TypeTime::internet);
    // The first request takes five frames, the second one frame. After two frames only the second
    // has answered; after seven both have. The late answer still shows the time, so it keeps the
    // reachable state from when it was asked for.
    fake->delayFrames = 5;
    t->RunMethod();
    fake->delayFrames = 1;
    fake->reachable = false;
    t->RunMethod();
    frames(2);
    EXPECT_EQ(label->text(), "Network is unreachable");
    frames(5);
    EXPECT_EQ(label->text(), "Network time (UTC+0) = 2026-12-23 09:17:34");
}

TEST_F(UTimeTextTest, PeriodicRunsAskEverySecondAndAnAnswerAfterDestructionIsDropped) {
    UTimeText* t = make(TypeTime::internet, RunType::Periodically);
    EXPECT_EQ(t->RunFrequency, 1.f);
    for (int i = 0; i < 150; ++i) engine::Application::Frame(1.f / 60.f);  // 2.5 s
    // In 2.5 s the runs fall at the start, after 1 s and after 2 s.
    EXPECT_EQ(fake->timeRequests, 3);
    t->RunMethod();
    // The request just made is still pending here, so its answer arrives with no label to write
    // to. Getting through the frames without a crash is the whole check.
    engine::Object::Destroy(t->gameObject());
    frames(5);  // the answer comes for a label that is gone
    SUCCEED();
}

}  // namespace
