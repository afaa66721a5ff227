/*
 * Reads the three optional server-related sections of the settings document into an
 * OnlineSettings, checking the form of each value. Parse takes the sections in turn; each section
 * parser fetches its object and reads the fields through String, Address and the JsonCheck
 * methods. The shared JsonCheck carries the problem, and the first failure ends the work. Values
 * go straight into the result, so after a false return it may mix new values with defaults and
 * should be dropped.
 */
#include "game/core/OnlineSettings.h"

#include <algorithm>

using json = JsonCheck::json;

namespace {

// The size test comes first because the subtraction is unsigned and would wrap for a text shorter
// than the tail. An empty tail matches any text, which Address uses for "no fixed ending".
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Printable ASCII without spaces: what an address may hold as it stands.
bool Printable(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](char ch) {
        // The cast gives bytes from 0x80 up the same value whether char is signed or not. A UTF-8
        // letter such as 0xC3 0xA9 is refused, as 0xC3 is not below 0x7f.
        const auto c = static_cast<unsigned char>(ch);
        return c > 0x20 && c < 0x7f;
    });
}

bool IsWebAddress(const std::string& s) {
    // rfind with position 0 can match only at the start, so it works as a "starts with" test. The
    // scheme must be in lower case.
    return (s.rfind("http://", 0) == 0 || s.rfind("https://", 0) == 0) && Printable(s);
}

// A text field; `allowEmpty` lets it be "".
bool String(JsonCheck& c, const json& obj, const std::string& path, const char* key, std::string& out,
            JsonCheck::Need need = JsonCheck::Required) {
    const json* v = c.Field(obj, path, key, need);
    // A null here means either an absent field or a failed one. For an optional field c.ok() tells
    // them apart: absent counts as success and `out` keeps its value.
    if (!v) return need == JsonCheck::Optional && c.ok();
    if (!v->is_string()) return c.Fail(JsonCheck::Join(path, key), "must be a text");
    out = v->get<std::string>();
    return true;
}

// A web address ending in `tail` (any when empty); `allowEmpty` for "none".
bool Address(JsonCheck& c, const json& obj, const std::string& path, const char* key, const std::string& tail,
             bool allowEmpty, std::string& out) {
    std::string s;
    if (!String(c, obj, path, key, s)) return false;
    // Has to come before the form check, which an empty text would fail.
    if (s.empty() && allowEmpty) {
        out.clear();
        return true;
    }
    // The tail must be the very end: where "share.php" is asked for, an address ending in
    // "share.php?x=1" is refused.
    if (!IsWebAddress(s) || !EndsWith(s, tail))
        return c.Fail(JsonCheck::Join(path, key), std::string("must be an http or https address without spaces") +
                                                      (tail.empty() ? "" : ", ending in \"" + tail + "\"") +
                                                      (allowEmpty ? ", or \"\"" : ""));
    out = s;
    return true;
}

// `o` is tested first, so a failed section is never dereferenced. Placeholders such as {0} pass
// the address check because braces are printable ASCII. The delay may go down to -1.
bool ParseCrossPromo(JsonCheck& c, const json& doc, OnlineSettings::CrossPromo& out) {
    const char* path = "crossPromo";
    const json* o = c.Object(doc, "", path, {"bannerServerURL", "showOnStart", "onceShow", "delay", "removeThisApp"});
    return o && Address(c, *o, path, "bannerServerURL", "", true, out.bannerServerURL) &&
           c.Bool(*o, path, "showOnStart", out.showOnStart) && c.Bool(*o, path, "onceShow", out.onceShow) &&
           c.Float(*o, path, "delay", -1.f, 60.f, out.delay, JsonCheck::Required, "a number of seconds") &&
           c.Bool(*o, path, "removeThisApp", out.removeThisApp);
}

// Rows of {"prefix": …, key: …}: the prefix exactly `prefixLength` characters long.
bool ParseAccounts(JsonCheck& c, const json& links, const char* key, const char* valueKey, std::size_t prefixLength,
                   bool valueIsAddress, std::vector<OnlineSettings::Account>& out) {
    // `valueKey` names the second field of a row and `valueIsAddress` picks its check. Rows keep
    // their file order, and two rows with the same prefix are both kept.
    const json* rows = c.List(links, "links", key, "must be a list of rows");
    if (!rows) return false;
    const std::string path = JsonCheck::Join("links", key);
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const std::string at = JsonCheck::At(path, i);
        const json& row = (*rows)[i];
        if (!row.is_object()) return c.Fail(at, "must be an object");
        if (!c.OnlyFields(row, at, {"prefix", valueKey})) return false;
        OnlineSettings::Account a;
        if (!String(c, row, at, "prefix", a.prefix)) return false;
        // The length is exact and counted in bytes. "com.sample" has 10 and fits the privacy
        // table; "com.sample.fish" has 15 and fits the publisher table.
        if (a.prefix.size() != prefixLength)
            return c.Fail(JsonCheck::Join(at, "prefix"),
                          "must be the first " + std::to_string(prefixLength) + " characters of a bundle identifier");
        if (valueIsAddress) {
            if (!Address(c, row, at, valueKey, "", false, a.value)) return false;
        } else {
            if (!c.Text(row, at, valueKey, a.value)) return false;
            // It goes into a store search address as it stands.
            const bool searchForm = std::all_of(a.value.begin(), a.value.end(), [](char ch) {
                // Plain ASCII ranges keep the result independent of the locale. "Blue+Lake"
                // passes, "Blue Lake" fails at the space.
                return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '+' ||
                       ch == '-' || ch == '.' || ch == '_';
            });
            if (!searchForm)
                return c.Fail(JsonCheck::Join(at, valueKey),
                              "must be letters, digits, '-', '.' or '_', the words joined by '+'");
        }
        out.push_back(std::move(a));
    }
    return true;
}

// Once the section is present, the four addresses must be given and may not be empty; the two
// share texts may be left out. Swapping the two share addresses is caught, since "sharer.php" does
// not end in "share.php".
bool ParseLinks(JsonCheck& c, const json& doc, OnlineSettings::Links& out) {
    const char* path = "links";
    const json* o = c.Object(doc, "", path,
                             {"privacyAccounts", "publishers", "facebookShare", "vkShare", "storeAppPage",
                              "storeSearchPage", "shareTitle", "shareDescription"});
    return o &&
           ParseAccounts(c, *o, "privacyAccounts", "url", OnlineSettings::Links::kPrivacyPrefix, true,
                         out.privacyAccounts) &&
           ParseAccounts(c, *o, "publishers", "name", OnlineSettings::Links::kPublisherPrefix, false, out.publishers) &&
           Address(c, *o, path, "facebookShare", "sharer.php", false, out.facebookShare) &&
           Address(c, *o, path, "vkShare", "share.php", false, out.vkShare) &&
           Address(c, *o, path, "storeAppPage", "details?id=", false, out.storeAppPage) &&
           Address(c, *o, path, "storeSearchPage", "search?q=", false, out.storeSearchPage) &&
           String(c, *o, path, "shareTitle", out.shareTitle, JsonCheck::Optional) &&
           String(c, *o, path, "shareDescription", out.shareDescription, JsonCheck::Optional);
}

bool ParseNetworkTime(JsonCheck& c, const json& doc, OnlineSettings::NetworkTime& out) {
    const char* path = "networkTime";
    const json* o = c.Object(doc, "", path, {"server", "port", "timeoutSeconds"});
    if (!o || !String(c, *o, path, "server", out.server)) return false;
    // all_of is true for an empty text, so "" passes and means no server. The colon lets IPv6
    // addresses through.
    const bool hostForm = std::all_of(out.server.begin(), out.server.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '.' ||
               ch == '-' || ch == ':';
    });
    // A hyphen is allowed inside the name but not at its start: "time-a" passes, "-time" fails.
    if (!hostForm || (!out.server.empty() && out.server[0] == '-'))
        return c.Fail("networkTime.server", "must be a host name or an address, or \"\" for none");
    // Both fields are required even when the server is "".
    return c.Int(*o, path, "port", 1, 65535, out.port) &&
           c.Float(*o, path, "timeoutSeconds", 0.1f, 30.f, out.timeoutSeconds, JsonCheck::Required,
                   "a number of seconds");
}

}  // namespace

// An absent section leaves that part of `out` as it was, which means the defaults for a fresh
// object. The final c.ok() also gives false if `c` held a problem before this call.
bool OnlineSettings::Parse(JsonCheck& c, const json& doc, OnlineSettings& out) {
    if (doc.contains("crossPromo") && !ParseCrossPromo(c, doc, out.crossPromo)) return false;
    if (doc.contains("links") && !ParseLinks(c, doc, out.links)) return false;
    if (doc.contains("networkTime") && !ParseNetworkTime(c, doc, out.networkTime)) return false;
    return c.ok();
}
