#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/render/Sprite.h"
#include "game/ui/MenuController.h"
#include "game/ui/MissionUIButton.h"

namespace {

using menutest::Place;

class MissionUIButtonTest : public menutest::MenuTest {
protected:
    // The menu with its twenty mission buttons and a mission list panel, for a profile whose
    // second location has `maxLevel` open; that location is the chosen one.
    void Build(int maxLevel) {
        profile = Profile({{}, {maxLevel}});
        engine::GameObject* root = engine::GameObject::Create("Menu");
        menu = root->AddComponent<MenuController>();
        panel = engine::GameObject::Create("Missions", root);
        panel->SetActive(false);
        menu->competitionMenuGO = panel;
        for (int i = 0; i < 2; ++i) menu->locationSprites.push_back(engine::Sprite::Create(engine::Texture::White()));
        for (int i = 0; i < kButtons; ++i) {
            engine::GameObject* go = engine::GameObject::Create("Mission" + std::to_string(i + 1), panel);
            auto* b = go->AddComponent<MissionUIButton>();
            b->nameText = Label("Caption", go);
            b->topPanelImage = Picture("Top", go);
            b->lockImage = Picture("Lock", go);
            b->missionImage = Picture("Picture", go);
            b->selectButton = Press("Select", go);
            b->id = 99;  // the controller numbers them
            buttons.push_back(b);
            menu->MissionButtons.emplace_back(b);
        }
        menu->SetFreeFishing(false);
        menu->SelectLocation(1);
        Frames();
    }

    static constexpr int kButtons = 20;
    PlayerData* profile = nullptr;
    MenuController* menu = nullptr;
    engine::GameObject* panel = nullptr;
    std::vector<MissionUIButton*> buttons;
};

TEST_F(MissionUIButtonTest, ButtonsOpenUpToTheLocationsHighestLevel) {
    for (const int maxLevel : {0, 5, 20}) {
        Build(maxLevel);
        ASSERT_TRUE(panel->activeSelf()) << "a tournament location opens the mission list";
        for (int i = 0; i < kButtons; ++i) {
            const MissionUIButton& b = *buttons[static_cast<std::size_t>(i)];
            const bool open = i <= maxLevel;
            SCOPED_TRACE("maxLevel " + std::to_string(maxLevel) + ", button " + std::to_string(i));
            EXPECT_EQ(b.id, i);
            EXPECT_EQ(b.nameText->text(), "TOURNAMENT " + std::to_string(i + 1));
            EXPECT_EQ(b.selectButton->interactable(), open);
            EXPECT_EQ(b.lockImage->enabled(), !open);
            EXPECT_EQ(b.topPanelImage->color(), open ? menu->interactableColor : menu->notInteractableColor);
            // Every button shows the chosen location's picture, whatever its level.
            EXPECT_EQ(b.missionImage->sprite(), menu->locationSprites[1]);
        }
        buttons.clear();
        TearDown();
        SetUp();
    }
}

TEST_F(MissionUIButtonTest, AClickStartsTheLevelTheButtonHoldsThroughTheLoadingScene) {
    Build(5);
    // The id counts at the click, not when the button started.
    buttons[3]->id = 4;
    buttons[3]->selectButton->onClick.Invoke();
    EXPECT_EQ(profile->selectedLevelId, 4);
    EXPECT_EQ(profile->selectLocationId, 1);
    EXPECT_EQ(profile->loadSceneName, "game");
    Frames();
    EXPECT_EQ(ActiveScene(), "loading");
    // The choice crosses the scene change in the surviving profile.
    ASSERT_TRUE(PlayerData::instance);
    EXPECT_EQ(PlayerData::instance->selectedLevelId, 4);
}

}  // namespace
