/*
 * Pairs cards with items by index, binding before redrawing so that the cards draw their new
 * items.
 */
#include "game/shop/module/ShopUI.h"

#include "game/shop/module/Shop.h"
#include "game/shop/module/ShopUIElement.h"

namespace Velk::Module::Shop {

void ShopUI::SetData() {
    Shop* shop = Shop::instance();
    const int count = shop ? shop->GetItemsCount() : 0;
    // With 6 cards and 4 items, cards 4 and 5 are skipped. Without a shop the count is 0, so the
    // null pointer is never used.
    for (std::size_t i = 0; i < elements.size(); ++i)
        if (elements[i] && static_cast<int>(i) < count) elements[i]->Init(shop->GetItemById(static_cast<int>(i)));
    UpdateData();
}

void ShopUI::UpdateData() {
    for (const auto& e : elements)
        if (e && e->GetShopItem()) e->UpdateData();
}

}  // namespace Velk::Module::Shop
