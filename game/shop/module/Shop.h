// Velk::Module::Shop::Shop: a small buy-and-choose shop, independent of the game: a list of items
// (their index is their identity), the player's money on a label and the view that draws them.
// It does nothing until asked: Init numbers the items and redraws the view. Found by the others
// through instance(), which looks for the first shop in the loaded scenes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Velk::Module::Shop {

class ShopItem;
class ShopUI;

class Shop : public engine::Component {
public:
    // Must be the profile's own money key: purchases are paid through the profile.
    std::string moneyPrefsKey = "money";

    std::vector<engine::Ref<ShopItem>> items;  // in display order
    engine::Ref<ShopUI> shopUI;

    // The held shop, or the first one found in the loaded scenes once the held one is gone; null
    // when the scene has none.
    static Shop* instance();
    // Keeps a shop already held (with a log line); nothing in the game calls it.
    static void setInstance(Shop* shop);

    // The stored money (0 when absent). Setting stores it, saves the store and shows it.
    int money() const;
    void setMoney(int value);

    // Shows the money, numbers the items and lets the view rebind and redraw.
    virtual void Init();
    // Shows the stored money again (after money changed elsewhere).
    void UpdateMoney();
    ShopItem* GetItemById(int id) const;
    int GetItemsCount() const { return static_cast<int>(items.size()); }

    void setMoneyText(engine::Text* t) { moneyText = t; }

    void OnDestroy() override;

private:
    static inline engine::Ref<Shop> _instance;

    engine::Ref<engine::Text> moneyText;

    // A development aid with no caller: 2000 more money, the label left as it was.
    void AddMoney200000();
};

}  // namespace Velk::Module::Shop
