/*
 * Drives a screen that shows one item at a time, with curItem as the shared index into the
 * parallel lists of models, prices, names and bought flags. SetShop puts an open page back to item
 * 0 and the arrows move the index; both then redraw through GetCurrentItemInfo. The buy button
 * leads to SelectItem or SaveToData, which change the profile, save it and redraw.
 */
#include "game/shop/Shop.h"

#include "engine/core/Debug.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PlayerData.h"
#include "game/tournament/TableStatistic.h"
#include "game/ui/LangLabel.h"

namespace {

constexpr int kChanceColumns = 10;  // the table's rows: the first ten species

}  // namespace

void Shop::Awake() {
    statictic = gameObject()->GetComponent<TableStatistic>();
    if (buyButton) buyButtonGO = buyButton->gameObject();
}

// The range check lets callers pass curItem even on a closed page, whose model list is empty.
void Shop::ShowModel(int index, bool on) {
    if (index >= 0 && index < static_cast<int>(shopObjects.size()) && shopObjects[static_cast<std::size_t>(index)])
        shopObjects[static_cast<std::size_t>(index)]->SetActive(on);
}

void Shop::SetShop() {
    // Awake finds the object only if buyButton was already set, so a button wired later is picked
    // up here.
    if (!buyButtonGO && buyButton) buyButtonGO = buyButton->gameObject();
    if (isLockItems) {
        UpdateGoldText();
        if (leftButton) leftButton->setInteractable(false);
        if (rightButton) rightButton->setInteractable(false);
        if (coinInBuyButton) coinInBuyButton->SetActive(false);
        LangLabel::Set(costText.get(), "shop.closed");
        if (buyButton) buyButton->setInteractable(false);
        if (buyButtonGO) buyButtonGO->SetActive(false);
        if (itemNameText) itemNameText->setText("");
        if (descriptionText) descriptionText->setText("");
        if (shortOfMoney) shortOfMoney->SetActive(false);
    } else {
        // The old model has to go before the index is reset, or two models would stand on show.
        // Item 0 is shown again just below, so it needs no hiding.
        if (curItem != 0) ShowModel(curItem, false);
        curItem = 0;
        UpdateGoldText();
        GetCurrentItemInfo();
        if (leftButton) leftButton->setInteractable(false);
        if (rightButton) rightButton->setInteractable(true);
    }
    CloseItemActive(isLockItems);
}

// The lock panel and the statistics table swap places: exactly one of the two is asked to show.
void Shop::CloseItemActive(bool isActive) {
    if (LockItem) LockItem->SetActive(isActive);
    if (Statistic) Statistic->SetActive(!isActive);
}

void Shop::UpdateGoldText() {
    // A profile wired into Data comes first and the live instance is the fallback; the other
    // methods here choose the same way.
    PlayerData* p = Data ? Data.get() : PlayerData::instance.get();
    if (goldText && p) goldText->setText(std::to_string(p->gold()));
}

void Shop::SetChances() {
    // The row starts at zero for every column, so a cell missing from the table shows as 0 instead
    // of keeping the previous item's chance.
    std::vector<float> row(kChanceColumns, 0.f);
    for (int c = 0; c < kChanceColumns; ++c)
        if (chances.Contains(curItem, c)) row[static_cast<std::size_t>(c)] = chances(curItem, c);
    if (statictic) statictic->SetChances(row);
}

void Shop::GetCurrentItemInfo() {
    const auto at = static_cast<std::size_t>(curItem);
    // Only switches a model on; whoever changes curItem must hide the old one first.
    ShowModel(curItem, true);
    SetChances();
    if (coinInBuyButton) coinInBuyButton->SetActive(true);
    if (costText && at < costs.size()) costText->setText(std::to_string(costs[at]));
    if (param1Text && at < params1.size())
        LangLabel::Set(param1Text.get(), "shop.level", {Lang::Raw("level", params1[at])});
    if (itemNameText && at < names.size()) LangLabel::Set(itemNameText.get(), names[at]);
    // An item without a description blanks the line, so the text of the item shown before does not
    // stay.
    if (descriptionText) LangLabel::Set(descriptionText.get(), at < descriptions.size() ? descriptions[at] : "");
    if (shortOfMoney) shortOfMoney->SetActive(false);
    const bool bought = at < objectsBought.size() && objectsBought[at];
    // The price and coin set above stand for an item not yet bought; the two other branches
    // overwrite them. With selectedItemId at -1 no item counts as chosen, so each bought one
    // offers the choose caption.
    if (!bought) {
        BuyButtonCheck();
    } else if (curItem != selectedItemId) {
        if (buyButtonGO) buyButtonGO->SetActive(true);
        if (buyButton) buyButton->setInteractable(true);
        LangLabel::Set(costText.get(), "shop.choose");
        if (coinInBuyButton) coinInBuyButton->SetActive(false);
    } else {
        if (buyButtonGO) buyButtonGO->SetActive(false);
        if (buyButton) buyButton->setInteractable(false);
        LangLabel::Set(costText.get(), "shop.choosed");
        if (coinInBuyButton) coinInBuyButton->SetActive(false);
    }
}

void Shop::BuyButtonCheck() {
    PlayerData* p = Data ? Data.get() : PlayerData::instance.get();
    const auto at = static_cast<std::size_t>(curItem);
    const int price = at < costs.size() ? costs[at] : 0;
    // Money equal to the price is enough: 500 gold buys an item costing 500, 499 does not. Without
    // a profile nothing is affordable.
    const bool affordable = p && p->gold() >= price;
    if (buyButtonGO) buyButtonGO->SetActive(true);
    if (buyButton) buyButton->setInteractable(affordable);
    if (shortOfMoney) shortOfMoney->SetActive(!affordable);
}

void Shop::MoveToLeft() {
    if (gameObject()->activeInHierarchy()) OnArrowButtonDown(1);
}

void Shop::MoveToRight() {
    if (gameObject()->activeInHierarchy()) OnArrowButtonDown(-1);
}

void Shop::OnArrowButtonDown(int i) {
    // Hidden before the index moves. At either end the index stays put and GetCurrentItemInfo
    // shows the same model again.
    ShowModel(curItem, false);
    const int count = static_cast<int>(shopObjects.size());
    if (i == -1) {
        if (curItem > 0) {
            --curItem;
            if (curItem == 0 && leftButton) leftButton->setInteractable(false);
            if (rightButton) rightButton->setInteractable(true);
        }
    } else if (i == 1) {
        // With 5 models, a step from 3 reaches 4, the last index, and disables the right button;
        // another step leaves 4. An empty list gives a limit of -1, so nothing moves.
        if (curItem < count - 1) {
            ++curItem;
            if (curItem == count - 1 && rightButton) rightButton->setInteractable(false);
            if (leftButton) leftButton->setInteractable(true);
        }
    } else {
        engine::Debug::Log("arrowTurnEror");
    }
    GetCurrentItemInfo();
}

void Shop::OnBuyButtonClick() {
    // A closed page has nothing to sell (its button is hidden as well).
    if (isLockItems) return;
    const auto at = static_cast<std::size_t>(curItem);
    if (at < objectsBought.size() && objectsBought[at]) {
        SelectItem();
        return;
    }
    SaveToData();
}

void Shop::SelectItem() {
    PlayerData* p = Data ? Data.get() : PlayerData::instance.get();
    if (!p) return;
    // The spelling must match exactly, and "Lines" here differs from the "FishingLines" that
    // ShopTypeName returns.
    if (productName == "Rods")
        p->selectedRodId = curItem;
    else if (productName == "Bobbers")
        p->selectedBobberId = curItem;
    else if (productName == "Lines")
        p->selectedLineId = curItem;
    else if (productName == "Hooks")
        p->selectedHookId = curItem;
    // Set before the redraw, which compares it with curItem to hide the button of the chosen item.
    selectedItemId = curItem;
    p->SaveData();
    GetCurrentItemInfo();
}

void Shop::SaveToData() {
    PlayerData* p = Data ? Data.get() : PlayerData::instance.get();
    const auto at = static_cast<std::size_t>(curItem);
    if (!p || at >= costs.size()) return;
    // The button is only interactable when the money covers the price; a press that reaches it
    // anyway (a stale button) must not leave the player in debt.
    if (p->gold() < costs[at]) return;
    // The price and the bought flag reach the disk together, or the player pays for nothing.
    engine::Prefs::Batch batch;
    p->AddGold(-costs[at]);
    // Must come before SaveData, so that the flag is in the profile's list when it is saved.
    // Buying does not choose the item: the redraw turns the same button into the choose button,
    // and a second press selects it.
    SaveBought();
    p->SaveData();
    GetCurrentItemInfo();
    UpdateGoldText();
}

void Shop::SaveBought() {
    PlayerData* p = Data ? Data.get() : PlayerData::instance.get();
    const auto at = static_cast<std::size_t>(curItem);
    // The flag lives twice: this copy drives the screen, the one in the profile's gear list is
    // what gets saved. Both have to change together.
    if (at < objectsBought.size()) objectsBought[at] = true;
    if (!p) return;
    auto mark = [at](auto& list) {
        if (at < list.size()) list[at].bought = true;
    };
    if (productName == "Rods")
        mark(p->rods);
    else if (productName == "Bobbers")
        mark(p->bobbers);
    else if (productName == "Lines")
        mark(p->lines);
    else if (productName == "Hooks")
        mark(p->hooks);
}

void Shop::OnHomeButtonClick() {
    ShowModel(curItem, false);
}
