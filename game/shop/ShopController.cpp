/*
 * Turns the current tab id into either a loaded page or the coming-soon panel. A tab press stores
 * its id and then takes the same path as enabling, so both end in the same state.
 */
#include "game/shop/ShopController.h"

#include "game/shop/ExtendShop.h"

void ShopController::SetShop() {
    // With 3 pages, ids 0 to 2 are Normal and 3 is ComingSoon. The cast keeps the comparison
    // signed, so a negative id is not taken for a huge one.
    curShopState = curShopId >= static_cast<int>(infos.size()) ? ShopState::ComingSoon : ShopState::Normal;
    if (curShopState == ShopState::Normal && shop && curShopId >= 0) {
        const ShopInfo& page = infos[static_cast<std::size_t>(curShopId)];
        shop->SetShop(page.items, page.shopType);
        shop->Init();
    }
    if (commingSoonGO) commingSoonGO->SetActive(curShopState == ShopState::ComingSoon);
    if (shopPanelGO) shopPanelGO->SetActive(curShopState == ShopState::Normal);
}

void ShopController::OnShopItemButtonClick(int idButton) {
    curShopId = idButton;
    SetShop();
    // Enabling every tab first releases the earlier one without having to remember which it was.
    for (const auto& b : shopItemButtons)
        if (b) b->setInteractable(true);
    if (idButton >= 0 && idButton < static_cast<int>(shopItemButtons.size()) && shopItemButtons[idButton])
        shopItemButtons[idButton]->setInteractable(false);
}
