/*
 * Checks which addresses the engine passes on to the system, how store addresses become web pages
 * on a desktop, and how text is encoded for a query. Nothing is really opened: a handler that
 * records the address takes the system's place, and a log listener catches the refusals. The
 * handler, the listener and the store page prefixes all live outside the tests, so each test that
 * sets them also undoes or replaces them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/net/StoreWebPage.h"
#include "engine/net/Url.h"

using engine::Application;
using engine::net::StoreWebPage;
using engine::net::Url;

namespace {

TEST(OpenAddress, OnlyHttpHttpsAndStoreAddressesReachTheSystem) {
    Application::ResetForTests();
    std::vector<std::string> opened, log;
    Application::openUrlHandler = [&](const std::string& u) { opened.push_back(u); };
    // The listener and the handler above hold references to the local vectors, so neither may be
    // called after this function returns; hence the removal and the reset at its end.
    const int l = engine::Debug::AddListener([&](engine::LogLevel, const std::string& s) { log.push_back(s); });
    const struct {
        std::string url;
        bool opens;
    } cases[] = {
        {"https://example.org/privacy", true}, {"http://example.org/", true},
        {"HTTPS://example.org/", true},        {"market://details?id=com.x.one", true},
        {"file:///etc/passwd", false},         {"javascript:alert(1)", false},
        {"intent://x#Intent;end", false},      {"", false},  // a privacy button without an account
        {"example.org/page", false},           {"-https://x", false},
        {"https://example.org/a b", false},    {"https://example.org/\n--evil", false},
    };
    for (const auto& c : cases) {
        // Emptied for each case, so the counts below belong to one address only.
        opened.clear();
        log.clear();
        Application::OpenURL(c.url);
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        if (!c.opens) {
            // Exactly one line per refusal. This is fatal because log[0] is read next.
            ASSERT_EQ(log.size(), 1u) << c.url;
            EXPECT_NE(log[0].find("OpenURL: refused"), std::string::npos);
            EXPECT_EQ(log[0].find('\n'), std::string::npos);
        }
    }
    engine::Debug::RemoveListener(l);
    Application::ResetForTests();
}

TEST(OpenAddress, StoreAddressesOpenTheStoresWebPagesOnADesktop) {
    // The part after the store address's own "id=" or "q=" is appended to the matching prefix, so
    // "com.x.one" ends up behind "details?id=". The scheme is matched in either case, and an
    // ordinary web address comes back unchanged.
    StoreWebPage::Set("https://store.example/apps/details?id=", "https://store.example/search?q=");
    const struct {
        std::string url, desktop;
    } cases[] = {
        {"market://details?id=com.x.one", "https://store.example/apps/details?id=com.x.one"},
        {"MARKET://details?id=com.x.one", "https://store.example/apps/details?id=com.x.one"},
        {"market://search?q=pub:Tight+Lines", "https://store.example/search?q=pub:Tight+Lines"},
        {"market://search?q=pub:", "https://store.example/search?q=pub:"},
        {"market://launch?id=x", ""},
        {"https://example.org/", "https://example.org/"},
    };
    for (const auto& c : cases) EXPECT_EQ(StoreWebPage::ForDesktop(c.url), c.desktop) << c.url;
    StoreWebPage::Set("", "");
    EXPECT_EQ(StoreWebPage::ForDesktop("market://details?id=a.b"), "");
}

// The characters that shape an address (: / ? =) stay, while space, &, #, + and % are escaped.
// Other text is escaped byte by byte: four Cyrillic letters are eight UTF-8 bytes and give 24
// characters. The case with a NUL passes its length, 5, because a string built from the bare
// literal would end at the NUL.
TEST(OpenAddress, QueryValuesKeepAddressesWholeAndEncodeWhatWouldBreakThem) {
    const struct {
        std::string text, encoded;
    } cases[] = {
        {"https://store.example/apps/details?id=com.x.one", "https://store.example/apps/details?id=com.x.one"},
        {"Tight Lines", "Tight%20Lines"},
        {"fish & chips #1 +2 100%", "fish%20%26%20chips%20%231%20%2B2%20100%25"},
        {"\xD0\xA0\xD1\x8B\xD0\xB1\xD0\xB0", "%D0%A0%D1%8B%D0%B1%D0%B0"},
        {std::string("a\nb\0c", 5), "a%0Ab%00c"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Url::EncodeQueryValue(c.text), c.encoded) << c.text;
}

}  // namespace
