/*
 * Identifies a gear item by page kind and index, and uses that pair both for its stored bought
 * flag and for the profile's selection. Init has to run first, because the key and the choice are
 * built from the two values it sets. Setting the bought flag writes to Prefs at once, whereas
 * choosing only changes the profile in memory.
 */
#include "game/shop/ExtendShopItem.h"

#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PlayerData.h"

std::string ExtendShopItem::BoughtKey() const {
    return "ShopItem" + std::to_string(selfId) + ShopTypeName(parentShopType);
}

bool ExtendShopItem::isBought() {
    const std::string key = BoughtKey();
    // The starter item counts as bought only while its key is missing; a stored 0 overrides
    // isBoughtAtStart.
    if (!engine::Prefs::HasKey(key) && isBoughtAtStart) return true;
    return engine::Prefs::GetInt(key, 0) == 1;
}

void ExtendShopItem::setIsBought(bool value) {
    engine::Prefs::SetInt(BoughtKey(), value ? 1 : 0);
    engine::Prefs::Save();
}

void ExtendShopItem::Init(ShopType parentShopType_, int selfId_) {
    parentShopType = parentShopType_;
    selfId = selfId_;
}

void ExtendShopItem::Choose() {
    PlayerData* p = PlayerData::instance.get();
    if (!p) return;
    switch (parentShopType) {
        case ShopType::Rods:
            p->selectedRodId = selfId;
            break;
        case ShopType::FishingLines:
            p->selectedLineId = selfId;
            break;
        case ShopType::Hooks:
            p->selectedHookId = selfId;
            break;
        default:
            break;
    }
}

bool ExtendShopItem::GetIsChoosed() {
    // Other kinds leave before the lookup below, so they never start the profile.
    if (parentShopType != ShopType::Rods && parentShopType != ShopType::FishingLines &&
        parentShopType != ShopType::Hooks)
        return false;
    // The shop may be drawn before the profile has started: start it now.
    if (!PlayerData::instance)
        if (auto* profile = engine::FindObjectOfType<PlayerData>(true)) profile->StartFunc();
    const PlayerData* p = PlayerData::instance.get();
    if (!p) return false;
    switch (parentShopType) {
        case ShopType::Rods:
            return selfId == p->selectedRodId;
        case ShopType::FishingLines:
            return selfId == p->selectedLineId;
        // Only Hooks can reach this branch, because the test above returned for other kinds.
        default:
            return selfId == p->selectedHookId;
    }
}
