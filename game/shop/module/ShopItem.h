// ShopItem: one item of a shop module's list, a component of its own object (its model or card).
// Whether it is bought lives only in the store, under a key made of its position in the list, and
// is read afresh every time; buying pays through the player profile.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/shop/module/IBought.h"
#include "game/shop/module/IBuyable.h"

namespace Velk::Module::Shop {

class ShopItem : public engine::Component, public IBuyable, public IBought {
public:
    // Not already bought and the stored money covers the price: marks it bought, pays through the
    // profile and refreshes the shop's money label. Otherwise nothing, and nothing is reported.
    void Buy() override;
    // "ShopItem" + selfId is 1. Before the shop has numbered the item that is ShopItem-1.
    bool isBought() override;
    void setIsBought(bool value) override;

    void Init(int selfId_) { selfId = selfId_; }
    int GetCost() const { return cost; }
    const std::string& GetName() const { return name; }
    int GetSelfId() const { return selfId; }

    // What the scene's author gives each item.
    void Author(int price, std::string label) {
        cost = price;
        name = std::move(label);
    }

protected:
    // The stored flag's key.
    virtual std::string BoughtKey() const;

    int selfId = -1;  // index in the shop's items; -1 until the shop is initialised
    int cost = 0;
    std::string name;
};

}  // namespace Velk::Module::Shop
