// ShopUI: a shop's list view — a fixed set of cards bound, in order, to the shop's items. Cards
// beyond the item count keep what they had and are neither bound nor redrawn.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Velk::Module::Shop {

class ShopUIElement;

class ShopUI : public engine::Component {
public:
    std::vector<engine::Ref<ShopUIElement>> elements;  // in item order

    void Init() { SetData(); }
    // Binds card i to the shop's item i and redraws every card that has an item.
    virtual void SetData();
    void UpdateData();
};

}  // namespace Velk::Module::Shop
