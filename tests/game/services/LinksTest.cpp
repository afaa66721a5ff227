/*
 * Checks the web and store addresses that the social and link buttons build from the settings and
 * the bundle identifier. Each test puts its link settings and identifier in place, creates the
 * components on a fresh object and runs one frame, because the addresses are built in that first
 * frame. The addresses are then read through the getters or opened by pressing buttons. Opened
 * addresses and log lines land in two lists, which the assertions compare with what the identifier
 * should give.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Settings.h"
#include "game/services/URLButton.h"
#include "game/services/VelkSocialButtons.h"

using Velk::Utilites::VelkSocialButtons;

namespace {

// Holds the link tables and two recorders: `opened` takes addresses in the order they are opened,
// and `log` takes the text of each debug line. No browser is needed, because the open handler only
// appends to the list.
class LinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        Settings s;
        auto& l = s.online.links;
        // Privacy rows are keyed by the first 10 characters of the bundle identifier and publisher
        // rows by the first 15, so the two lookups can succeed or fail separately.
        // "com.reedbay.games.pike" gives "com.reedba" for the first table and "com.reedbay.gam"
        // for the second.
        l.privacyAccounts = {{"com.tightl", "https://a.example/privacy"},
                             {"org.tightl", "https://a.example/privacy"},
                             {"com.reedba", "https://b.example/p"}};
        l.publishers = {{"com.tightlines.", "Tight+Lines+Games"}, {"com.reedbay.gam", "Reed+Bay"}};
        l.facebookShare = "https://fb.example/sharer/sharer.php";
        l.vkShare = "https://vk.example/share.php";
        l.storeAppPage = "https://store.example/apps/details?id=";
        Settings::Use(s);
        engine::Application::openUrlHandler = [this](const std::string& u) { opened.push_back(u); };
        listener =
            engine::Debug::AddListener([this](engine::LogLevel, const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The listener captures this fixture, so it has to go before the fixture is destroyed, or
        // a later log line would write into a dead object.
        engine::Debug::RemoveListener(listener);
        Settings::Clear();
        engine::ResetEngineForTests();
        // The tests set identifiers of their own, even an empty one, so a fixed one is left behind
        // for whatever runs next.
        engine::Application::setIdentifier("com.tightlines.game");
    }
    engine::Button* MakeButton(engine::GameObject* parent, const char* name) {
        auto* go = engine::GameObject::Create(name, parent);
        go->AddComponent<engine::RectTransform>();
        return go->AddComponent<engine::Button>();
    }

    std::vector<std::string> opened, log;
    int listener = 0;
};

TEST_F(LinksTest, EachAddressComesFromTheAccountTheBundleIdentifierNames) {
    // An empty `publisher` means that no row matches; the search address is still opened, with
    // nothing after "pub:". For "org.tightlines.fish" the first 10 characters, "org.tightl", find
    // a privacy row, while the first 15, "org.tightlines.", match no publisher.
    const struct {
        const char* bundle;
        const char* privacy;  // empty: unknown account, with the warning
        const char* publisher;
    } cases[] = {
        {"com.tightlines.game", "https://a.example/privacy", "Tight+Lines+Games"},
        {"org.tightlines.fish", "https://a.example/privacy", ""},  // a shared privacy row, no publisher row
        {"com.reedbay.games.pike", "https://b.example/p", "Reed+Bay"},
        {"com.other.studio.game", "", ""},
        {"com.tightl", "https://a.example/privacy", ""},  // exactly 10: a privacy row; under 15: no publisher
        {"com.tight", "", ""},                            // too short for either table
        {"", "", ""},
    };
    for (const auto& c : cases) {
        engine::Application::setIdentifier(c.bundle);
        // Both lists are emptied for each case, so a warning or an address from the case before
        // cannot satisfy this one.
        log.clear();
        opened.clear();
        auto* go = engine::GameObject::Create("links");
        auto* social = go->AddComponent<VelkSocialButtons>();
        social->privacyButton = MakeButton(go, "Privacy");
        social->facebookButton = MakeButton(go, "Facebook");
        social->vkButton = MakeButton(go, "Vk");
        auto* more = go->AddComponent<URLButton>();
        engine::Application::Frame(1.f / 60.f);  // the first frame builds the addresses

        // The store address takes the whole identifier, not a prefix, so it is built for unknown
        // accounts too; an empty identifier leaves it ending in "id=".
        const std::string store = std::string("https://store.example/apps/details?id=") + c.bundle;
        EXPECT_EQ(social->GetPrivacyURL(), c.privacy) << c.bundle;
        // The search compares whole lines, so the warning's text must match exactly. It is
        // expected just when the privacy address is empty; a missing publisher alone, as for
        // "org.tightlines.fish", must not cause it.
        const bool warned =
            std::find(log.begin(), log.end(), "Harrowfen.Utilites.VelkSocialButtons: Unknown account") != log.end();
        EXPECT_EQ(warned, *c.privacy == 0) << c.bundle;
        EXPECT_EQ(social->GetFacebookURL(), "https://fb.example/sharer/sharer.php?u=" + store) << c.bundle;
        EXPECT_EQ(social->GetVkURL(), "https://vk.example/share.php?url=" + store) << c.bundle;

        social->facebookButton->onClick.Invoke();
        social->privacyButton->onClick.Invoke();  // an empty address is refused, never opened
        more->FreeGamesBtn();
        more->RateUs();
        // The list follows the order of the presses above. An unknown account gives three entries
        // instead of four, since the privacy press opens nothing.
        const std::vector<std::string> expected = [&] {
            std::vector<std::string> v{"https://fb.example/sharer/sharer.php?u=" + store};
            if (*c.privacy) v.push_back(c.privacy);
            v.push_back(std::string("market://search?q=pub:") + c.publisher);
            v.push_back(std::string("market://details?id=") + c.bundle);
            return v;
        }();
        EXPECT_EQ(opened, expected) << c.bundle;
        engine::Object::Destroy(go);
        engine::Application::Frame(1.f / 60.f);
    }
}

TEST_F(LinksTest, TheVkPageGetsTitleAndDescriptionOnlyWhenSetAndPercentEncoded) {
    engine::Application::setIdentifier("com.tightlines.game");
    const std::string base =
        "https://vk.example/share.php?url=https://store.example/apps/details?id=com.tightlines.game";
    // `tail` is what must follow the plain share address: the title first, then the description,
    // each left out when empty. Spaces, '&', '#', '%' and '+' are encoded, while '!' and ',' stay
    // as they are, so "50% off, +2 rods" becomes "50%25%20off,%20%2B2%20rods".
    const struct {
        const char* title;
        const char* description;
        std::string tail;
    } cases[] = {
        {"", "", ""},
        {"", "Fish!", "&description=Fish!"},
        {"Tight Lines", "", "&title=Tight%20Lines"},
        {"A & B #1", "50% off, +2 rods", "&title=A%20%26%20B%20%231&description=50%25%20off,%20%2B2%20rods"},
    };
    for (const auto& c : cases) {
        auto* go = engine::GameObject::Create("links");
        auto* social = go->AddComponent<VelkSocialButtons>();
        // Both texts are set before the frame, because the address is built during it.
        social->title = c.title;
        social->description = c.description;
        engine::Application::Frame(1.f / 60.f);
        EXPECT_EQ(social->GetVkURL(), base + c.tail) << c.title << " / " << c.description;
        engine::Object::Destroy(go);
    }
}

TEST_F(LinksTest, AStoreAddressWithAnAmpersandIsEncodedInsideTheShareAddress) {
    Settings s = Settings::current();
    // The extra "hl=en&" puts an ampersand inside the store address. The settings must be in use
    // before the component's first frame, which reads them. Only the '&' turns into %26; the ':',
    // '/', '?' and '=' of the inner address stay bare.
    s.online.links.storeAppPage = "https://store.example/details?hl=en&id=";
    Settings::Use(s);
    engine::Application::setIdentifier("com.tightlines.game");
    auto* go = engine::GameObject::Create("links");
    auto* social = go->AddComponent<VelkSocialButtons>();
    engine::Application::Frame(1.f / 60.f);
    // Left bare, the '&' would end the u= field and drop the game from the shared link.
    EXPECT_EQ(social->GetFacebookURL(),
              "https://fb.example/sharer/sharer.php?u=https://store.example/details?hl=en%26id=com.tightlines.game");
}

}  // namespace
