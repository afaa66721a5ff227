// Shop: the menu's gear shop screen. It browses one page of gear (rods, lines or hooks; bobbers,
// reels and baits are closed pages) one item at a time: the item's 3D model, name, level, price
// and the catch chances it gives (the statistics table on the same object), and one button that
// buys the item, chooses it for fishing, or shows that it is chosen. Its page data come from the
// menu controller's page set-up (MenuController::SetShop); purchases and choices go into the
// profile's gear lists and are saved with it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/FishData.h"

class PlayerData;
class TableStatistic;

class Shop : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> shopObjects;  // the page's models; none on a closed page
    std::vector<bool> objectsBought;
    std::vector<int> costs;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::Button> leftButton;
    engine::Ref<engine::Button> rightButton;
    engine::Ref<engine::Text> costText;  // price, "shop.choose", "shop.choosed" or "Closed"
    engine::Ref<engine::Text> goldText;
    engine::Ref<engine::GameObject> coinInBuyButton;

    engine::Ref<PlayerData> Data;
    int selectedItemId = -1;  // the page's item chosen for fishing
    std::string productName;  // "Rods", "Lines", ...
    engine::Ref<engine::Text> param1Text;
    std::vector<std::string> params1;  // level per item
    engine::Ref<engine::GameObject> LockItem;
    engine::Ref<engine::GameObject> Statistic;
    bool isLockItems = false;

    FishData::ChanceTable chances;  // row: item, column: fish
    engine::Ref<engine::Text> itemNameText;
    std::vector<std::string> names;
    // Optional: the item's own line on the card, one per item.
    engine::Ref<engine::Text> descriptionText;
    std::vector<std::string> descriptions;
    // Optional: shown with an item not bought whose price the money does not cover, so the
    // locked buy button says why.
    engine::Ref<engine::GameObject> shortOfMoney;

    void Awake() override;
    void OnEnable() override { SetShop(); }

    // The activation refresh: back to the first item of the page (or the closed page's look).
    void SetShop();
    // Arrows bound the other way round: the left one steps to the next item, the right one back.
    void MoveToLeft();
    void MoveToRight();
    // -1: previous item, 1: next; stops at both ends.
    void OnArrowButtonDown(int i);
    // Bought: choose it; else buy it (the button is only interactable when the money covers it).
    void OnBuyButtonClick();
    // Leaving the screen: the shown model goes.
    void OnHomeButtonClick();

    int currentItem() const { return curItem; }

private:
    int curItem = 0;

    engine::Ref<TableStatistic> statictic;

    engine::Ref<engine::GameObject> buyButtonGO;

    void UpdateGoldText();
    void GetCurrentItemInfo();
    void CloseItemActive(bool isActive);
    void SetChances();
    void BuyButtonCheck();
    void SaveToData();
    void SaveBought();
    void SelectItem();
    void ShowModel(int index, bool on);
};
