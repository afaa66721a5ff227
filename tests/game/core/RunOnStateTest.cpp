#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "game/core/RunOnState.h"

using Velk::Utils::RunOnState;
using Velk::Utils::RunType;

namespace {

// Remembers the game time of every RunMethod call.
class Recorder : public RunOnState {
public:
    std::vector<double> at;
    void RunMethod() override { at.push_back(engine::Time::time()); }
};

class RunOnStateTest : public ::testing::Test {
protected:
    void SetUp() override { engine::ResetEngineForTests(); }
    void TearDown() override { engine::ResetEngineForTests(); }
    // Added to an inactive object so Run is set before creation, as a scene author sets it.
    static Recorder* make(RunType run, float frequency = 1.f) {
        auto* go = engine::GameObject::Create("r");
        go->SetActive(false);
        auto* r = go->AddComponent<Recorder>();
        r->Run = run;
        r->RunFrequency = frequency;
        go->SetActive(true);
        return r;
    }
};

// Three frames of one physics step each, a deactivation and a reactivation, then one frame.
TEST_F(RunOnStateTest, EachModeRunsAtItsOwnMoment) {
    const struct {
        RunType run;
        std::size_t calls;
    } cases[] = {
        {RunType::None, 0},         {RunType::OnCreate, 1}, {RunType::OnActivate, 2},
        {RunType::OnFirstFrame, 1}, {RunType::OnFrame, 4},  {RunType::OnPhysicsStep, 4},
    };
    for (const auto& c : cases) {
        engine::ResetEngineForTests();
        Recorder* r = make(c.run);
        for (int i = 0; i < 3; ++i) engine::Application::Frame(0.02f);
        r->gameObject()->SetActive(false);
        engine::Application::Frame(0.02f);
        r->gameObject()->SetActive(true);
        engine::Application::Frame(0.02f);
        EXPECT_EQ(r->at.size(), c.calls) << "RunType " << static_cast<int>(c.run);
    }
}

TEST_F(RunOnStateTest, PeriodicallyRunsAtTheFirstFrameThenEveryPeriod) {
    Recorder* r = make(RunType::Periodically, 1.f);
    for (int i = 0; i < 35; ++i) engine::Application::Frame(0.1f);  // 3.5 s
    ASSERT_EQ(r->at.size(), 4u);
    for (std::size_t i = 1; i < r->at.size(); ++i) EXPECT_NEAR(r->at[i] - r->at[i - 1], 1.0, 0.1 + 1e-6);

    // A new period counts from the next wait.
    r->RunFrequency = 0.5f;
    for (int i = 0; i < 20; ++i) engine::Application::Frame(0.1f);  // 2 s more
    EXPECT_GE(r->at.size(), 7u);
    EXPECT_NEAR(r->at.back() - r->at[r->at.size() - 2], 0.5, 0.1 + 1e-6);

    // Made inactive, the loop ends for good: Start does not run again.
    const std::size_t before = r->at.size();
    r->gameObject()->SetActive(false);
    engine::Application::Frame(2.f);
    r->gameObject()->SetActive(true);
    for (int i = 0; i < 30; ++i) engine::Application::Frame(0.1f);
    EXPECT_EQ(r->at.size(), before);
}

TEST_F(RunOnStateTest, PeriodicallyHoldsWhileGameTimeIsStopped) {
    Recorder* r = make(RunType::Periodically, 1.f);
    engine::Application::Frame(0.1f);
    engine::Time::setTimeScale(0.f);
    for (int i = 0; i < 30; ++i) engine::Application::Frame(0.1f);
    EXPECT_EQ(r->at.size(), 1u);
}

}  // namespace
