#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AchievementFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/achievements/GUIAchievementEntry.h"
#include "game/achievements/GUIAchievementsMenu.h"
#include "game/scenes/menu/AchievementsList.h"

namespace {

class AchievementsListTest : public AchievementFixture {
protected:
    // `n` achievements "A0".."A<n-1>", each paying 10 × (index + 1), the list over them built as the
    // hall of fame builds it.
    void Build(int n) {
        profile->achievementsData = std::make_shared<AchievementsData>();
        for (int i = 0; i < n; ++i) {
            AchievementsData::Definition d;
            d.kind = "WinCountAchievement";
            d.text = "A" + std::to_string(i);
            d.reward = 10 * (i + 1);
            d.target = 4;
            d.medal = "gold";
            profile->achievementsData->achievements.push_back(AchievementsData::Make(d));
        }
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* area =
            engine::RectTransform::Create("Area", canvas, {0.5f, 0.5f}, {0.f, 0.f}, {1000.f, 600.f})->gameObject();
        list = BuildAchievementsList(area);
        list->Init();
    }
    std::vector<GUIAchievementEntry*> Rows() const {
        std::vector<GUIAchievementEntry*> out;
        for (const auto& r : list->rows()) out.push_back(r->GetComponent<GUIAchievementEntry>());
        return out;
    }
    Achievement& At(int i) { return *profile->achievementsData->achievements[static_cast<std::size_t>(i)]; }

    GUIAchievementsMenu* list = nullptr;
};

// Rewards waiting first, then the claimed ones, then the rest, each group in the set's order, with
// each row coloured for its state and the coin and reward shown only while the reward waits.
TEST_F(AchievementsListTest, ClaimableRowsComeFirstThenClaimedThenOpen) {
    Build(6);
    At(0).info = {true, 4, false};
    At(1).info = {true, 4, true};
    At(4).info = {true, 5, true};
    At(3).info = {false, 2, false};
    list->Open();
    const std::vector<GUIAchievementEntry*> rows = Rows();
    std::vector<std::string> texts, counts;
    for (auto* r : rows) {
        texts.push_back(r->AchievementText());
        counts.push_back(r->AchievementCountText());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"A1", "A4", "A0", "A2", "A3", "A5"}));
    EXPECT_EQ(counts, (std::vector<std::string>{"4/4", "5/4", "4/4", "0/4", "2/4", "0/4"}));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(texts[i]);
        GUIAchievementEntry* r = rows[i];
        const bool claimable = i < 2;
        const engine::Color back = claimable ? r->colorOpenedAchievement
                                   : i == 2  ? r->colorCompletedAchievement
                                             : r->colorClosedAchievement;
        EXPECT_EQ(r->backImage->color(), back);
        EXPECT_EQ(r->achievementText->color(), claimable ? r->colorTextCompletedAchievement : engine::Color::white());
        EXPECT_EQ(r->goldImage->gameObject()->activeSelf(), claimable);
        EXPECT_EQ(r->goldText->gameObject()->activeSelf(), claimable);
        EXPECT_EQ(r->achievementButton->interactable(), claimable);
        // A row that pays when pressed says so; the others say nothing of it.
        EXPECT_EQ(r->claimHint->gameObject()->activeSelf(), claimable);
        EXPECT_EQ(r->claimHint->text(), "TAP TO CLAIM");
        EXPECT_TRUE(r->iconImage->sprite());
        // One under the other, 80 units apart, from the container's top.
        EXPECT_FLOAT_EQ(r->GetComponent<engine::RectTransform>()->anchoredPosition().y, -80.f * i);
    }
    EXPECT_EQ(rows[0]->GoldText(), "20");
}

TEST_F(AchievementsListTest, TheContainerIsEightyUnitsTallARow) {
    Build(12);
    engine::RectTransform* c = list->achievementsContainer.get();
    EXPECT_FLOAT_EQ(c->offsetMax().y - c->offsetMin().y, 960.f);
}

// Claiming pays once, refreshes the menu's money and moves the achievement to the claimed group;
// the rows themselves are made once and reused, by the claim and by the next opening.
TEST_F(AchievementsListTest, ClaimingPaysOnceAndRebuildsTheList) {
    Menu();
    engine::Text* money = engine::GameObject::Create("Money")->AddComponent<engine::Text>();
    MenuController::instance->moneyTexts.emplace_back(money);
    Build(3);
    profile->setGold(100);
    At(2).info = {true, 4, true};
    list->Open();
    const std::vector<GUIAchievementEntry*> made = Rows();
    engine::Button* claim = Rows()[0]->achievementButton.get();
    claim->onClick.Invoke();
    EXPECT_EQ(profile->gold(), 130);
    EXPECT_EQ(money->text(), "130");
    EXPECT_FALSE(At(2).info.giveRewardToPlayer);
    EXPECT_TRUE(At(2).info.completed);
    claim->onClick.Invoke();  // the old row, pressed again before it goes
    EXPECT_EQ(profile->gold(), 130);

    const std::vector<GUIAchievementEntry*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->AchievementText(), "A2");
    EXPECT_FALSE(rows[0]->achievementButton->interactable());
    EXPECT_FALSE(rows[0]->claimHint->gameObject()->activeSelf()) << "claimed: nothing left to tap for";
    EXPECT_EQ(rows[0]->backImage->color(), rows[0]->colorCompletedAchievement);
    // Written with the money, not left for the next full save: a program killed now pays it once.
    EXPECT_EQ(engine::Prefs::GetInt("achievementsData.achievements2GiveRewardToPlayer", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("achievementsData.achievements2Completed", -1), 1);

    EXPECT_EQ(rows, made);
    list->Close();
    At(0).info = {true, 4, true};
    list->Open();
    EXPECT_EQ(Rows(), made);
    EXPECT_EQ(Rows()[0]->AchievementText(), "A0");
    EXPECT_TRUE(Rows()[0]->achievementButton->interactable());
    EXPECT_EQ(Rows()[1]->AchievementText(), "A2");
    Rows()[0]->achievementButton->onClick.Invoke();
    EXPECT_EQ(profile->gold(), 140);
}

}  // namespace
