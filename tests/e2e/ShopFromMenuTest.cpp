#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/PlayerData.h"
#include "game/scenes/SceneFixture.h"
#include "game/ui/LangLabel.h"

namespace {

using nlohmann::json;

class ShopFromMenu : public SceneFixture {
protected:
    // What a person does: clicks the element at `path` when it is shown and live, then looks.
    void Click(const std::string& path) {
        engine::RectTransform* rt = engine::UI::Find(path);
        ASSERT_TRUE(rt && engine::UI::FindRect(path)) << path << " is not shown";
        auto* b = rt->gameObject()->GetComponent<engine::Button>();
        ASSERT_TRUE(b && b->IsInteractable()) << path << " cannot be clicked";
        b->onClick.Invoke();
        Frames(10);
    }
    static std::string TextAt(const std::string& path) {
        engine::RectTransform* rt = engine::UI::Find(path);
        auto* t = rt ? rt->gameObject()->GetComponent<engine::Text>() : nullptr;
        return t ? t->text() : "?";
    }
    static std::string KeyAt(const std::string& path) {
        engine::RectTransform* rt = engine::UI::Find(path);
        return rt ? LangLabel::KeyOf(rt->gameObject()->GetComponent<engine::Text>()) : "?";
    }
    // The built-in player's free-fishing session from the menu, without shopping; its report.
    json FishOnce() {
        game::GameOptions o = Free(0);
        o.autoplay = true;
        o.attempts = 1;
        o.report = "json";
        o.shopping = "none";
        Start(o, 3, false);
        std::string report;
        EXPECT_TRUE(RunUntil([] { return engine::FindObjectOfType<AutoPlayer>() != nullptr; }, 10));
        AutoPlayer* p = engine::FindObjectOfType<AutoPlayer>();
        if (!p) return json();
        p->output = [&report](const std::string& s) { report = s; };
        p->quitWhenDone = false;
        EXPECT_TRUE(RunUntil([p] { return p->done(); }, 60 * 60 * 5));
        return report.empty() ? json() : json::parse(report);
    }
};

TEST_F(ShopFromMenu, ARodBoughtAndChosenByClicksIsKeptAndFishedWith) {
    UseStoreOnDisk();
    const std::string dir = storeDir;
    engine::Prefs::SetInt("money", 700);
    ASSERT_TRUE(engine::Prefs::Save());
    game::GameOptions menuOnly;
    Start(menuOnly, 1, false);
    Frames(30);
    Click("Menu/Main/Shop");
    EXPECT_EQ(TextAt("Menu/Shop/Item/Name"), "Fishing Rod");
    EXPECT_EQ(TextAt("Menu/Shop/Band/Money/MoneyText"), "700");
    Click("Menu/Shop/Next");
    EXPECT_EQ(TextAt("Menu/Shop/Item/Price/Cost"), "600");
    Click("Menu/Shop/Item/Buy");
    EXPECT_EQ(KeyAt("Menu/Shop/Item/Price/Cost"), "shop.choose");
    EXPECT_EQ(TextAt("Menu/Shop/Band/Money/MoneyText"), "100");
    EXPECT_EQ(TextAt("Menu/TopBar/Money/MoneyText"), "100") << "the menu's own label follows at once";
    Click("Menu/Shop/Item/Buy");
    EXPECT_EQ(KeyAt("Menu/Shop/Item/Price/Cost"), "shop.choosed");
    EXPECT_FALSE(engine::UI::FindRect("Menu/Shop/Item/Buy")) << "a chosen item offers no button";
    // The word, without the coin a price has beside it, sits in the middle of its pill.
    const auto word = engine::UI::FindRect("Menu/Shop/Item/Price/Cost"),
               pill = engine::UI::FindRect("Menu/Shop/Item/Price");
    ASSERT_TRUE(word && pill);
    EXPECT_NEAR(word->center().x, pill->center().x, 1.f);
    Click("Menu/Shop/Next");
    EXPECT_GT(engine::UI::FindRect("Menu/Shop/Item/Price/Cost")->center().x, pill->center().x + 5.f)
        << "a price makes room for its coin";
    Click("Menu/Shop/Band/Home");
    EXPECT_TRUE(engine::UI::FindRect("Menu/Main"));

    // A new run on the same store.
    engine::Application::RaiseQuit();
    storeDir.clear();  // kept for the next run
    TearDown();
    SetUp();
    ASSERT_TRUE(engine::Prefs::Open(dir));
    storeDir = dir;
    EXPECT_EQ(engine::Prefs::GetInt("rodsBought1", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("selectedRodId", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("money", -1), 100);
    EXPECT_EQ(engine::Prefs::GetInt("spendedGoldForAchievement", -1), 600);
    const json r = FishOnce();
    ASSERT_EQ(r["purchases"].size(), 0u) << r.dump();
    ASSERT_EQ(r["attempts"].size(), 1u) << r.dump();
    EXPECT_EQ(r["attempts"][0]["gear"]["rod"], 1);
    EXPECT_EQ(r["attempts"][0]["gear"]["line"], 0);
}

// With money for everything the built-in player buys the last rod, line and hook, chooses them and
// reports each purchase; the profile has paid for exactly those.
TEST_F(ShopFromMenu, TheBuiltInPlayerBuysTheBestItCanAfford) {
    UseStoreOnDisk();
    // Enough for rod 11, line 3 and hook 2 (4999 + 1450 + 1100), not hook 3 as well.
    engine::Prefs::SetInt("money", 4999 + 1450 + 1100 + 50);
    ASSERT_TRUE(engine::Prefs::Save());
    game::GameOptions o = Free(0);
    o.autoplay = true;
    o.attempts = 1;
    o.report = "json";
    Start(o, 4, false);
    std::string report;
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<AutoPlayer>() != nullptr; }, 10));
    AutoPlayer* p = engine::FindObjectOfType<AutoPlayer>();
    p->output = [&report](const std::string& s) { report = s; };
    p->quitWhenDone = false;
    ASSERT_TRUE(RunUntil([p] { return p->done(); }, 60 * 60 * 5));
    const json r = json::parse(report);
    const json expected = json::parse(R"([
        {"kind": "rod", "item": 11, "name": "\"Custom shop XXL\"", "price": 4999},
        {"kind": "line", "item": 3, "name": "Kevlar Cord", "price": 1450},
        {"kind": "hook", "item": 2, "name": "Grapling hook", "price": 1100}])");
    EXPECT_EQ(r["purchases"], expected);
    EXPECT_EQ(r["attempts"][0]["gear"], json::parse(R"({"rod": 11, "line": 3, "hook": 2})"));
    // What was spent is exactly the three prices (the money itself may since have earned rewards).
    EXPECT_EQ(PlayerData::instance->spendedGoldForAchievement, 4999 + 1450 + 1100);
    EXPECT_EQ(engine::Prefs::GetInt("hooksBought2"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("hooksBought3"), 0);
}

// Shopping for the ladder, with money for everything, the built-in player buys only what lands
// more of the Lake's fish: the first rod that reaches the pike; every line and hook holds them all.
TEST_F(ShopFromMenu, ShoppingForTheLadderBuysTheCheapestStepUpOnly) {
    UseStoreOnDisk();
    engine::Prefs::SetInt("money", 9000);
    ASSERT_TRUE(engine::Prefs::Save());
    game::GameOptions o = Free(0);
    o.autoplay = true;
    o.attempts = 1;
    o.report = "json";
    o.shopping = "ladder";
    Start(o, 4, false);
    std::string report;
    ASSERT_TRUE(RunUntil([] { return engine::FindObjectOfType<AutoPlayer>() != nullptr; }, 10));
    AutoPlayer* p = engine::FindObjectOfType<AutoPlayer>();
    p->output = [&report](const std::string& s) { report = s; };
    p->quitWhenDone = false;
    ASSERT_TRUE(RunUntil([p] { return p->done(); }, 60 * 60 * 5));
    const json r = json::parse(report);
    EXPECT_EQ(r["purchases"], json::parse(R"([{"kind": "rod", "item": 1, "name": "Forager MKI", "price": 600}])"));
    EXPECT_EQ(r["attempts"][0]["gear"], json::parse(R"({"rod": 1, "line": 0, "hook": 0})"));
    EXPECT_EQ(PlayerData::instance->spendedGoldForAchievement, 600);
}

// The card layout, chosen in the data files, from the menu: a card's one button buys its rod, a
// second press chooses it, and the flags are the card shop's own (the profile's are left alone).
TEST_F(ShopFromMenu, TheCardLayoutBuysAndChoosesWithTheSameButton) {
    const std::string data = ::testing::TempDir() + "tl-cards-data";
    std::filesystem::remove_all(data);
    std::filesystem::copy(TL_SOURCE_DIR "/data", data, std::filesystem::copy_options::recursive);
    std::stringstream text;
    text << std::ifstream(data + "/settings.json").rdbuf();
    json settings = json::parse(text.str());
    settings["shopLayout"] = "cards";
    std::ofstream(data + "/settings.json") << settings.dump(2);
    setenv("TIGHTLINES_DATA_DIR", data.c_str(), 1);
    engine::Prefs::SetInt("money", 1200);
    Start(game::GameOptions{}, 1, false);
    Frames(30);
    Click("Menu/Main/Shop");
    const std::string card = "Menu/Shop/Cards/Content/Card1";
    EXPECT_EQ(TextAt(card + "/Name"), "FORAGER MKI");
    EXPECT_EQ(TextAt(card + "/Buy/Cost"), "600");
    EXPECT_FALSE(engine::UI::FindRect(card + "/Owned"));
    Click(card + "/Buy");
    EXPECT_EQ(engine::Prefs::GetInt("ShopItem1Rods", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("rodsBought1", 0), 0) << "the showroom's flags are not the cards'";
    EXPECT_EQ(engine::Prefs::GetInt("money"), 600);
    EXPECT_EQ(TextAt("Menu/Shop/Band/Money/MoneyText"), "600");
    EXPECT_TRUE(engine::UI::FindRect(card + "/Owned"));
    EXPECT_TRUE(engine::UI::FindRect(card + "/Buy/Choose"));
    // Choosing, too, needs the money to cover the price (600 left).
    Click(card + "/Buy");
    EXPECT_EQ(PlayerData::instance->selectedRodId, 1);
    EXPECT_EQ(engine::Prefs::GetInt("money"), 600) << "choosing is free";
    // Past the configured pages: the coming-soon panel instead of the cards.
    Click("Menu/Shop/Tab4");
    EXPECT_TRUE(engine::UI::FindRect("Menu/Shop/ComingSoon"));
    EXPECT_FALSE(engine::UI::FindRect("Menu/Shop/Cards"));
    setenv("TIGHTLINES_DATA_DIR", TL_SOURCE_DIR "/data", 1);
    std::filesystem::remove_all(data);
}

}  // namespace
