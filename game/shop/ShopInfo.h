// ShopInfo: one page of the gear shop: its kind of gear and its items in display order.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/shop/ShopType.h"
#include "game/shop/module/ShopItem.h"

struct ShopInfo {
    ShopType shopType = ShopType::None;
    std::vector<engine::Ref<Velk::Module::Shop::ShopItem>> items;  // each an ExtendShopItem
};
