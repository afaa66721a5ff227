#include "game/shop/ExtedShopUI.h"

#include "engine/core/GameObject.h"
#include "game/shop/module/Shop.h"

void ExtedShopUI::SetData() {
    ShopUI::SetData();
    Velk::Module::Shop::Shop* shop = Velk::Module::Shop::Shop::instance();
    const int n = shop ? shop->GetItemsCount() : 0;
    engine::RectTransform* c = containerTransform.get();
    if (!c) return;
    // n cards and the n - 1 gaps between them (no gap for a single card).
    const float width = n > 0 ? elemWidth * static_cast<float>(n) + spacing * static_cast<float>(n - 1) : 0.f;
    c->setSizeDelta({width, c->sizeDelta().y});
    for (int i = 0; i < c->childCount(); ++i) c->GetChild(i)->gameObject()->SetActive(i < n);
}
