#include <gtest/gtest.h>

#include <string>

#include "MenuFixture.h"
#include "engine/ui/Slider.h"
#include "game/ui/HallOfFameMenu.h"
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

}  // namespace
