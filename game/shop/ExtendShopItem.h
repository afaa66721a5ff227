// ExtendShopItem: a gear item of a gear shop page. Its bought flag is kept per page
// ("ShopItem" + index + kind, e.g. ShopItem1Rods), apart from the profile's own gear flags; a
// page's starter item counts as bought until a flag is stored for it. A bought item can be chosen
// for fishing: its index becomes the profile's selected rod, line or hook.
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/shop/ShopType.h"
#include "game/shop/module/ShopItem.h"

class ExtendShopItem : public Velk::Module::Shop::ShopItem {
public:
    ShopType parentShopType = ShopType::None;  // set when its page is loaded
    bool isBoughtAtStart = false;              // the page's free starter item
    std::shared_ptr<engine::Sprite> itemSprite;
    std::string description;

    bool isBought() override;
    void setIsBought(bool value) override;
    void Init(ShopType parentShopType_, int selfId_);
    // Rods, lines and hooks become the profile's choice (saved with the profile's next save);
    // other kinds do nothing.
    void Choose();
    // This item is the profile's choice of its kind; always false for other kinds.
    bool GetIsChoosed();

protected:
    std::string BoughtKey() const override;
};
