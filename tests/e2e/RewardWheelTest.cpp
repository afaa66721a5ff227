/*
 * Plays the reward wheel from the menu through the same buttons a player uses, then checks the
 * balance, the result windows and where the wheel came to rest. The fixture starts the game with
 * 40 in money and waits until the wheel's button is live, so a test begins with the wheel still
 * closed and opens it first. Where a resting place matters it is read by two separate routes, the
 * labels' screen positions and the painted wedges seen through the wheel's rotation, and both must
 * agree with the expected prize.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/art/WheelArt.h"
#include "game/rewards/RewardSpinScript.h"
#include "game/rewards/RewardSpinUIHandler.h"
#include "game/rewards/SpinWheel.h"
#include "game/scenes/SceneFixture.h"

namespace {

using namespace Velk::Plugins::RewardSpin;

// Element paths as UI::Find takes them. The advert has a canvas of its own, outside the menu's
// tree.
constexpr const char* kOpen = "Menu/Main/WheelButton";
constexpr const char* kSpin = "Menu/RewardWheel/Card/Spin";
constexpr const char* kClose = "Menu/RewardWheel/Card/Close";
constexpr const char* kWin = "Menu/RewardWheel/Card/Win";
constexpr const char* kLose = "Menu/RewardWheel/Card/Lose";
constexpr const char* kAdClose = "HouseAdCanvas/CloseButton";

// The wheel in a release build's menu, with the house adverts: nothing is ready until one loads.
class RewardWheel : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Set before the game starts, so later sums have a known base, such as 40 + 60 after the
        // menu's own reward.
        engine::Prefs::SetInt("money", 40);
        Start(game::GameOptions{}, 9, false);
        // A fatal failure in SetUp keeps the test body from running, so no test starts without a
        // live button.
        ASSERT_TRUE(RunUntil([] { return Clickable(kOpen); }, 60 * 10)) << "the wheel's button never came alive";
    }

    // An element that exists but has no rectangle on screen gives null, just as an unknown path
    // does.
    static engine::Button* ButtonAt(const std::string& path) {
        engine::RectTransform* rt = engine::UI::Find(path);
        return rt && engine::UI::FindRect(path) ? rt->gameObject()->GetComponent<engine::Button>() : nullptr;
    }
    static bool Clickable(const std::string& path) {
        const engine::Button* b = ButtonAt(path);
        return b && b->interactable();
    }
    static bool Shown(const std::string& path) { return engine::UI::FindRect(path).has_value(); }
    // The click event is invoked directly, so the check before it stands in for what would stop a
    // real tap. A failed assertion leaves only this helper; the calling test goes on.
    void Click(const std::string& path) {
        engine::Button* b = ButtonAt(path);
        ASSERT_TRUE(b && b->interactable()) << path << " cannot be clicked";
        b->onClick.Invoke();
        Frames(5);
    }
    // Empty while no countdown is up, so a wait for "Reward earned!" simply goes on.
    static std::string AdCountdown() {
        engine::RectTransform* rt = engine::UI::Find("HouseAdCanvas/CountdownText");
        const engine::Text* t = rt ? rt->gameObject()->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "";
    }
    static engine::Transform* Wheel() { return SpinWheel::instance()->transform(); }
    static int Money() { return engine::Prefs::GetInt("money"); }

    // Which prize label the wheel, as it stands, shows highest on the screen: the one under the
    // pointer.
    static int TopLabel(int prizes) {
        // Stays -1 when no label is shown, which matches no prize.
        int best = -1;
        float top = -1e9f;
        for (int i = 0; i < prizes; ++i) {
            const auto r = engine::UI::FindRect("Menu/RewardWheel/Card/Wheel/Prize" + std::to_string(i));
            // Screen y grows upwards, so the largest centre is the highest; on a tie the lower
            // index stays.
            if (r && r->center().y > top) top = r->center().y, best = i;
        }
        return best;
    }
    // Which painted wedge lies towards the top of the screen, read through the wheel's rotation.
    static int TopWedge(int prizes, float anglePerItem) {
        // The inverse rotation carries the screen's up into the wheel's own frame. With the wheel
        // turned +90 degrees about z, up becomes (1, 0, 0) and the angle below is atan2(1, 0) =
        // 90.
        const engine::Vector3 up = glm::inverse(Wheel()->localRotation()) * engine::Vector3(0.f, 1.f, 0.f);
        float clockwise = std::atan2(up.x, up.y) * 180.f / 3.14159265f;
        // atan2 gives -180 to 180; -90 becomes 270, so the angle runs clockwise from 0 to 360.
        if (clockwise < 0.f) clockwise += 360.f;
        return game::art::WheelArt::WedgeAt(clockwise, prizes, anglePerItem);
    }
};

TEST_F(RewardWheel, ASpinPaidForWithAWatchedAdvertPaysThePrizeThePointerShows) {
    Click(kOpen);
    ASSERT_TRUE(RunUntil([] { return Clickable(kSpin); }, 60 * 5));
    Click(kSpin);
    ASSERT_TRUE(RunUntil([] { return AdCountdown() == "Reward earned!"; }, 60 * 8)) << AdCountdown();
    Click(kAdClose);
    EXPECT_TRUE(SpinWheel::instance()->spinning());
    EXPECT_FALSE(Clickable(kClose)) << "the wheel cannot be closed while it turns";
    // The draw is not forced, so either window may end the spin.
    ASSERT_TRUE(RunUntil([] { return Shown(kWin) || Shown(kLose); }, 60 * 12));

    const RewardSpinScript* script = RewardSpinScript::instance();
    const int prizes = static_cast<int>(script->spinWheelSetup.rewardsList.size());
    const int prize = script->itemNumber;
    // The expected sum comes from the slot that was drawn, so the check holds for whichever prize
    // it is.
    EXPECT_EQ(Money(), 40 + script->spinWheelSetup.GetReward(prize));
    EXPECT_EQ(Shown(kWin), script->spinWheelSetup.GetReward(prize) > 0);
    EXPECT_EQ(TopLabel(prizes), prize);
    EXPECT_EQ(TopWedge(prizes, SpinWheel::instance()->anglePerItem()), prize);

    // The first close dismisses the result, the second the wheel.
    Click(kClose);
    EXPECT_FALSE(Shown(kWin) || Shown(kLose));
    EXPECT_TRUE(Shown(kClose));
    Click(kClose);
    EXPECT_FALSE(Shown("Menu/RewardWheel"));
}

TEST_F(RewardWheel, AnAdvertClosedEarlySpinsNothingAndPaysNothing) {
    Click(kOpen);
    ASSERT_TRUE(RunUntil([] { return Clickable(kSpin); }, 60 * 5));
    // Kept for an exact comparison: an unpaid wheel must not move at all.
    const engine::Quaternion before = Wheel()->localRotation();
    Click(kSpin);
    Frames(60);
    Click(kAdClose);
    // As long as a paid spin is given to finish, so a late start would show up too.
    Frames(60 * 12);
    EXPECT_FALSE(SpinWheel::instance()->spinning());
    EXPECT_EQ(Wheel()->localRotation(), before);
    EXPECT_EQ(Money(), 40);
    EXPECT_FALSE(Shown(kWin) || Shown(kLose));
    EXPECT_TRUE(Shown("Menu/RewardWheel")) << "the wheel stays open for another try";
    // Another advert watched elsewhere in the menu does not spin the wheel behind the player's back.
    Click(kClose);
    ASSERT_TRUE(RunUntil([] { return Clickable("Menu/TopBar/Earn"); }, 60 * 5));
    Click("Menu/TopBar/Earn");
    ASSERT_TRUE(RunUntil([] { return AdCountdown() == "Reward earned!"; }, 60 * 8));
    Click(kAdClose);
    Frames(30);
    EXPECT_FALSE(SpinWheel::instance()->spinning());
    EXPECT_EQ(Money(), 40 + 60) << "the menu's own reward";
}

// Whatever prize is drawn, the wheel comes to rest with that prize's label and painted wedge under
// the pointer.
TEST_F(RewardWheel, EveryPrizeRestsUnderThePointer) {
    Click(kOpen);
    const RewardSpinScript* script = RewardSpinScript::instance();
    const int prizes = static_cast<int>(script->spinWheelSetup.rewardsList.size());
    const float a = SpinWheel::instance()->anglePerItem();
    for (int i = 0; i < prizes; ++i) {
        // Poses the wheel at its computed resting angle without a spin, so each prize is checked
        // without waiting for the draw to hit it.
        Wheel()->setLocalEulerAngles({0.f, 0.f, SpinWheel::TargetAngle(a, i, script->spinWheelSetup.speed, 2)});
        Frames(1);
        EXPECT_EQ(TopLabel(prizes), i);
        EXPECT_EQ(TopWedge(prizes, a), i);
    }
}

TEST_F(RewardWheel, TheResultWindowShowsThePrizeInItsTitleFormat) {
    Click(kOpen);
    RewardSpinUIHandler* h = RewardSpinUIHandler::Instance();
    struct Case {
        int prize, count;
        const char* title;  // empty: the lose window
    };
    // data/wheel.json: "JACKPOT! {0} COINS!" for prize 0, "YOU WON {0} COINS!" for the others.
    const Case cases[] = {{0, 1000, "JACKPOT! 1000 COINS!"}, {3, 300, "YOU WON 300 COINS!"}, {4, 0, ""}};
    for (const Case& c : cases) {
        // Opens the result window directly, with no advert or spin before it.
        h->SetReward(c.prize, c.count);
        Frames(1);
        EXPECT_EQ(Shown(kLose), c.count == 0) << c.prize;
        EXPECT_EQ(Shown(kWin), c.count > 0) << c.prize;
        if (c.count > 0) {
            EXPECT_EQ(h->textTitle->text(), c.title);
        }
        // A tap on the result takes it away and leaves the wheel open.
        Click(c.count > 0 ? kWin : kLose);
        EXPECT_FALSE(Shown(kWin) || Shown(kLose)) << c.prize;
        EXPECT_TRUE(Shown(kClose)) << c.prize;
    }
    // The balance is still 40 after windows for 1000 and 300 as well, so SetReward only shows a
    // prize and does not pay it.
    h->AddMoney(0);
    EXPECT_EQ(Money(), 40) << "an empty slot pays nothing";
}

}  // namespace
