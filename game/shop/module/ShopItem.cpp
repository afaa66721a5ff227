#include "game/shop/module/ShopItem.h"

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PlayerData.h"
#include "game/shop/module/Shop.h"

namespace Velk::Module::Shop {

std::string ShopItem::BoughtKey() const {
    return "ShopItem" + std::to_string(selfId);
}

bool ShopItem::isBought() {
    return engine::Prefs::GetInt(BoughtKey(), 0) == 1;
}

void ShopItem::setIsBought(bool value) {
    engine::Prefs::SetInt(BoughtKey(), value ? 1 : 0);
    engine::Prefs::Save();
}

void ShopItem::Buy() {
    if (isBought()) return;
    Shop* shop = Shop::instance();
    const std::string key = shop ? shop->moneyPrefsKey : std::string("money");
    if (engine::Prefs::GetInt(key, 0) < cost) return;
    // The price goes through the profile, which counts it as spent; without one nothing is sold.
    PlayerData* profile = PlayerData::instance.get();
    if (!profile) return;
    engine::Debug::Log("Buy");
    // The bought flag and the price reach the disk together.
    engine::Prefs::Batch batch;
    setIsBought(true);
    profile->AddGold(-cost);
    if (shop) shop->setMoney(engine::Prefs::GetInt(shop->moneyPrefsKey, 0));
}

}  // namespace Velk::Module::Shop
