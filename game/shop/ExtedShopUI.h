// ExtedShopUI: the gear shop's horizontal card list. Besides binding the cards it sizes the
// scrolling container to the page's item count and shows only as many cards.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/shop/module/ShopUI.h"

class ExtedShopUI : public Velk::Module::Shop::ShopUI {
public:
    engine::Ref<engine::RectTransform> containerTransform;  // the cards are its children, in order
    float elemWidth = 350.f;
    float spacing = 10.f;

    void SetData() override;
};
