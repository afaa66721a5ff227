// OnlineSettings: the parts of data/settings.json that talk to servers — the cross-promotion
// banner's list address and switches, the publisher's link tables and share endpoints, the
// network-time server — checked as the rest of the file is. Each section may be left out: the
// defaults below then hold (no promotion server, no time server, no accounts).
#pragma once

#include <string>
#include <vector>

#include "game/core/JsonCheck.h"

class OnlineSettings {
public:
    struct CrossPromo {
        // {0}: the company part of the bundle identifier, {1}: the platform word. Empty: no banner.
        std::string bannerServerURL;
        bool showOnStart = true;
        bool onceShow = true;
        float delay = 1.f;  // seconds before the list download; 0 or less: 0.15
        bool removeThisApp = true;
    };
    // A bundle-identifier prefix and what it leads to.
    struct Account {
        std::string prefix;
        std::string value;
    };
    struct Links {
        static constexpr std::size_t kPrivacyPrefix = 10;
        static constexpr std::size_t kPublisherPrefix = 15;
        std::vector<Account> privacyAccounts;  // prefix of 10 → privacy-policy address
        std::vector<Account> publishers;       // prefix of 15 → publisher name, words joined by '+'
        std::string facebookShare;             // ends in "sharer.php"
        std::string vkShare;                   // ends in "share.php"
        std::string storeAppPage;              // the store's web page of an app, ends in "details?id="
        std::string storeSearchPage;           // the store's web search, ends in "search?q="
        std::string shareTitle;                // optional, for the VK share page
        std::string shareDescription;          // optional, for the VK share page
    };
    struct NetworkTime {
        std::string server;  // host name or address; empty: no network time
        int port = 123;
        float timeoutSeconds = 3.f;
    };

    CrossPromo crossPromo;
    Links links;
    NetworkTime networkTime;

    // Reads the sections present in `doc`; false once `c` holds a problem.
    static bool Parse(JsonCheck& c, const JsonCheck::json& doc, OnlineSettings& out);
};
