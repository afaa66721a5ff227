/*
 * Exercises the tabbed gear shop: a controller swaps pages of items into one shop, which binds
 * them to a fixed set of cards whose buy buttons do both the buying and the choosing. Bought flags
 * live in Prefs under a key made of position and page name, while gold and selected ids live in
 * the profile. Cards and Item(i) follow the loaded page, so the same index means a different item
 * after a tab press. Build comes first in each test and ends with the rods page loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/MenuFixture.h"
#include "engine/prefs/Prefs.h"
#include "game/shop/ExtendShop.h"
#include "game/shop/ExtendShopItem.h"
#include "game/shop/ExtendShopUIElement.h"
#include "game/shop/ShopController.h"
#include "game/shop/module/ShopUI.h"

namespace {

// A gear shop of three pages (rods 0/600/950, lines 0/600, hooks 800 with no starter) behind six
// tabs, a card per item of the longest page, and a live profile.
class GearShopTest : public menutest::MenuTest {
protected:
    void Build(int money) {
        profile = Profile({{}});
        profile->setGold(money);
        root = engine::GameObject::Create("GearShop");
        // Inactive until everything is wired: the activation at the end loads a page from the
        // controller's infos, so those, the cards and the tabs must exist by then.
        root->SetActive(false);
        panel = engine::GameObject::Create("Panel", root);
        soon = engine::GameObject::Create("ComingSoon", root);
        shop = panel->AddComponent<ExtendShop>();
        auto* ui = panel->AddComponent<Velk::Module::Shop::ShopUI>();
        shop->shopUI = ui;
        controller = root->AddComponent<ShopController>();
        controller->shop = shop;
        controller->commingSoonGO = soon;
        controller->shopPanelGO = panel;
        const struct {
            ShopType type;
            std::vector<int> prices;
            bool starter;
        } pages[] = {{ShopType::Rods, {0, 600, 950}, true},
                     {ShopType::FishingLines, {0, 600}, true},
                     {ShopType::Hooks, {800}, false}};
        // The order of the pages is the order of the tabs: tab 0 is rods, 1 lines and 2 hooks,
        // which is why the tests press tab 2 for hooks.
        for (const auto& p : pages) {
            ShopInfo info;
            info.shopType = p.type;
            for (std::size_t i = 0; i < p.prices.size(); ++i) {
                auto* item = engine::GameObject::Create(ShopTypeName(p.type) + std::to_string(i), root)
                                 ->AddComponent<ExtendShopItem>();
                item->Author(p.prices[i], "gear " + std::to_string(i));
                item->isBoughtAtStart = p.starter && i == 0;
                info.items.emplace_back(item);
            }
            controller->infos.push_back(info);
        }
        for (int c = 0; c < 3; ++c) {
            engine::GameObject* card = engine::GameObject::Create("Card" + std::to_string(c), panel);
            auto* e = card->AddComponent<ExtendShopUIElement>();
            e->Author(Label("Cost", card), Label("Name", card), Press("Buy", card));
            e->chooseText = Label("Choose", card);
            ui->elements.emplace_back(e);
            cards.push_back(e);
        }
        for (int t = 0; t < 6; ++t) controller->shopItemButtons.emplace_back(Press("Tab" + std::to_string(t), root));
        root->SetActive(true);  // loads the first page
    }
    void Tap(int card) { cards[static_cast<std::size_t>(card)]->GetBuyButton()->onClick.Invoke(); }
    // Looks up an index on the loaded page; the cast gives null if the item is not an
    // ExtendShopItem.
    ExtendShopItem* Item(int i) const { return dynamic_cast<ExtendShopItem*>(shop->GetItemById(i)); }
    engine::Color ButtonColour(int card) const {
        return cards[static_cast<std::size_t>(card)]->GetBuyButton()->GetComponent<engine::Image>()->color();
    }

    PlayerData* profile = nullptr;
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* soon = nullptr;
    ExtendShop* shop = nullptr;
    ShopController* controller = nullptr;
    std::vector<ExtendShopUIElement*> cards;
};

TEST_F(GearShopTest, StarterItemsCountAsBoughtOnlyOnTheirOwnPage) {
    Build(0);
    EXPECT_EQ(shop->shopType, ShopType::Rods);
    EXPECT_TRUE(Item(0)->isBought());
    EXPECT_FALSE(Item(1)->isBought());
    controller->OnShopItemButtonClick(2);
    EXPECT_EQ(shop->shopType, ShopType::Hooks);
    EXPECT_FALSE(Item(0)->isBought()) << "the hooks page has no starter";
    EXPECT_FALSE(engine::Prefs::HasKey("ShopItem0Rods")) << "a starter's flag is never written";
}

TEST_F(GearShopTest, OnePressBuysTheNextChoosesAndThePagesKeepTheirFlagsApart) {
    Build(600);
    const engine::Color canChoose = shop->canChooseColor, chosen = shop->choosedColor;
    EXPECT_EQ(ButtonColour(0), chosen) << "rod 0 is the profile's choice";
    Tap(1);
    // Position and page name form the key, so buying rod 1 cannot mark hook 1 as bought; the next
    // two checks rule out the other page's key and one without a page name.
    EXPECT_EQ(engine::Prefs::GetInt("ShopItem1Rods", -1), 1);
    EXPECT_FALSE(engine::Prefs::HasKey("ShopItem1Hooks"));
    EXPECT_FALSE(engine::Prefs::HasKey("ShopItem1"));
    EXPECT_EQ(profile->gold(), 0);
    EXPECT_EQ(profile->selectedRodId, 0) << "buying does not choose";
    EXPECT_EQ(ButtonColour(1), canChoose);
    EXPECT_TRUE(cards[1]->chooseText->gameObject()->activeSelf());
    // The money no longer covers its price: a bought rod cannot be chosen until it does.
    EXPECT_FALSE(cards[1]->GetBuyButton()->interactable());
    profile->setGold(600);
    // Init after the balance change redraws the cards, so that card 1 is judged by 600 gold
    // against its price of 600.
    shop->Init();
    Tap(1);
    EXPECT_EQ(profile->selectedRodId, 1);
    EXPECT_EQ(profile->gold(), 600) << "choosing is free";
    EXPECT_EQ(ButtonColour(1), chosen);
    EXPECT_EQ(ButtonColour(0), canChoose);

    // A hook chosen leaves the rod and the line alone.
    profile->setGold(800);
    controller->OnShopItemButtonClick(2);
    // The first tap pays 800 for hook 0 and writes its flag; the second falls on a card that is
    // already bought.
    Tap(0);
    Tap(0);
    EXPECT_EQ(profile->selectedHookId, 0);
    EXPECT_EQ(engine::Prefs::GetInt("ShopItem0Hooks", -1), 1);
    EXPECT_EQ(profile->selectedRodId, 1);
    EXPECT_EQ(profile->selectedLineId, 0);
}

TEST_F(GearShopTest, TabsPastTheConfiguredPagesShowComingSoon) {
    Build(0);
    // Three pages are configured, so tabs 0 to 2 load one and 3 to 5 switch to the coming-soon
    // panel; in both cases just the pressed tab's button is disabled.
    for (int tab = 0; tab < 6; ++tab) {
        controller->OnShopItemButtonClick(tab);
        const bool soonShown = tab >= 3;
        EXPECT_EQ(controller->curShopState, soonShown ? ShopState::ComingSoon : ShopState::Normal) << tab;
        EXPECT_EQ(soon->activeSelf(), soonShown) << tab;
        EXPECT_EQ(panel->activeSelf(), !soonShown) << tab;
        for (int b = 0; b < 6; ++b)
            EXPECT_EQ(controller->shopItemButtons[static_cast<std::size_t>(b)]->interactable(), b != tab);
    }
    EXPECT_EQ(shop->shopType, ShopType::Hooks) << "the last page stays loaded behind the panel";
}

TEST_F(GearShopTest, OnlyRodsLinesAndHooksCanBeChosen) {
    Build(0);
    for (ShopType t : {ShopType::Bobbers, ShopType::Reels, ShopType::Baits, ShopType::None}) {
        // Rebinds the same item to a type that cannot be chosen, so that Choose must pass without
        // effect.
        Item(0)->Init(t, 0);
        Item(0)->Choose();
        EXPECT_FALSE(Item(0)->GetIsChoosed()) << ShopTypeName(t);
    }
    EXPECT_EQ(profile->selectedRodId, 0);
    // The item is at position 0, so a stored bobber choice would turn this 1 into 0.
    EXPECT_EQ(profile->selectedBobberId, 1);
}

}  // namespace
