/*
 * Runs the basic shop module through its views: a card list, a horizontal list that sizes its
 * container, a browser that shows one item at a time, and an activator that reacts to a card's
 * item. A test calls Build and then Init, which binds items to cards by position and picks up the
 * bought flags kept in Prefs. A press then travels from a view's button to its item, takes the
 * price from the profile and refreshes what is shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/MenuFixture.h"
#include "game/shop/ExtedShopUI.h"
#include "game/shop/module/ObjectActivator.h"
#include "game/shop/module/Shop.h"
#include "game/shop/module/ShopItem.h"
#include "game/shop/module/ShopUI.h"
#include "game/shop/module/ShopUIElement.h"
#include "game/shop/module/SingleItemShopVisualize.h"

namespace {

namespace M = Velk::Module::Shop;

// A module shop with three items (prices 100, 250, 400), a money label and a list view of five
// cards, each with a price, a name and a button, and a live profile holding `money`.
class ShopModuleTest : public menutest::MenuTest {
protected:
    // There are more cards than items by default, so two cards have nothing to bind; horizontal
    // swaps in the list view that sizes its container.
    void Build(int money, int cards = 5, std::vector<int> prices = {100, 250, 400}, bool horizontal = false) {
        // Some tests call Build several times, and the pointers of an earlier round belong to a
        // scene that has been torn down.
        elements.clear();
        profile = Profile({{}});
        profile->setGold(money);
        root = engine::GameObject::Create("ShopRoot");
        shop = root->AddComponent<M::Shop>();
        moneyLabel = Label("Money", root);
        shop->setMoneyText(moneyLabel);
        for (std::size_t i = 0; i < prices.size(); ++i) {
            auto* item = engine::GameObject::Create("Item" + std::to_string(i), root)->AddComponent<M::ShopItem>();
            item->Author(prices[i], "Item " + std::to_string(i));
            shop->items.emplace_back(item);
        }
        engine::GameObject* list = engine::GameObject::Create("List", root);
        container = list->AddComponent<engine::RectTransform>();
        // Width 5 is a value the horizontal list must overwrite, and 200 a height it must leave as
        // it is.
        container->setSizeDelta({5.f, 200.f});
        if (horizontal) {
            auto* h = root->AddComponent<ExtedShopUI>();
            h->containerTransform = container;
            ui = h;
        } else {
            ui = root->AddComponent<M::ShopUI>();
        }
        shop->shopUI = ui;
        for (int c = 0; c < cards; ++c) {
            engine::GameObject* card = engine::GameObject::Create("Card" + std::to_string(c), list);
            auto* e = card->AddComponent<M::ShopUIElement>();
            e->Author(Label("Cost", card), Label("Name", card), Press("Buy", card));
            ui->elements.emplace_back(e);
            elements.push_back(e);
        }
    }
    // Finds a direct child of the card by name. The ? for a missing child differs from the empty
    // text of an unbound card, so the two cannot be confused.
    std::string Text(int card, const char* child) const {
        auto* go = elements[static_cast<std::size_t>(card)]->gameObject();
        for (int i = 0; i < go->transform()->childCount(); ++i) {
            engine::GameObject* c = go->transform()->GetChild(i)->gameObject();
            if (c->name() == child) return c->GetComponent<engine::Text>()->text();
        }
        return "?";
    }

    PlayerData* profile = nullptr;
    engine::GameObject* root = nullptr;
    M::Shop* shop = nullptr;
    M::ShopUI* ui = nullptr;
    engine::Text* moneyLabel = nullptr;
    engine::RectTransform* container = nullptr;
    std::vector<M::ShopUIElement*> elements;
};

TEST_F(ShopModuleTest, BuyingNeedsTheWholePriceChargesOnceAndRemembersByPosition) {
    const struct {
        int money;
        bool bought;
        int left;
    } cases[] = {{250, true, 0}, {249, false, 249}, {1000, true, 750}};
    for (const auto& c : cases) {
        SetUp();
        Build(c.money);
        EXPECT_EQ(M::Shop::instance(), shop);
        shop->Init();
        EXPECT_EQ(moneyLabel->text(), std::to_string(c.money));
        M::ShopItem* item = shop->GetItemById(1);
        EXPECT_FALSE(item->isBought()) << "a fresh store owns nothing";
        item->Buy();
        // Bought twice on purpose: with 1000 gold a second charge would leave 500 instead of 750.
        item->Buy();
        EXPECT_EQ(item->isBought(), c.bought) << c.money;
        // The default of -1 tells a key that was not written from one holding 0, so a refused
        // purchase must leave no flag behind.
        EXPECT_EQ(engine::Prefs::GetInt("ShopItem1", -1), c.bought ? 1 : -1);
        EXPECT_EQ(profile->gold(), c.left) << "charged once";
        EXPECT_EQ(profile->spendedGoldForAchievement, c.money - c.left);
        EXPECT_EQ(moneyLabel->text(), std::to_string(c.left));
        TearDown();
    }
    SetUp();
    // The key is the position: the flag stays with the place, not the item that was there.
    Build(1000);
    shop->Init();
    shop->GetItemById(0)->Buy();
    std::swap(shop->items[0], shop->items[2]);
    // Init applies the flags again by position: place 0 stays bought and now holds Item 2, while
    // Item 0, which was paid for, moves to place 2 and counts as not bought.
    shop->Init();
    EXPECT_TRUE(shop->GetItemById(0)->isBought());
    EXPECT_EQ(shop->GetItemById(0)->GetName(), "Item 2");
    EXPECT_FALSE(shop->GetItemById(2)->isBought());
}

TEST_F(ShopModuleTest, CardsBindToTheItemsAndAPressActsOnceHoweverOftenTheShopIsInitialised) {
    Build(260);
    // Repeated binding must replace the click listener, not add one; otherwise a single press
    // would run the purchase once per Init.
    for (int i = 0; i < 6; ++i) shop->Init();
    EXPECT_EQ(Text(1, "Cost"), "250");
    EXPECT_EQ(Text(1, "Name"), "Item 1");
    EXPECT_EQ(elements[3]->GetShopItem(), nullptr) << "cards past the items stay unbound";
    EXPECT_EQ(Text(3, "Cost"), "");
    // Interactable exactly while the money covers the price.
    EXPECT_TRUE(elements[1]->GetBuyButton()->interactable());
    // 260 gold covers 250 but not 400; after the purchase the remaining 260 - 250 = 10 no longer
    // covers 250, which also disables the bought card.
    EXPECT_FALSE(elements[2]->GetBuyButton()->interactable());
    EXPECT_EQ(elements[0]->GetBuyButton()->onClick.listenerCount(), 1);
    elements[1]->GetBuyButton()->onClick.Invoke();
    EXPECT_EQ(profile->gold(), 10);
    EXPECT_TRUE(shop->GetItemById(1)->isBought());
    EXPECT_FALSE(elements[1]->GetBuyButton()->interactable()) << "redrawn after the purchase";
    EXPECT_EQ(moneyLabel->text(), "10");
}

TEST_F(ShopModuleTest, TheHorizontalListIsSizedForItsItemsAndHidesTheRest) {
    const struct {
        std::vector<int> prices;
        float width;
    } cases[] = {{{100, 250, 400}, 1070.f}, {{100}, 350.f}};
    // The widths fit 360 per item less 10: 3 * 360 - 10 = 1070 and 360 - 10 = 350.
    for (const auto& c : cases) {
        SetUp();
        Build(0, 5, c.prices, true);
        shop->Init();
        EXPECT_FLOAT_EQ(container->sizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(container->sizeDelta().y, 200.f);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(elements[static_cast<std::size_t>(i)]->gameObject()->activeSelf(),
                      i < static_cast<int>(c.prices.size()))
                << i;
        TearDown();
    }
}

TEST_F(ShopModuleTest, TheBrowserWrapsAndShowsOnlyTheCurrentItemsObject) {
    // No list cards here: the browser is the view under test, with its own cost label, arrows and
    // buy button.
    Build(1000, 0);
    engine::GameObject* card = engine::GameObject::Create("Browser", root);
    engine::Button* next = Press("Next", card);
    engine::Button* prev = Press("Prev", card);
    engine::Button* buy = Press("Buy", card);
    auto* browser = card->AddComponent<M::SingleItemShopVisualize>();
    browser->Author(Label("Cost", card), nullptr, buy);
    browser->AuthorArrows(next, prev);
    shop->Init();
    Frames();
    const auto shown = [&] {
        std::vector<bool> out;
        for (const auto& item : shop->items) out.push_back(item->gameObject()->activeSelf());
        return out;
    };
    prev->onClick.Invoke();
    EXPECT_EQ(browser->GetCurrentItemId(), 2) << "back from the first is the last";
    EXPECT_EQ(shown(), std::vector<bool>({false, false, true}));
    next->onClick.Invoke();
    EXPECT_EQ(browser->GetCurrentItemId(), 0) << "on from the last is the first";
    EXPECT_EQ(shown(), std::vector<bool>({true, false, false}));
    EXPECT_TRUE(buy->gameObject()->activeSelf());
    buy->onClick.Invoke();
    EXPECT_EQ(profile->gold(), 900);
    // The purchase re-initialises the shop; the browser's own redraw hides the bought item's button.
    browser->UpdateData();
    EXPECT_FALSE(buy->gameObject()->activeSelf());
}

TEST_F(ShopModuleTest, AnActivatorShowsItsObjectsWhileTheCardsItemIsBought) {
    Build(1000);
    engine::GameObject* badge = engine::GameObject::Create("Owned", elements[0]->gameObject());
    // The activator sits on the card, the badge's parent, because the badge itself is what gets
    // switched off.
    auto* activator = badge->transform()->parent()->gameObject()->AddComponent<M::ObjectActivator>();
    activator->Author(elements[0], {badge});
    shop->Init();
    EXPECT_FALSE(badge->activeSelf());
    elements[0]->GetBuyButton()->onClick.Invoke();
    // No frame runs between the press and this check, so the badge must appear as part of the
    // purchase itself.
    EXPECT_TRUE(badge->activeSelf());
}

}  // namespace
