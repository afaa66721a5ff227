#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/scenes/SceneFixture.h"

namespace {

using nlohmann::json;

class AutoPlayerTest : public SceneFixture {
protected:
    // Plays a whole session of the built-in player in-process and returns its JSON report.
    json Play(game::GameOptions o, std::uint64_t seed) {
        o.autoplay = true;
        o.report = "json";
        Start(o, seed);
        std::string report;
        EXPECT_TRUE(RunUntil([] { return engine::FindObjectOfType<AutoPlayer>() != nullptr; }, 10));
        if (AutoPlayer* p = engine::FindObjectOfType<AutoPlayer>())
            p->output = [&report](const std::string& s) { report = s; };
        EXPECT_TRUE(RunUntil([] { return engine::Application::isQuitting(); }, 60 * 60 * 30));
        return report.empty() ? json() : json::parse(report);
    }
};

struct SkillCase {
    float skill;
    int fewestPerfect, mostPerfect;  // of 16 throws
};
class AutoPlayerSkill : public AutoPlayerTest, public ::testing::WithParamInterface<SkillCase> {};

// A steady hand stops the needle in the target every time; a shaky one misses it more often than
// not (about six hits in sixteen throws: enough throws that a lucky run does not pass for a steady
// hand).
TEST_P(AutoPlayerSkill, DecidesHowOftenTheThrowIsPerfect) {
    game::GameOptions o = Free(0);
    o.attempts = 16;
    o.skill = GetParam().skill;
    const json r = Play(o, 3);
    ASSERT_EQ(r["attempts"].size(), 16u);
    int perfect = 0;
    for (const auto& a : r["attempts"]) perfect += a["perfectThrow"].get<bool>() ? 1 : 0;
    EXPECT_GE(perfect, GetParam().fewestPerfect);
    EXPECT_LE(perfect, GetParam().mostPerfect);
}
INSTANTIATE_TEST_SUITE_P(SteadyAndShaky, AutoPlayerSkill,
                         ::testing::Values(SkillCase{1.f, 16, 16}, SkillCase{0.f, 0, 10}));

// A spot is worth what a cast there brings with the gear in hand: each of its fish as likely, in
// pounds, when the rod reaches it and the line and hook hold it.
TEST_F(AutoPlayerTest, WeighsASpotByWhatItsGearLands) {
    using F = FishData::FishFlag;
    engine::GameObject::Create("FishData")->AddComponent<FishData>();
    ASSERT_TRUE(FishData::instance);
    const struct {
        F fish;
        int rod, line, hook;
        float worth;
    } cases[] = {
        {F::Schuka, 0, 0, 0, 3.2f},              // bream, in the first rod's reach
        {F::Schuka | F::Ugor, 0, 0, 0, 1.6f},    // the pike is beyond it: half the casts bring nothing
        {F::Schuka | F::Ugor, 1, 0, 0, 3.6f},    // the next rod reaches both
        {F::Ersh, 11, 3, 3, 0.f},                // empty water
        {F::Triggerfish, 9, 0, 3, 0.f},          // a ling on the first line always snaps it
        {F::Triggerfish, 9, 3, 3, 11.7f},        // the best line and hook hold it
        {F::Forel, 4, 0, 0, 6.f * 0.6f * 0.8f},  // a catfish on the first line and hook
    };
    for (const auto& c : cases) {
        FishZonesData::Zone z;
        z.fish = c.fish;
        EXPECT_NEAR(AutoPlayer::SpotWorth(z, c.rod, c.line, c.hook), c.worth, 1e-4f)
            << "flags " << static_cast<int>(c.fish) << ", rod " << c.rod << ", line " << c.line << ", hook " << c.hook;
    }
}

// The practice run: from the free-fishing HUD's Training button, one series judged in full.
TEST_F(AutoPlayerTest, PlaysOnePracticeSeriesAndReportsItsJudgedResults) {
    const struct {
        const char* kind;
        std::vector<const char*> counts;
        int judged;
    } cases[] = {{"strike", {"good", "bad"}, 3}, {"arrows", {"perfect", "good", "bad", "missed"}, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        TearDown();
        SetUp();
        game::GameOptions o;
        o.training = c.kind;
        const json r = Play(o, 7);
        ASSERT_TRUE(r.contains("training")) << r.dump();
        EXPECT_EQ(r["training"]["kind"], c.kind);
        EXPECT_TRUE(r["training"]["finished"].get<bool>());
        int judged = 0;
        for (const char* k : c.counts) judged += r["training"][k].get<int>();
        EXPECT_EQ(judged, c.judged);
        // A steady hand: most answers land well.
        EXPECT_GE(r["training"][c.counts[0]].get<int>(), c.judged - 1);
        EXPECT_EQ(r["attempts"].size(), 0u);
    }
}

// A tournament ends at its clock with the end-of-game menu; the player reads its place and plays
// the next game from the menu's buttons until it has played the games asked for.
TEST_F(AutoPlayerTest, PlaysTournamentsToTheirEndThroughTheEndOfGameMenu) {
    game::GameOptions o;
    o.mode = "tournament";
    o.level = 1;
    o.games = 2;
    const json r = Play(o, 5);
    ASSERT_TRUE(r.contains("games")) << r.dump();
    ASSERT_EQ(r["games"].size(), 2u);
    for (const auto& g : r["games"]) EXPECT_NE(g["place"].get<std::string>().find("/5"), std::string::npos) << g.dump();
    EXPECT_FALSE(r.contains("stuck"));
    EXPECT_GE(r["totals"]["landed"].get<int>(), 10);
}

}  // namespace
