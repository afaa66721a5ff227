#include "game/scenes/MenuScene.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "game/achievements/AchievementController.h"
#include "game/scenes/Boot.h"
#include "game/scenes/menu/CrossPromoScreen.h"
#include "game/scenes/menu/DailyRewardScreen.h"
#include "game/scenes/menu/DevPanel.h"
#include "game/scenes/menu/HallOfFameScreen.h"
#include "game/scenes/menu/LocationsScreen.h"
#include "game/scenes/menu/MainScreen.h"
#include "game/scenes/menu/MenuBackdrop.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/scenes/menu/MissionsScreen.h"
#include "game/scenes/menu/RewardWheelScreen.h"
#include "game/scenes/menu/SettingsLinks.h"
#include "game/scenes/menu/SettingsScreen.h"
#include "game/scenes/menu/ShopScreen.h"
#include "game/scenes/menu/TopBar.h"
#include "game/services/AmbiencePlayer.h"
#include "game/ui/LocationMenu.h"
#include "game/ui/MenuBackKey.h"
#include "game/ui/MenuController.h"
#include "game/ui/Poppup.h"
#include "game/ui/PoppupController.h"

using namespace engine;

namespace {

// The message window, over everything, low on the screen: clear of the title and the top bar.
void BuildMessageWindow(MenuBuild& build) {
    Poppup* poppup = Poppup::Build(build.canvas);
    if (auto* rt = poppup->poppupGO ? poppup->poppupGO->GetComponent<RectTransform>() : nullptr) {
        rt->setAnchors({0.5f, 0.f}, {0.5f, 0.f});
        rt->setAnchoredPosition({0.f, 110.f});
        rt->setSizeDelta({1000.f, 140.f});
    }
    auto* poppupController = build.canvas->AddComponent<PoppupController>();
    poppupController->poppup = poppup;
    build.menu->poppupController = poppupController;
    // Announces achievements completed in the menu (a claim's money, all locations open).
    build.canvas->AddComponent<AchievementController>();
}

}  // namespace

void BuildMenuScene(Scene&, const std::vector<LocationsData::Entry>& catalogue) {
    // The services the run started with (the boot scene's), or the same ones made here when the
    // menu is built on its own: the catalogue always with its fish models.
    Boot::CreateServices();
    AmbiencePlayer::Play(game::art::AmbienceKind::Menu);
    BuildMenuBackdrop(catalogue);

    MenuBuild build(catalogue);
    build.menu = GameObject::Create("MenuController")->AddComponent<MenuController>();
    build.menuRef = build.menu;
    build.canvas = GameObject::Create("Menu");
    build.canvas->AddComponent<RectTransform>();
    // The menu's screens are laid out for 16:9: a wider or taller window shows all of them.
    build.canvas->AddComponent<Canvas>()->setScaleMode(Canvas::ScaleMode::ShrinkToFit);

    // In drawing order: a screen built later lies over those before it.
    BuildMainScreen(build);
    BuildDevPanel(build);
    BuildLocationsScreen(build);
    BuildMissionsScreen(build);
    BuildLocationTiles(build);
    // The level and the money stay in sight over the location and mission screens.
    BuildTopBar(build);
    BuildRareFishPoppup(build);
    BuildHallOfFameScreen(build);
    BuildShopScreen(build);
    BuildRewardWheelScreen(build);
    BuildSettingsScreen(build);
    BuildSettingsLinks(build);
    BuildDailyRewardScreen(build);
    BuildMessageWindow(build);
    BuildCrossPromoBanner(build);
    // Esc: back one screen, or on the first one the question whether to quit (drawn over all).
    MenuBackKey::Build(build.canvas);
    build.menu->locationMenu = build.locationMenu;
    // Arrow keys, Return and a pad's d-pad and A button work every screen of the menu.
    // The first arrow press lands on the daily reward's COLLECT while that window is open, else on
    // the main screen's first mode rather than the top bar.
    build.canvas->AddComponent<FocusNavigator>()->preferred = {build.collectButton, build.tournamentButton};
}

void RegisterMenuScene(const std::vector<LocationsData::Entry>& catalogue) {
    SceneManager::RegisterScene("Menu", [&catalogue](Scene& scene) { BuildMenuScene(scene, catalogue); });
}
