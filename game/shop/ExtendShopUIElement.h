// ExtendShopUIElement: a gear card: picture, name, description, and one button that buys the
// item, or chooses it once bought (price shown until then, the choose caption after). The button
// takes the shop's "can choose" colour while the item is bought and not chosen. Like every card,
// the button is interactable only while the money covers the price, also for choosing.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shop/module/ShopUIElement.h"

class ExtendShopItem;

class ExtendShopUIElement : public Velk::Module::Shop::ShopUIElement {
public:
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Text> chooseText;  // shown for a bought item
    engine::Ref<engine::Text> description;

    void UpdateData() override;
    // Bought: choose it; else buy it. Then the whole shop is initialised again.
    void OnBuyButtonClick() override;

private:
    engine::Ref<ExtendShopItem> exItem;
};
