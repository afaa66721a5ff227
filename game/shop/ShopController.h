// ShopController: the gear shop's tabs. It puts the current tab's page into the shop, or shows
// the coming-soon panel for a tab past the configured pages (the shop's last page stays loaded,
// hidden). Reloads the page each time it becomes active and on every tab press.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/shop/ShopInfo.h"
#include "game/shop/ShopState.h"

class ExtendShop;

class ShopController : public engine::Component {
public:
    std::vector<ShopInfo> infos;  // the configured pages, in tab order
    engine::Ref<ExtendShop> shop;
    int curShopId = 0;
    std::vector<engine::Ref<engine::Button>> shopItemButtons;  // may be more than the pages
    ShopState curShopState = ShopState::Normal;
    engine::Ref<engine::GameObject> commingSoonGO;
    engine::Ref<engine::GameObject> shopPanelGO;

    void OnEnable() override { SetShop(); }
    void SetShop();
    // Tab `idButton` pressed: its page, and it is marked current (not interactable).
    void OnShopItemButtonClick(int idButton);
};
