/*
 * Builds the mission list as a hidden full-screen panel holding a five-column grid of cards, one
 * per tournament level. Each card's images, caption and two buttons are handed to its
 * MissionUIButton, which joins the controller's list in level order; no level's state is decided
 * here. The canvas and the controller must already be in the MenuBuild. The panel and its place
 * label are left there for the builders that follow.
 */
#include "game/scenes/menu/MissionsScreen.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/art/MenuArt.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/MenuController.h"
#include "game/ui/MissionUIButton.h"
#include "game/ui/UiKit.h"

using namespace engine;

namespace {

constexpr int kMissionColumns = 5;

}  // namespace

void BuildMissionsScreen(MenuBuild& build) {
    MenuController* menu = build.menu;
    GameObject* missions = UiKit::FullScreen("Missions", build.canvas, Color::FromBytes(14, 26, 44));
    // Hidden before the cards are added, so each MissionUIButton has its parts assigned before the
    // list is first shown.
    missions->SetActive(false);
    UiKit::Label(UiKit::Rect("Title", missions, {0.5f, 1.f}, {0.f, -215.f}, {1400.f, 100.f}), "missions.title", 72,
                 Color::white());
    // Left blank here: the text depends on the location chosen, so the label is passed on through
    // the build.
    Text* missionsPlace = UiKit::Label(UiKit::Rect("Place", missions, {0.5f, 1.f}, {0.f, -290.f}, {1000.f, 50.f}), "",
                                       36, UiPalette::kOrange);
    Button* missionsBack = UiKit::CardButton("Back", missions, {0.f, 1.f}, {150.f, -230.f}, {220.f, 96.f},
                                             UiPalette::kNavySolid, "common.back", 40);
    GameObject* grid = UiKit::Rect("Grid", missions, {0.5f, 0.5f}, {0.f, -110.f}, {1760.f, 700.f})->gameObject();

    const int levels = LocationsData::kLevelsPerLocation;  // one mission button per tournament level
    for (int i = 0; i < levels; ++i) {
        const int col = i % kMissionColumns, row = i / kMissionColumns;
        // Columns are centred on the grid and rows run downwards. Index 7 is column 2, row 1, so
        // it lands at (0, 83); index 0 lands at (-700, 255). The steps of 350 and 172 leave gaps
        // of 30 and 22 between cards. Four rows, or twenty cards, fit the 700 height; a fifth
        // would hang below it.
        const Vector2 pos{(col - (kMissionColumns - 1) * 0.5f) * 350.f, 255.f - row * 172.f};
        const Vector2 size{320.f, 150.f};
        RectTransform* cardRt = UiKit::Rect("Mission" + std::to_string(i + 1), grid, Vector2(0.5f), pos, size);
        GameObject* go = cardRt->gameObject();
        Image* card = UiKit::Rounded(go, 32, Color::white());
        UiKit::DropShadow(cardRt, 32, 10.f, UiPalette::kCardShadow);
        Button* select = go->AddComponent<Button>();
        select->setColors(UiKit::Tints());
        select->setTargetGraphic(card);
        auto* mission = go->AddComponent<MissionUIButton>();
        GameObject* topPanel =
            UiKit::Rect("TopPanel", go, {0.5f, 1.f}, {0.f, -8.f}, {304.f, 54.f}, {0.5f, 1.f})->gameObject();
        Image* topImage = UiKit::Rounded(topPanel, 24, UiPalette::kOrange);
        // The decorations ignore the pointer, so a press on them counts for the card's own image
        // beneath.
        topImage->setRaycastTarget(false);
        Text* caption = UiKit::FillLabel(topPanel, "Caption", "", 28, Color::white());
        GameObject* picture =
            UiKit::Rect("Picture", go, {0.5f, 0.f}, {0.f, 8.f}, {304.f, 80.f}, {0.5f, 0.f})->gameObject();
        Image* pictureImage = picture->AddComponent<Image>();
        pictureImage->setRaycastTarget(false);
        GameObject* lock = UiKit::Rect("Lock", picture, Vector2(0.5f), Vector2(0.f), {60.f, 60.f})->gameObject();
        Image* lockImage = lock->AddComponent<Image>();
        lockImage->setSprite(game::art::MenuArt::LockSprite());
        lockImage->setColor(Color::white());
        lockImage->setRaycastTarget(false);
        mission->nameText = caption;
        mission->topPanelImage = topImage;
        mission->lockImage = lockImage;
        mission->selectButton = select;
        mission->missionImage = pictureImage;
        // Over the whole card while it is locked: the card's own button then takes no click, this
        // one says what opens it.
        GameObject* hint = UiKit::Fill("LockHint", go)->gameObject();
        // Fully transparent, yet needed: the image gives the hint button an area to be pressed. It
        // is added after the other parts of the card, which puts it on top of them.
        hint->AddComponent<Image>()->setColor(Color(0.f, 0.f, 0.f, 0.f));
        Button* hintButton = hint->AddComponent<Button>();
        hintButton->transition = Selectable::Transition::None;
        mission->lockHintButton = hintButton;
        hint->SetActive(false);
        // Appended in level order, so with a list that starts empty, index i holds level i + 1.
        menu->MissionButtons.emplace_back(mission);
    }
    build.missions = missions;
    build.missionsPlace = missionsPlace;
    menu->competitionMenuGO = missions;
    // Back only hides this panel, uncovering whatever screen is still active beneath it.
    MenuBuild::ShowOnClick(missionsBack, missions, false);
}
