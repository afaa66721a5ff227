/*
 * Keeps the money in the preferences instead of a member: money() reads the key on each call, and
 * setMoney stores, saves and shows a value. Writing the stored amount back is therefore how Init
 * and UpdateMoney refresh the label.
 */
#include "game/shop/module/Shop.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "game/core/CheckedSum.h"
#include "game/core/StaticInstance.h"
#include "game/shop/module/ShopItem.h"
#include "game/shop/module/ShopUI.h"

namespace Velk::Module::Shop {

Shop* Shop::instance() {
    return StaticInstance::FindOnce(_instance);
}

void Shop::setInstance(Shop* shop) {
    // The first shop held wins; another is accepted only while the reference is empty.
    if (_instance) {
        engine::Debug::Log("instance is already");
        return;
    }
    _instance = shop;
}

void Shop::OnDestroy() {
    StaticInstance::Forget(_instance, this);
}

int Shop::money() const {
    return engine::Prefs::GetInt(moneyPrefsKey, 0);
}

void Shop::setMoney(int value) {
    engine::Prefs::SetInt(moneyPrefsKey, value);
    engine::Prefs::Save();
    if (moneyText) moneyText->setText(std::to_string(value));
}

void Shop::Init() {
    setMoney(money());
    // An empty slot is skipped but keeps its index: in a list of item, null, item, the last one
    // gets 2.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->Init(static_cast<int>(i));
    if (shopUI) shopUI->SetData();
}

void Shop::UpdateMoney() {
    setMoney(money());
}

ShopItem* Shop::GetItemById(int id) const {
    if (id < 0 || id >= GetItemsCount()) return nullptr;
    return items[static_cast<std::size_t>(id)].get();
}

void Shop::AddMoney200000() {
    engine::Prefs::SetInt(moneyPrefsKey, CheckedSum(money(), 2000, moneyPrefsKey));
    engine::Prefs::Save();
}

}  // namespace Velk::Module::Shop
