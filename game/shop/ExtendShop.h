// ExtendShop: the shop module specialised for gear pages. A controller loads one page at a time
// (SetShop); Init then numbers the page's items, tells them their kind and redraws the view.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "game/shop/ShopType.h"
#include "game/shop/module/Shop.h"

class ExtendShop : public Velk::Module::Shop::Shop {
public:
    ShopType shopType = ShopType::None;                                    // of the page loaded
    engine::Color choosedColor = engine::Color::FromBytes(150, 162, 178);  // chosen, or not bought
    engine::Color canChooseColor = engine::Color::FromBytes(76, 196, 96);  // bought, not chosen

    // Loads a page; nothing is redrawn until Init.
    void SetShop(std::vector<engine::Ref<Velk::Module::Shop::ShopItem>> items_, ShopType type);
    void Init() override;

private:
    // A development aid with no caller: 2000 more money.
    void AddMoney200000();
};
