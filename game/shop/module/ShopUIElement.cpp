/*
 * Keeps a shop card in step with its item: Init binds item and button, UpdateData redraws from the
 * stored money, and a press buys, then initialises the shop again.
 */
#include "game/shop/module/ShopUIElement.h"

#include "engine/prefs/Prefs.h"
#include "game/shop/module/Shop.h"
#include "game/shop/module/ShopItem.h"
#include "game/ui/LangLabel.h"

namespace Velk::Module::Shop {

void ShopUIElement::Init(ShopItem* item_) {
    item = item_;
    // The listener comes off the button it was added to, which may differ from buyButton if Author
    // has since wired another.
    if (boundButton_ && buyToken_) boundButton_->onClick.RemoveListener(buyToken_);
    boundButton_ = buyButton;
    buyToken_ = buyButton ? buyButton->onClick.AddListener([this] { OnBuyButtonClick(); }) : 0;
}

void ShopUIElement::SetText(engine::Text* t, const std::string& s) {
    LangLabel::Set(t, s);
}

void ShopUIElement::UpdateData() {
    ShopItem* it = item.get();
    if (!it) return;
    SetText(costText, std::to_string(it->GetCost()));
    SetText(nameText, it->GetName());
    Shop* shop = Shop::instance();
    // Without a shop the balance is read under "money".
    const int money = engine::Prefs::GetInt(shop ? shop->moneyPrefsKey : std::string("money"), 0);
    if (buyButton) buyButton->setInteractable(money >= it->GetCost());
    OnUpdateData.Invoke();
}

void ShopUIElement::OnBuyButtonClick() {
    if (ShopItem* it = item.get()) it->Buy();
    if (Shop* shop = Shop::instance()) shop->Init();
}

}  // namespace Velk::Module::Shop
