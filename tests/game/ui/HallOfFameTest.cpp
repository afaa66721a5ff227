#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "engine/ui/Slider.h"
#include "game/ui/HallOfFameMenu.h"
#include "game/ui/LocationProgress.h"
#include "game/ui/MenuController.h"

namespace {

class HallOfFameTest : public menutest::MenuTest {};

TEST_F(HallOfFameTest, ShowingWritesTheLevelTheExperienceAndTheMoney) {
    const struct {
        int level, exp;
        std::string levelLine, expLine;
        float slider;
    } cases[] = {
        {1, 0, "1 LEVEL", "0/300 EXP", 0.f},
        {2, 120, "2 LEVEL", "120/450 EXP", 120.f / 450.f},
        {29, 4499, "29 LEVEL", "4499/4500 EXP", 4499.f / 4500.f},
        {30, 0, "30 LEVEL", "", 1.f},  // the top level has no next one
    };
    for (const auto& c : cases) {
        Profile({{}}, c.level, c.exp);
        engine::GameObject* root = engine::GameObject::Create("Menu");
        auto* menu = root->AddComponent<MenuController>();
        engine::Text* money = Label("Money", root);
        menu->moneyTexts.emplace_back(money);
        engine::GameObject* panel = engine::GameObject::Create("HallOfFame", root);
        panel->SetActive(false);
        auto* hall = panel->AddComponent<HallOfFameMenu>();
        hall->levelText = Label("Level", panel);
        hall->expText = Label("Exp", panel);
        hall->expSlider = panel->AddComponent<engine::Slider>();
        hall->expText->setText("stale");

        panel->SetActive(true);
        EXPECT_EQ(hall->levelText->text(), c.levelLine);
        EXPECT_EQ(hall->expText->text(), c.expLine);
        EXPECT_FLOAT_EQ(hall->expSlider->value(), c.slider);
        EXPECT_EQ(money->text(), "250") << "the menu's money labels are refreshed";
        TearDown();
        SetUp();
    }
}

// The profile page's location tiles read the ladder and the rare fish from the stored profile each
// time the page opens: the ladder counts the levels beaten (a completed one reads 20/20).
TEST_F(HallOfFameTest, TheProfilePageShowsEachLocationsLadderAndRareFish) {
    menutest::Place lake, winter, forest;
    lake.maxLevel = 3;
    lake.rareFish = 2;
    winter.maxLevel = 20;  // every level won
    Profile({lake, winter, forest});
    engine::GameObject* page = engine::GameObject::Create("Locations");
    page->SetActive(false);
    auto* progress = page->AddComponent<LocationProgress>();
    for (int i = 0; i < 4; ++i)  // one tile more than the profile has locations
        progress->rows.push_back({Label("Beaten", page), Label("RareFish", page)});
    page->SetActive(true);
    const char* beaten[] = {"BEATEN 3/20", "BEATEN 20/20", "BEATEN 0/20", ""};
    const char* rare[] = {"RARE FISH 2", "RARE FISH 0", "RARE FISH 0", ""};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(progress->rows[i].beaten->text(), beaten[i]) << i;
        EXPECT_EQ(progress->rows[i].rareFish->text(), rare[i]) << i;
    }
    // A tournament won since: shown the next time the page opens.
    PlayerData::instance->locationInfos[0].maxLevel = 4;
    page->SetActive(false);
    page->SetActive(true);
    EXPECT_EQ(progress->rows[0].beaten->text(), "BEATEN 4/20");
}

}  // namespace
