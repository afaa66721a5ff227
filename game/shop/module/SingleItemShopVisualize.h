// SingleItemShopVisualize: a one-item-at-a-time browser over a shop's items, with next and
// previous buttons that wrap at both ends. It shows the current item's own object and hides the
// others', and hides the buy button once the item is bought.
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/shop/module/ShopUIElement.h"

namespace Velk::Module::Shop {

class SingleItemShopVisualize : public ShopUIElement {
private:
    engine::Ref<engine::Button> nextItemButton;
    engine::Ref<engine::Button> prevItemButton;
    int curItemId = 0;

public:
    void Start() override;
    // Steps by `amount` (wrapping), binds the card to that item and redraws it.
    virtual void ChangeItem(int amount);
    void UpdateData() override;
    int GetCurrentItemId() const { return curItemId; }

    void AuthorArrows(engine::Button* next, engine::Button* prev) {
        nextItemButton = next;
        prevItemButton = prev;
    }
};

}  // namespace Velk::Module::Shop
