/*
 * Reuses the card's binding and drawing for a single card that walks through the shop's items. An
 * arrow press moves the index, binds the item found there and redraws, and the redraw also
 * switches the items' own objects.
 */
#include "game/shop/module/SingleItemShopVisualize.h"

#include "engine/core/GameObject.h"
#include "game/shop/module/Shop.h"
#include "game/shop/module/ShopItem.h"

namespace Velk::Module::Shop {

void SingleItemShopVisualize::Start() {
    curItemId = 0;
    if (nextItemButton) nextItemButton->onClick.AddListener([this] { ChangeItem(1); });
    if (prevItemButton) prevItemButton->onClick.AddListener([this] { ChangeItem(-1); });
}

void SingleItemShopVisualize::ChangeItem(int amount) {
    Shop* shop = Shop::instance();
    if (!shop) return;
    const int count = shop->GetItemsCount();
    curItemId += amount;
    // Overshoot is not carried over: with 5 items, 4 + 1 gives 0, 0 - 1 gives 4, and 4 + 3 also
    // gives 0.
    if (curItemId >= count)
        curItemId = 0;
    else if (curItemId < 0)
        curItemId = count - 1;
    // An empty shop gives null here, which unbinds the card and makes the redraw stop early.
    Init(shop->GetItemById(curItemId));
    UpdateData();
}

void SingleItemShopVisualize::UpdateData() {
    ShopUIElement::UpdateData();
    ShopItem* it = item.get();
    if (!it) return;
    if (buyButton) buyButton->gameObject()->SetActive(!it->isBought());
    if (Shop* shop = Shop::instance())
        for (const auto& other : shop->items)
            if (other) other->gameObject()->SetActive(false);
    // Must follow the loop, which hides the current item along with the others.
    it->gameObject()->SetActive(true);
}

}  // namespace Velk::Module::Shop
