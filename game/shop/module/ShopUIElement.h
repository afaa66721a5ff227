// ShopUIElement: a card of a shop's view: the item's price and name and a buy button. Redrawn from
// the store on demand; a press buys and then initialises the whole shop again, which redraws
// every card.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Velk::Module::Shop {

class ShopItem;

class ShopUIElement : public engine::Component {
protected:
    engine::Ref<ShopItem> item;          // none until bound
    engine::Ref<engine::Text> costText;  // may be absent
    engine::Ref<engine::Text> nameText;  // may be absent
    engine::Ref<engine::Button> buyButton;

public:
    engine::Event<> OnUpdateData;  // at the end of every redraw of the card

    // Binds the card to `item_` and its button to this card's buy action, replacing the earlier
    // binding: however often the shop is initialised, one press acts once.
    void Init(ShopItem* item_);
    // Price and name; the button is interactable exactly while the stored money covers the price.
    virtual void UpdateData();
    virtual void OnBuyButtonClick();
    static void SetText(engine::Text* t, const std::string& s);
    ShopItem* GetShopItem() const { return item.get(); }

    // The card's labels and button, as the scene's author wires them.
    void Author(engine::Text* cost, engine::Text* name, engine::Button* buy) {
        costText = cost;
        nameText = name;
        buyButton = buy;
    }
    engine::Button* GetBuyButton() const { return buyButton.get(); }

private:
    engine::Ref<engine::Button> boundButton_;
    engine::EventToken buyToken_ = 0;
};

}  // namespace Velk::Module::Shop
