/*
 * Checks how the settings parser treats the optional online sections: cross promotion, links and
 * network time. The helpers build a settings text whose advert sections are valid and append the
 * section under test, so a refusal can only come from that section. One test loads the shipped
 * file through the global settings and clears them afterwards; the other parses texts into local
 * objects and compares the error's beginning with the expected one.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/Settings.h"

namespace {

// The key has 86 characters, the length the parser demands, made of letters, digits, '-' and '_':
// 26 + 26 + 10 + 2, then 22 more letters from a to v.
constexpr const char* kKey = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_abcdefghijklmnopqrstuv";

// A settings file whose advert sections are good, with `online` added at the top level.
std::string File(const std::string& online) {
    // `online` lands after the closed "houseAds" object and before the last brace, so it must be
    // empty or start with a comma.
    return std::string(R"({"ads": {"sdkKey": ")") + kKey +
           R"(", "interstitialId": "i", "rewardedId": "r", "bannerId": "b", "bannerPosition": "TopCenter",
      "isDebugAds": false, "isNeedBanner": false, "isUsedMediationSDK": true},
      "houseAds": {"loadSeconds": 2, "failLoads": false, "interstitialSeconds": 4, "rewardedSeconds": 6})" +
           online + "}";
}

// These are the fields of a "links" object without its braces; the callers add them.
const std::string kLinks = R"("privacyAccounts": [{"prefix": "com.tightl", "url": "https://a.example/p"}],
      "publishers": [{"prefix": "com.tightlines.", "name": "Tight+Lines"}],
      "facebookShare": "https://fb.example/sharer.php", "vkShare": "https://vk.example/share.php",
      "storeAppPage": "https://s.example/details?id=", "storeSearchPage": "https://s.example/search?q=")";

// kLinks with one field's text swapped for another (a key may be given only once).
std::string LinksWith(const std::string& field, const std::string& with) {
    // `field` must occur in kLinks character for character. If it doesn't, find() returns npos and
    // replace() throws, so a stale fragment stops the test instead of passing the good text
    // through.
    std::string links = kLinks;
    links.replace(links.find(field), field.size(), with);
    return links;
}

// Repeats the publishers row of kLinks exactly, since LinksWith() searches for it; change the two
// together.
const std::string kPublishers = R"("publishers": [{"prefix": "com.tightlines.", "name": "Tight+Lines"}])";

TEST(OnlineSettings, TheShippedFileHasThePublishersTablesAndNoServerOutsideThisMachine) {
    std::string error;
    ASSERT_TRUE(Settings::Load(TL_SOURCE_DIR "/data/settings.json", error)) << error;
    const OnlineSettings& o = Settings::current().online;
    EXPECT_EQ(o.links.privacyAccounts.size(), 8u);
    // The set drops repeated addresses: eight prefixes lead to six different ones, so some
    // accounts share a privacy page.
    std::set<std::string> addresses;
    for (const auto& a : o.links.privacyAccounts) addresses.insert(a.value);
    EXPECT_EQ(addresses.size(), 6u);
    EXPECT_EQ(o.links.publishers.size(), 5u);
    // Runs and tests of the shipped file must not reach out on their own.
    EXPECT_EQ(o.crossPromo.bannerServerURL, "");
    EXPECT_EQ(o.networkTime.server, "");
    Settings::Clear();
}

TEST(OnlineSettings, SectionsMayBeLeftOutAndBadValuesAreRefusedInOneLine) {
    Settings s;
    std::string error;
    // With all three sections left out the text is still accepted, and the banner address stays
    // empty, which is also its value in the shipped file.
    ASSERT_TRUE(Settings::Parse(File(""), "settings.json", s, error)) << error;
    EXPECT_EQ(s.online.crossPromo.bannerServerURL, "");
    ASSERT_TRUE(Settings::Parse(File(R"(, "crossPromo": {"bannerServerURL": "http://127.0.0.1:8000/{0}/{1}.txt",
        "showOnStart": true, "onceShow": false, "delay": 0, "removeThisApp": true},
        "links": {)" + kLinks + R"(}, "networkTime": {"server": "127.0.0.1", "port": 12345, "timeoutSeconds": 1})"),
                                "settings.json", s, error))
        << error;
    EXPECT_EQ(s.online.crossPromo.bannerServerURL, "http://127.0.0.1:8000/{0}/{1}.txt");
    EXPECT_FALSE(s.online.crossPromo.onceShow);
    EXPECT_EQ(s.online.links.publishers[0].value, "Tight+Lines");
    EXPECT_EQ(s.online.networkTime.port, 12345);

    // `error` is only the beginning of the expected message; some rows stop after the field's name
    // and leave the reason open. "com.tight" fails as a publisher prefix because it has 9
    // characters, not 15, and port 70000 is over the 65535 limit and refused even though the
    // server is empty.
    const struct {
        std::string online;
        const char* error;
    } cases[] = {
        {R"(, "crossPromo": {"bannerServerURL": "file:///x", "showOnStart": true, "onceShow": true, "delay": 1,
           "removeThisApp": true})",
         "settings.json: crossPromo.bannerServerURL: must be an http or https address"},
        {R"(, "crossPromo": {"bannerServerURL": "http://a b", "showOnStart": true, "onceShow": true, "delay": 1,
           "removeThisApp": true})",
         "settings.json: crossPromo.bannerServerURL: "},
        {R"(, "links": {)" + LinksWith(kPublishers, R"("publishers": [{"prefix": "com.tight", "name": "X"}])") + "}",
         "settings.json: links.publishers[0].prefix: must be the first 15 characters"},
        {R"(, "links": {)" + LinksWith(kPublishers, R"("publishers": [{"prefix": "com.tightlines.", "name": "A&B"}])") +
             "}",
         "settings.json: links.publishers[0].name: "},
        {R"(, "links": {)" +
             LinksWith(R"("vkShare": "https://vk.example/share.php")", R"("vkShare": "https://vk.example/")") + "}",
         "settings.json: links.vkShare: must be an http or https address without spaces, ending in \"share.php\""},
        {R"(, "networkTime": {"server": "-oops", "port": 123, "timeoutSeconds": 1})",
         "settings.json: networkTime.server: "},
        {R"(, "networkTime": {"server": "", "port": 70000, "timeoutSeconds": 1})", "settings.json: networkTime.port: "},
        {R"(, "crossPromos": {})", "settings.json: crossPromos: unknown field"},
    };
    for (const auto& c : cases) {
        // The marker shows that a refused text leaves the caller's settings as they were, with no
        // half-read values copied in.
        Settings kept;
        kept.online.crossPromo.bannerServerURL = "kept";
        EXPECT_FALSE(Settings::Parse(File(c.online), "settings.json", kept, error)) << c.error;
        // rfind() with position 0 can match only at the start, so this is a "begins with" test.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_EQ(kept.online.crossPromo.bannerServerURL, "kept");
    }
}

}  // namespace
