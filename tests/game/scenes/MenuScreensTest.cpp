#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/core/FishData.h"
#include "game/core/PlayerData.h"
#include "game/rewards/DailyRewardScript.h"
#include "game/scenes/SceneFixture.h"
#include "game/shop/Shop.h"
#include "game/ui/FishJournalMenu.h"
#include "game/ui/LangLabel.h"
#include "game/ui/MenuController.h"
#include "game/ui/TrophyRoom.h"

namespace {

using engine::Color;

// The menu of a release build on a fresh store, as a new player first sees it.
class MenuScreensTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        Start(game::GameOptions{}, 1, false);
        Frames(5);
        engine::Input::AddSource(&input);
    }
    void TearDown() override {
        engine::Input::RemoveSource(&input);
        SceneFixture::TearDown();
    }

    static bool Shown(const std::string& path) { return engine::UI::FindRect(path).has_value(); }
    template <class T>
    static T* Get(const std::string& path) {
        engine::RectTransform* rt = engine::UI::Find(path);
        return rt ? rt->gameObject()->GetComponent<T>() : nullptr;
    }
    void Click(const std::string& path) {
        engine::Button* b = Get<engine::Button>(path);
        ASSERT_TRUE(b && b->interactable() && Shown(path)) << path << " cannot be clicked";
        b->onClick.Invoke();
        Frames(3);
    }
    void Key(engine::KeyCode key) {
        input.KeyPress(engine::Time::unscaledTime(), key);
        Frames(4);
    }
    void CloseDailyReward() {
        ASSERT_TRUE(RunUntil([] { return Shown("Menu/DailyReward"); }, 120));
        Click("Menu/DailyReward/Card/Collect");
    }

    engine::ScriptedInput input;
};

// Relative luminance and contrast ratio of two opaque colours, as accessibility guides define them.
float Luminance(const Color& c) {
    const auto lin = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}
float Contrast(const Color& a, const Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// What lies under the middle of `label` on the screen: every image drawn before it there (the
// hierarchy's order is the drawing order), blended over `base`.
Color Under(engine::Text* label, engine::GameObject* root, Color base) {
    const engine::Vector2 at = label->rectTransform()->screenRect().center();
    bool reached = false;
    const std::function<void(engine::Transform*)> walk = [&](engine::Transform* t) {
        if (reached || !t->gameObject()->activeSelf()) return;
        if (t == label->transform()) {
            reached = true;
            return;
        }
        if (auto* image = t->gameObject()->GetComponent<engine::Image>(); image && image->enabled()) {
            auto* rt = t->gameObject()->GetComponent<engine::RectTransform>();
            if (rt && rt->screenRect().Contains(at)) {
                const Color c = image->color() * image->tint();
                base = Color(base.r + (c.r - base.r) * c.a, base.g + (c.g - base.g) * c.a,
                             base.b + (c.b - base.b) * c.a, 1.f);
            }
        }
        for (int i = 0; i < t->childCount(); ++i) walk(t->GetChild(i));
    };
    walk(root->transform());
    return base;
}

// A label's text takes one line in its box at its size.
void ExpectOneLine(const engine::Text* t) {
    EXPECT_GT(t->preferredWidth(), 0.f) << "no font";
    EXPECT_LE(t->preferredWidth(), t->rectTransform()->rect().width) << "'" << t->text() << "' wraps";
}

// The week's window shows what every day pays, today's and the days to come, and the keys start on
// its main action, not on the close button.
TEST_F(MenuScreensTest, TheDailyRewardShowsEachDaysPrizeAndTheKeysStartOnCollect) {
    ASSERT_TRUE(RunUntil([] { return Shown("Menu/DailyReward"); }, 120));
    const auto* script = Velk::Plugins::DailyReward::DailyRewardScript::instance();
    for (int day = 1; day <= 7; ++day) {
        const std::string path = "Menu/DailyReward/Card/Week/Day" + std::to_string(day) + "/Pays/Amount";
        ASSERT_TRUE(Shown(path)) << path;
        EXPECT_EQ(Get<engine::Text>(path)->text(), std::to_string(script->GetRewardCount(day))) << "day " << day;
    }
    auto* keys = Get<engine::FocusNavigator>("Menu");
    ASSERT_NE(keys, nullptr);
    Key(engine::KeyCode::DownArrow);
    EXPECT_EQ(keys->focused(), Get<engine::Button>("Menu/DailyReward/Card/Collect"));
    Key(engine::KeyCode::Return);
    EXPECT_FALSE(Shown("Menu/DailyReward"));
    EXPECT_EQ(engine::Prefs::GetInt("money"), 100);
}

// Locked tiles keep their names readable on the lock's shade, and every lock label stays on one
// line, two-digit counts included.
TEST_F(MenuScreensTest, LockedLocationsReadClearlyAndTheirLabelsKeepToOneLine) {
    CloseDailyReward();
    PlayerData* profile = PlayerData::instance.get();
    ASSERT_NE(profile, nullptr);
    ASSERT_GE(profile->locationInfos.size(), 2u);
    profile->locationInfos[0].neededCountOfGreatToOpen = 12;  // tile 1 then misses 12
    profile->locationInfos[2].neededPlayerLevel = 30;
    engine::GameObject* menu = engine::UI::Find("Menu")->gameObject();
    for (const char* mode : {"Menu/Main/FreeFishing", "Menu/Main/Tournament"}) {
        SCOPED_TRACE(mode);
        Click(mode);
        ASSERT_TRUE(Shown("Menu/Locations"));
        for (std::size_t i = 0; i < profile->locationInfos.size(); ++i) {
            const std::string tile = "Menu/Locations/Tiles/Location" + std::to_string(i);
            SCOPED_TRACE(tile);
            engine::Text* name = Get<engine::Text>(tile + "/Name");
            ASSERT_TRUE(name && Shown(tile + "/Name"));
            EXPECT_GE(Contrast(name->color(), Under(name, menu, Color::black())), 4.5f);
            for (const char* lock : {"/RareFish", "/RequiredLevel"})
                if (Shown(tile + lock)) ExpectOneLine(Get<engine::Text>(tile + lock));
        }
        EXPECT_TRUE(Shown("Menu/Locations/Tiles/Location1/Lock"));
        Click("Menu/Locations/Back");
    }
}

// Each rod, line and hook has a line of its own on the card; the chance column says what it means
// on each page; and a price the money does not cover looks locked and says why.
TEST_F(MenuScreensTest, TheGearShopDescribesEachItemExplainsItsChancesAndMarksPricesOutOfReach) {
    CloseDailyReward();
    Click("Menu/Main/Shop");
    Shop* shop = MenuController::instance->shop.get();
    ASSERT_NE(shop, nullptr);
    const engine::Text* description = shop->descriptionText.get();
    const engine::Text* header = Get<engine::Text>("Menu/Shop/Statistic/ChanceHeader");
    ASSERT_TRUE(description && header);
    std::set<std::string> seen;
    int items = 0;
    std::set<std::string> headers;
    // Rods first (the page it opens on), then lines and hooks.
    for (int tab : {0, 3, 5}) {
        if (tab != 0) Click("Menu/Shop/Tab" + std::to_string(tab));
        headers.insert(header->text());
        for (std::size_t i = 0; i < shop->costs.size(); ++i, ++items) {
            EXPECT_FALSE(description->text().empty()) << shop->names[i];
            seen.insert(description->text());
            if (i + 1 < shop->costs.size()) Click("Menu/Shop/Next");
        }
    }
    EXPECT_EQ(static_cast<int>(seen.size()), items) << "two items share a description";
    EXPECT_EQ(headers, (std::set<std::string>{"BITES", "HOLDS"}));

    // 100 in the pocket: the first rod is chosen, the second costs more than that.
    Click("Menu/Shop/Tab0");
    EXPECT_FALSE(Shown("Menu/Shop/Item/ShortOfMoney"));
    Click("Menu/Shop/Next");
    ASSERT_GT(shop->costs[1], PlayerData::instance->gold());
    EXPECT_TRUE(Shown("Menu/Shop/Item/ShortOfMoney"));
    const engine::Image* button = Get<engine::Image>("Menu/Shop/Item/Buy");
    EXPECT_FALSE(Get<engine::Button>("Menu/Shop/Item/Buy")->interactable());
    EXPECT_LT((button->color() * button->tint()).a, 0.1f) << "the green buy button still shows";
    PlayerData::instance->setGold(5000);
    Click("Menu/Shop/Previous");
    Click("Menu/Shop/Next");
    EXPECT_FALSE(Shown("Menu/Shop/Item/ShortOfMoney"));
    EXPECT_GT((button->color() * button->tint()).a, 0.9f);
}

// The hall of fame leads to the journal, a row per species with the landed ones in colour, and to
// the trophy room, the heaviest catches on plinths over their cards; Esc comes back to the hall.
TEST_F(MenuScreensTest, TheHallOfFameLeadsToTheJournalAndTheTrophyRoom) {
    CloseDailyReward();
    FishJournal& journal = PlayerData::instance->journal;
    journal.Record(2, 3.5f, 0, true, "2027-01-03");
    journal.Record(2, 3.9f, 0, false, "2027-01-04");
    journal.Record(7, 10.1f, 1, false, "2027-01-05");
    Click("Menu/Main/HallOfFame");
    Click("Menu/HallOfFame/Card/JournalTile");
    ASSERT_TRUE(Shown("Menu/FishJournal"));
    const FishJournalMenu* view = Get<FishJournalMenu>("Menu/FishJournal");
    ASSERT_TRUE(view);
    ASSERT_EQ(view->rows.size(), 20u);
    for (int id = 0; id < 20; ++id) {
        SCOPED_TRACE(id);
        EXPECT_EQ(view->showsInColour(id), id == 2 || id == 7);
        const FishJournalMenu::Row& row = view->rows[static_cast<std::size_t>(id)];
        EXPECT_EQ(row.name->text(), FishData::instance->Fishes[static_cast<std::size_t>(id)].name);
        ExpectOneLine(row.name.get());
        ExpectOneLine(row.lives.get());
        if (!row.heaviestWhere->text().empty()) ExpectOneLine(row.heaviestWhere.get());
        // Where it lives is what the zones file says.
        EXPECT_EQ(LangLabel::KeyOf(row.lives.get()) == FishJournalMenu::kNowhere, FishJournal::LocationsOf(id).empty());
    }
    const FishJournalMenu::Row& bream = view->rows[2];
    EXPECT_EQ(bream.count->text(), "2");
    EXPECT_EQ(bream.heaviest->text(), "3.9 lbs");
    EXPECT_EQ(bream.heaviestWhere->text(), "Lake \u00B7 4 Jan 2027");
    EXPECT_TRUE(bream.rareBadge->activeSelf());
    EXPECT_FALSE(view->rows[7].rareBadge->activeSelf());
    EXPECT_EQ(LangLabel::KeyOf(view->rows[0].heaviest.get()), FishJournalMenu::kNotLanded);
    EXPECT_EQ(view->summaryText->text(), "2 OF 20 SPECIES LANDED");
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown("Menu/FishJournal"));
    ASSERT_TRUE(Shown("Menu/HallOfFame"));

    Click("Menu/HallOfFame/Card/TrophyTile");
    ASSERT_TRUE(Shown("Menu/TrophyRoom"));
    EXPECT_FALSE(Shown("Menu/HallOfFame"));
    EXPECT_FALSE(Shown("Menu/Main"));
    const TrophyRoom* room = Get<TrophyRoom>("Menu/TrophyRoom");
    ASSERT_TRUE(room && room->camera);
    EXPECT_EQ(room->fishShown(0), 7);
    EXPECT_EQ(room->fishShown(1), 2);
    EXPECT_EQ(room->fishShown(2), 2);
    EXPECT_EQ(room->fishShown(3), -1);
    EXPECT_EQ(room->places[0].weight->text(), "10.1 lbs");
    EXPECT_EQ(LangLabel::KeyOf(room->places[3].species.get()), TrophyRoom::kEmpty);
    // Each plinth stands in the picture, over its own card and in the cards' order.
    float lastX = -1.f;
    for (const TrophyRoom::Place& p : room->places) {
        const engine::Vector3 at = room->camera->WorldToViewportPoint(p.plinth->transform()->position());
        const engine::Rect card = p.species->transform()->parent()->GetComponent<engine::RectTransform>()->screenRect();
        EXPECT_GT(at.x, lastX);
        lastX = at.x;
        EXPECT_NEAR(at.x * 1280.f, card.center().x, 40.f);
        EXPECT_GT(at.y * 720.f, card.yMax()) << "a plinth's foot behind its card";
        EXPECT_LT(at.y, 0.8f);
    }
    Key(engine::KeyCode::Escape);
    EXPECT_FALSE(Shown("Menu/TrophyRoom"));
    EXPECT_TRUE(Shown("Menu/HallOfFame"));
}

}  // namespace
