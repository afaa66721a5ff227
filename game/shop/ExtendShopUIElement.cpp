/*
 * Draws one gear card from its item and turns a press into a purchase or a choice.
 */
#include "game/shop/ExtendShopUIElement.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "game/shop/ExtendShop.h"
#include "game/shop/ExtendShopItem.h"
#include "game/ui/LangLabel.h"

void ExtendShopUIElement::UpdateData() {
    ShopUIElement::UpdateData();
    // A slot that is empty or holds a plain ShopItem gives null here, and the card keeps just what
    // the base class drew.
    exItem = dynamic_cast<ExtendShopItem*>(item.get());
    ExtendShopItem* it = exItem.get();
    if (!it) return;
    if (it->itemSprite && itemImage) itemImage->setSprite(it->itemSprite);
    SetText(description, it->description);
    const bool bought = it->isBought();
    if (chooseText) chooseText->gameObject()->SetActive(bought);
    if (costText) costText->gameObject()->SetActive(!bought);
    if (buyButton)
        if (auto* image = buyButton->gameObject()->GetComponent<engine::Image>()) {
            const auto* shop = dynamic_cast<ExtendShop*>(Velk::Module::Shop::Shop::instance());
            if (shop) image->setColor(bought && !it->GetIsChoosed() ? shop->canChooseColor : shop->choosedColor);
        }
    if (nameText && !it->GetName().empty()) LangLabel::SetUpper(nameText.get(), it->GetName());
}

void ExtendShopUIElement::OnBuyButtonClick() {
    if (auto* it = dynamic_cast<ExtendShopItem*>(item.get())) {
        if (it->isBought())
            it->Choose();
        else
            it->Buy();
    }
    // The whole shop is initialised again because choosing one item ends the choice of another,
    // whose card has to change colour too.
    if (auto* shop = Velk::Module::Shop::Shop::instance()) shop->Init();
}
