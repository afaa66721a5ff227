/*
 * Drives the gear shop screen through a real menu controller, profile and fish catalogue, then
 * reads the outcome back from its labels, buttons, models and statistics table. Each screen test
 * calls Build first with its starting gold, then Open with a page name, and from there presses
 * buttons by calling their handlers directly. Those handlers change the same profile and model
 * lists that the test inspects. A last test checks the text formatting of the table on its own,
 * without any screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ui/MenuFixture.h"
#include "game/core/FishData.h"
#include "game/shop/Shop.h"
#include "game/tournament/TableStatistic.h"
#include "game/ui/LangLabel.h"
#include "game/ui/MenuController.h"

namespace {

// The gear shop screen as the menu wires it — models for every rod, line and hook, the buy
// button with its coin, arrows, labels, the closed-page panel and a ten-row statistics table —
// beside a menu controller, the fish catalogue and a live profile.
class GearShopScreenTest : public menutest::MenuTest {
protected:
    void Build(int money) {
        // The arrow test reads this catalogue back through FishData::instance to work out the
        // chances it expects.
        engine::GameObject::Create("FishData")->AddComponent<FishData>();
        profile = Profile({{}});
        profile->setGold(money);
        engine::GameObject* menuGo = engine::GameObject::Create("Menu");
        menu = menuGo->AddComponent<MenuController>();
        const auto models = [&](const char* kind, std::size_t n) {
            std::vector<engine::Ref<engine::GameObject>> out;
            for (std::size_t i = 0; i < n; ++i)
                out.emplace_back(engine::GameObject::Create(std::string(kind) + std::to_string(i)));
            return out;
        };
        // The model counts come from the profile's own lists, so each page has one model per item:
        // 12 rods, 4 lines and 4 hooks, as the page test expects.
        menu->rodModels = models("Rod", profile->rods.size());
        menu->lineModels = models("Line", profile->lines.size());
        menu->hookModels = models("Hook", profile->hooks.size());

        screenGo = engine::GameObject::Create("Shop", menuGo);
        // Stays inactive while it is put together, so the activation in Open comes only after
        // every reference below has been assigned.
        screenGo->SetActive(false);
        table = screenGo->AddComponent<TableStatistic>();
        // Ten rows, matching the ten fish columns that the arrow test compares for each item.
        for (int r = 0; r < 10; ++r) {
            table->ChancesText.emplace_back(Label("Chance" + std::to_string(r), screenGo));
            table->WeightsText.emplace_back(Label("Weight" + std::to_string(r), screenGo));
            table->NamesText.emplace_back(Label("Name" + std::to_string(r), screenGo));
        }
        screen = screenGo->AddComponent<Shop>();
        screen->buyButton = Press("Buy", screenGo);
        screen->leftButton = Press("Left", screenGo);
        screen->rightButton = Press("Right", screenGo);
        screen->costText = Label("Cost", screenGo);
        screen->goldText = Label("Gold", screenGo);
        screen->param1Text = Label("Level", screenGo);
        screen->itemNameText = Label("ItemName", screenGo);
        screen->coinInBuyButton = engine::GameObject::Create("Coin", screenGo);
        screen->LockItem = engine::GameObject::Create("Lock", screenGo);
        screen->Statistic = engine::GameObject::Create("Statistic", screenGo);
        menu->shop = screen;
        menu->moneyTexts.emplace_back(screen->goldText);
        Frames();
    }
    // A tab press: the page set-up, then the screen shown (its activation refresh).
    void Open(const std::string& page) {
        // Hiding first makes the later SetActive(true) a real change even when the screen is
        // already open. Without it, a second Open in the same test would bring no new activation
        // and so no refresh.
        screenGo->SetActive(false);
        menu->SetShop(page);
        screenGo->SetActive(true);
    }
    // One flag per model in item order, so a test can compare the whole page at once and catch a
    // second model left showing.
    std::vector<bool> ModelsShown(const std::vector<engine::Ref<engine::GameObject>>& models) const {
        std::vector<bool> out;
        for (const auto& m : models) out.push_back(m->activeSelf());
        return out;
    }
    // Shown and live are separate states: the current choice hides the button, while an item that
    // costs too much keeps it visible but not interactable.
    bool BuyShown() const { return screen->buyButton->gameObject()->activeSelf(); }
    bool BuyLive() const { return screen->buyButton->interactable(); }

    PlayerData* profile = nullptr;
    MenuController* menu = nullptr;
    engine::GameObject* screenGo = nullptr;
    Shop* screen = nullptr;
    TableStatistic* table = nullptr;
};

TEST_F(GearShopScreenTest, PagesAreChosenByTheFirstNameTheyContain) {
    Build(0);
    // The joined names settle which match wins: RodsLines gives the 12 rods, and LinesBaits stays
    // open with 4 items although Baits alone is a closed page.
    const struct {
        const char* name;
        bool closed;
        std::size_t items;
    } cases[] = {{"Rods", false, 12},      {"Bobbers", true, 0},     {"Reels", true, 0},
                 {"Lines", false, 4},      {"Baits", true, 0},       {"Hooks", false, 4},
                 {"RodsLines", false, 12}, {"LinesBaits", false, 4}, {"", false, 4}};
    for (const auto& c : cases) {
        Open(c.name);
        EXPECT_EQ(screen->isLockItems, c.closed) << c.name;
        EXPECT_EQ(screen->shopObjects.size(), c.items) << c.name;
        EXPECT_EQ(screen->LockItem->activeSelf(), c.closed) << c.name;
        EXPECT_EQ(screen->Statistic->activeSelf(), !c.closed) << c.name;
        if (c.closed) {
            EXPECT_EQ(screen->costText->text(), "Closed");
            EXPECT_FALSE(BuyShown());
            EXPECT_FALSE(screen->leftButton->interactable());
            EXPECT_FALSE(screen->rightButton->interactable());
            EXPECT_EQ(screen->itemNameText->text(), "");
            // Calling the handlers directly bypasses the buttons' disabled state, so both must
            // cope with a page that has no items at all.
            screen->OnBuyButtonClick();
            screen->OnArrowButtonDown(1);
            EXPECT_EQ(profile->gold(), 0);
        }
    }
}

TEST_F(GearShopScreenTest, MoneyEqualToThePriceBuysThenTheSameButtonChooses) {
    // Exactly the price of rod 1, so the purchase has to accept gold equal to the price and leave
    // 600 - 600 = 0.
    Build(600);
    Open("Rods");
    EXPECT_EQ(screen->itemNameText->text(), "Fishing Rod");
    // Compares the label's language key rather than its displayed words, so the check does not
    // depend on the translation.
    EXPECT_EQ(LangLabel::KeyOf(screen->costText.get()), "shop.choosed") << "the starter rod is the choice";
    EXPECT_FALSE(BuyShown());
    screen->OnArrowButtonDown(1);
    EXPECT_EQ(ModelsShown(menu->rodModels)[1], true);
    EXPECT_EQ(ModelsShown(menu->rodModels)[0], false);
    EXPECT_EQ(screen->itemNameText->text(), "Forager MKI");
    EXPECT_EQ(screen->param1Text->text(), "Level: 1");
    EXPECT_EQ(screen->costText->text(), "600");
    EXPECT_TRUE(screen->coinInBuyButton->activeSelf());
    EXPECT_TRUE(BuyShown());
    EXPECT_TRUE(BuyLive());
    // The first press only buys: gold drops to 0 and the label changes to the choose key, while
    // selecting the rod takes a second press.
    screen->OnBuyButtonClick();
    EXPECT_EQ(profile->gold(), 0);
    EXPECT_EQ(screen->goldText->text(), "0");
    EXPECT_TRUE(profile->rods[1].bought);
    EXPECT_EQ(engine::Prefs::GetInt("rodsBought1"), 1) << "saved with the profile";
    EXPECT_EQ(LangLabel::KeyOf(screen->costText.get()), "shop.choose");
    EXPECT_FALSE(screen->coinInBuyButton->activeSelf());
    // Still live with 0 gold, because choosing an owned rod costs nothing.
    EXPECT_TRUE(BuyLive());
    screen->OnBuyButtonClick();
    EXPECT_EQ(LangLabel::KeyOf(screen->costText.get()), "shop.choosed");
    EXPECT_FALSE(BuyShown());
    EXPECT_EQ(profile->selectedRodId, 1);
    EXPECT_EQ(engine::Prefs::GetInt("selectedRodId"), 1);
    EXPECT_EQ(profile->gold(), 0);

    // One short of the next rod's price: the button stays but cannot be pressed.
    profile->setGold(949);
    // Gold is set before the step because the step refreshes the button: 949 is then compared with
    // the price of 950.
    screen->OnArrowButtonDown(1);
    EXPECT_EQ(screen->costText->text(), "950");
    EXPECT_TRUE(BuyShown());
    EXPECT_FALSE(BuyLive());
    screen->OnBuyButtonClick();  // a stale press still buys nothing on credit
    EXPECT_EQ(profile->gold(), 949);
    EXPECT_FALSE(profile->rods[2].bought);

    // Back on the screen it starts at the first item, though rod 1 is the choice.
    Open("Rods");
    EXPECT_EQ(screen->currentItem(), 0);
    EXPECT_EQ(ModelsShown(menu->rodModels),
              std::vector<bool>({true, false, false, false, false, false, false, false, false, false, false, false}));
    // Rod 0 is still owned but no longer selected, so it is offered for choosing again.
    EXPECT_EQ(LangLabel::KeyOf(screen->costText.get()), "shop.choose");
}

TEST_F(GearShopScreenTest, ArrowsStopAtBothEndsAndTheTableFollowsTheItem) {
    Build(0);
    Open("Hooks");
    Frames();  // the table writes its names and weights when it starts
    EXPECT_EQ(table->WeightsText[0]->text(), "1.7 lbs");
    EXPECT_EQ(table->NamesText[9]->text(), "Gruper");
    const FishData& fish = *FishData::instance;
    // Expected texts go through the same ChanceText as the table, so a mismatch points to the
    // wrong item's chances and not to the formatting.
    const auto row = [&](int item) {
        std::vector<std::string> out;
        for (int c = 0; c < 10; ++c) out.push_back(TableStatistic::ChanceText(fish.chanceToFishHooks(item, c)));
        return out;
    };
    const auto shown = [&] {
        std::vector<std::string> out;
        for (const auto& t : table->ChancesText) out.push_back(t->text());
        return out;
    };
    EXPECT_EQ(shown(), row(0));
    EXPECT_FALSE(screen->leftButton->interactable());
    EXPECT_TRUE(screen->rightButton->interactable());
    // A step left from item 0 is refused and does not wrap round to item 3.
    screen->OnArrowButtonDown(-1);
    EXPECT_EQ(screen->currentItem(), 0);
    // Five steps over four items: the first three reach item 3 and the other two must leave it
    // there.
    for (int i = 0; i < 5; ++i) screen->OnArrowButtonDown(1);
    EXPECT_EQ(screen->currentItem(), 3);
    EXPECT_EQ(shown(), row(3));
    EXPECT_FALSE(screen->rightButton->interactable());
    EXPECT_TRUE(screen->leftButton->interactable());
    screen->OnArrowButtonDown(7);  // neither way: nothing moves
    EXPECT_EQ(screen->currentItem(), 3);
    // The left arrow's drag steps on, the right one's back.
    screen->MoveToRight();
    EXPECT_EQ(screen->currentItem(), 2);
    screen->MoveToLeft();
    EXPECT_EQ(screen->currentItem(), 3);
    // The models were created without a parent, so hiding the screen object would not hide them;
    // leaving the shop has to switch each one off.
    screen->OnHomeButtonClick();
    EXPECT_EQ(ModelsShown(menu->hookModels), std::vector<bool>({false, false, false, false}));
}

TEST_F(GearShopScreenTest, AOneItemPageShowsTheSameItemOnEveryStep) {
    Build(0);
    Open("Lines");
    menu->lineModels.resize(1);
    // Opened again after the cut, so the page set-up runs on a list of one model.
    Open("Lines");
    EXPECT_TRUE(screen->rightButton->interactable()) << "as after every refresh";
    screen->OnArrowButtonDown(1);
    EXPECT_EQ(screen->currentItem(), 0);
    // The item stepped away from and the one stepped to are the same model here, so it must end up
    // shown whatever the step hides.
    EXPECT_TRUE(menu->lineModels[0]->activeSelf());
}

TEST(TableStatisticText, ChancesArePercentagesAndWeightsPounds) {
    const struct {
        float chance;
        const char* text;
    } cases[] = {{0.f, "0%"}, {1.f, "100%"}, {0.25f, "25%"}, {0.05f, "5%"}, {0.333f, "33.3%"}};
    // Whole percentages carry no decimals, and 0.333 keeps one, giving 33.3%.
    for (const auto& c : cases) EXPECT_EQ(TableStatistic::ChanceText(c.chance), c.text) << c.chance;
    EXPECT_EQ(TableStatistic::MaxWeightText(12.5f), "12.5 lbs");
}

}  // namespace
