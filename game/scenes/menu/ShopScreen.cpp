#include "game/scenes/menu/ShopScreen.h"

#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiKit.h"

using namespace engine;

void BuildShopScreen(MenuBuild& build) {
    MenuController* menu = build.menu;
    const Ref<MenuController> menuRef = build.menuRef;
    GameObject* shopScreen = UiKit::FullScreen("Shop", build.canvas, UiPalette::kShade);
    GameObject* shopCard = UiKit::Modal(shopScreen, {1640.f, 820.f}, "GEAR SHOP");
    const std::array<const char*, 6> tabs{"RODS", "BOBBERS", "REELS", "LINES", "BAITS", "HOOKS"};
    for (std::size_t t = 0; t < tabs.size(); ++t) {
        GameObject* go = UiKit::Rect(std::string("Tab") + std::to_string(t), shopCard, {0.5f, 1.f},
                                     {(static_cast<float>(t) - 2.5f) * 250.f, -180.f}, {230.f, 84.f})
                             ->gameObject();
        UiKit::Rounded(go, 42, Color::white());
        Button* tab = go->AddComponent<Button>();
        ColorBlock c = UiKit::Tints();
        c.normalColor = UiPalette::kNavySolid;
        c.highlightedColor = Color::FromBytes(58, 88, 138);
        c.pressedColor = Color::FromBytes(28, 48, 84);
        c.disabledColor = UiPalette::kOrange;  // the current tab
        tab->setColors(c);
        UiKit::FillLabel(go, "Label", tabs[t], 34, Color::white());
        const int id = static_cast<int>(t);
        tab->onClick.AddListener([menuRef, id] {
            if (menuRef) menuRef->OnShopItemButtonClick(id);
        });
        menu->shopItemButtons.emplace_back(tab);
    }
    GameObject* stage = UiKit::Rect("Stage", shopCard, {0.5f, 0.5f}, {0.f, -50.f}, {1500.f, 400.f})->gameObject();
    UiKit::Rounded(stage, 40, Color::FromBytes(236, 241, 248))->setRaycastTarget(false);
    UiKit::FillLabel(stage, "Hint", "Pick a tab to browse your gear", 40, UiPalette::kMutedInk);
    Button* switchButton = UiKit::CardButton("Switch", shopCard, {1.f, 0.f}, {-190.f, 80.f}, {260.f, 90.f},
                                             UiPalette::kBlue, "SWITCH", 38, false);
    Button* shopClose = UiKit::CardButton("Close", shopCard, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f},
                                          UiPalette::kRed, "X", 48, false);
    shopScreen->SetActive(false);
    MenuBuild::ShowOnClick(build.shopButton, shopScreen, true);
    MenuBuild::ShowOnClick(shopClose, shopScreen, false);
    switchButton->onClick.AddListener(menu, &MenuController::OnSwitchButtonClick);
}
