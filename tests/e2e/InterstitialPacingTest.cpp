#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/fishing/GameController.h"
#include "game/scenes/SceneFixture.h"
#include "game/services/VelkAdsManager.h"

namespace {

class InterstitialPacing : public SceneFixture {};

// A new player's first three tournaments, as the built-in player plays them from the menu with the
// house adverts of a release build: the game asks for an interstitial at the start and at the end
// of each, and the network serves none in the first five minutes, then one per three minutes at
// most. Every screen goes on without the adverts it did not get.
TEST_F(InterstitialPacing, ThreeTournamentsFromAFreshProfileShowTwoInterstitials) {
    game::GameOptions o;
    o.autoplay = true;
    o.mode = "tournament";
    o.games = 3;
    o.report = "json";
    o.shopping = "none";
    o.now = "2027-02-01 10:00:00";  // the wall clock then runs with the frames
    Start(o, 7, false);
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<AutoPlayer>() != nullptr; }, 10));
    AutoPlayer* p = engine::FindObjectOfType<AutoPlayer>();
    p->output = [](const std::string&) {};
    p->quitWhenDone = false;
    const auto clock = [] {
        return std::chrono::duration<double>(engine::WallClock::Now().time_since_epoch()).count();
    };
    const double firstStart = clock();
    std::vector<double> shown;
    struct Listening {
        engine::EventToken token;
        ~Listening() { VelkAdsManager::InterstitialCompleted.Remove(token); }
    } listening{VelkAdsManager::InterstitialCompleted.Add([&] { shown.push_back(clock() - firstStart); })};
    // Games started and ended, as the controller asks for an interstitial at each.
    int asks = 0;
    bool inGame = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            const bool now = GameController::insctance.get() != nullptr;
            asks += now && !inGame ? 1 : 0;
            inGame = now;
            return p->done();
        },
        60 * 60 * 20));
    ASSERT_EQ(p->log().games().size(), 3u) << p->Report();
    EXPECT_GE(asks, 3);
    // 180 s a tournament: the first is over before five minutes have passed, the second ends past
    // them, the third starts too soon after that one and ends three minutes later.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_GE(shown[0], 300.0);
    EXPECT_GE(shown[1] - shown[0], 180.0);
}

}  // namespace
