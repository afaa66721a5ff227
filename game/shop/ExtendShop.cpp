/*
 * Loads one gear page into the shop. SetShop only swaps the kind and the list, so Init must follow
 * before the items know their index and kind and the view shows the new page.
 */
#include "game/shop/ExtendShop.h"

#include "engine/prefs/Prefs.h"
#include "game/core/CheckedSum.h"
#include "game/shop/ExtendShopItem.h"
#include "game/shop/module/ShopUI.h"

void ExtendShop::SetShop(std::vector<engine::Ref<Velk::Module::Shop::ShopItem>> items_, ShopType type) {
    shopType = type;
    items = std::move(items_);
}

void ExtendShop::Init() {
    setMoney(money());
    for (std::size_t i = 0; i < items.size(); ++i)
        if (auto* item = dynamic_cast<ExtendShopItem*>(items[i].get())) item->Init(shopType, static_cast<int>(i));
    if (shopUI) shopUI->SetData();
}

void ExtendShop::AddMoney200000() {
    engine::Prefs::SetInt(moneyPrefsKey, CheckedSum(money(), 2000, moneyPrefsKey));
    engine::Prefs::Save();
}
