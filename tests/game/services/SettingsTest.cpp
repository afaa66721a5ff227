/*
 * Checks how settings JSON becomes a Settings value, and what a refusal says and leaves behind.
 * Except for the shipped file, the texts come from File(), which writes a complete valid document
 * that each case extends, cuts or edits in one place. Those go through Settings::Parse into a
 * local object, so they share no state. The shipped file goes through Settings::Load, which fills
 * the shared Settings::current().
 */
#include <gtest/gtest.h>

#include <string>

#include "game/core/Settings.h"

namespace {

// 86 characters: the 64 letters, digits, '-' and '_', then a to v again.
constexpr const char* kKey = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_abcdefghijklmnopqrstuv";

// Both extras are pasted just before the closing brace of their object, so a non-empty one must
// begin with a comma. The key goes in unescaped: a quote or backslash in it would change the JSON
// itself.
std::string File(const std::string& adsExtra, const std::string& key = kKey, const std::string& houseExtra = "") {
    return R"({"ads": {"sdkKey": ")" + key + R"(", "interstitialId": "i-1", "rewardedId": "r-1", "bannerId": "b-1",
      "bannerPosition": "TopCenter", "isDebugAds": false, "isNeedBanner": true, "isUsedMediationSDK": true)" +
           adsExtra + R"(},
      "houseAds": {"loadSeconds": 2, "failLoads": true, "interstitialSeconds": 4, "rewardedSeconds": 6)" +
           houseExtra + "}}";
}

TEST(SettingsFile, TheShippedFileLoads) {
    std::string error;
    ASSERT_TRUE(Settings::Load(TL_SOURCE_DIR "/data/settings.json", error)) << error;
    EXPECT_EQ(Settings::current().ads.sdkKey.size(), Settings::kSdkKeyLength);
    EXPECT_FALSE(Settings::current().ads.interstitialId.empty());
    // Load filled the shared settings; clearing them keeps the shipped values out of later tests
    // in the same process.
    Settings::Clear();
}

TEST(SettingsFile, AGoodFileGivesEveryValue) {
    Settings s;
    std::string error;
    ASSERT_TRUE(Settings::Parse(File(""), "settings.json", s, error)) << error;
    EXPECT_EQ(s.ads.sdkKey, kKey);
    EXPECT_EQ(s.ads.rewardedId, "r-1");
    EXPECT_EQ(s.ads.bannerPosition, Settings::BannerPosition::TopCenter);
    EXPECT_TRUE(s.ads.isNeedBanner);
    EXPECT_TRUE(s.houseAds.failLoads);
    EXPECT_FLOAT_EQ(s.houseAds.rewardedSeconds, 6.f);
    // Left out, the pacing of interstitials is a network's usual: five minutes, then three.
    EXPECT_FLOAT_EQ(s.houseAds.firstInterstitialAfterSeconds, 300.f);
    EXPECT_FLOAT_EQ(s.houseAds.interstitialIntervalSeconds, 180.f);
    // Parses into the same object, so the new values must replace the 300 and 180 already there.
    ASSERT_TRUE(
        Settings::Parse(File("", kKey, R"(, "firstInterstitialAfterSeconds": 60, "interstitialIntervalSeconds": 90)"),
                        "settings.json", s, error))
        << error;
    EXPECT_FLOAT_EQ(s.houseAds.firstInterstitialAfterSeconds, 60.f);
    EXPECT_FLOAT_EQ(s.houseAds.interstitialIntervalSeconds, 90.f);
}

TEST(SettingsFile, TheShopLayoutIsTheShowroomUnlessTheFileSaysCards) {
    // The text ends in two braces; inserting before the last one puts the field in the root
    // object, after houseAds.
    const auto withLayout = [](const std::string& field) {
        std::string text = File("");
        return text.insert(text.size() - 1, field);
    };
    const struct {
        std::string text;
        bool ok;
        Settings::ShopLayout layout;
    } cases[] = {
        {File(""), true, Settings::ShopLayout::Showroom},
        {withLayout(R"(, "shopLayout": "showroom")"), true, Settings::ShopLayout::Showroom},
        {withLayout(R"(, "shopLayout": "cards")"), true, Settings::ShopLayout::Cards},
        {withLayout(R"(, "shopLayout": "Cards")"), false, Settings::ShopLayout::Showroom},
        {withLayout(R"(, "shopLayout": 1)"), false, Settings::ShopLayout::Showroom},
    };
    for (const auto& c : cases) {
        Settings s;
        std::string error;
        EXPECT_EQ(Settings::Parse(c.text, "settings.json", s, error), c.ok) << c.text;
        // For a refused text this expects the default, since s was fresh: "Cards" with a capital
        // must not select the cards.
        EXPECT_EQ(s.shopLayout, c.layout) << c.text;
        if (!c.ok) {
            EXPECT_EQ(error.rfind("settings.json: shopLayout: ", 0), 0u) << error;
        }
    }
}

TEST(SettingsFile, ABadFileIsRefusedInOneLineThatNamesTheFieldAndNeverTheKey) {
    const struct {
        std::string text;
        const char* field;
    } cases[] = {
        {File("", std::string(kKey).substr(1)), "settings.json: ads.sdkKey: must be a text of 86"},
        {File("", std::string(kKey).substr(0, 85) + "!"), "settings.json: ads.sdkKey: "},
        {File(R"(, "isDebugAd": true)"), "settings.json: ads.isDebugAd: unknown field"},
        {[] {
             std::string f = File("");
             // 16 is the length of the replaced text, from its opening quote through the digit 2.
             f.replace(f.find(R"("loadSeconds": 2)"), 16, R"("loadSeconds": -1)");
             return f;
         }(),
         "settings.json: houseAds.loadSeconds: must be a number"},
        {File("", kKey, R"(, "loadSeconds": 3)"), "settings.json: houseAds.loadSeconds: is given twice"},
        {File("", kKey, R"(, "interstitialIntervalSeconds": "3 minutes")"),
         "settings.json: houseAds.interstitialIntervalSeconds: must be a number of seconds from 0 to 86400"},
        {File("", kKey, R"(, "firstInterstitialAfterSeconds": -1)"),
         "settings.json: houseAds.firstInterstitialAfterSeconds: must be a number of seconds"},
        {R"({"ads": {}})", "settings.json: ads.sdkKey: missing"},
        {File("").substr(0, 40), "settings.json: "},  // cut short: the parser's line and column
    };
    for (const auto& c : cases) {
        Settings s;
        // A value no case's text contains, so any write by a refused parse would show.
        s.ads.interstitialId = "kept";
        std::string error;
        EXPECT_FALSE(Settings::Parse(c.text, "settings.json", s, error)) << c.field;
        EXPECT_EQ(error.rfind(c.field, 0), 0u) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
        // Twenty characters suffice for every altered key: the one without its first letter still
        // holds a to t in its tail, and the text cut at 40 has 20 characters before the key and
        // exactly 20 of it.
        EXPECT_EQ(error.find(std::string(kKey).substr(0, 20)), std::string::npos) << error;
        EXPECT_EQ(s.ads.interstitialId, "kept") << "a refused file changes nothing";
    }
}

}  // namespace
