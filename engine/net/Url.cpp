/*
 * Percent-encodes text for a query value and extracts an address's scheme, working byte by byte.
 */
#include "engine/net/Url.h"

#include <cctype>
#include <cstring>

namespace engine::net {

std::string Url::EncodeQueryValue(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // strchr also finds the terminating zero, so a zero byte is ruled out first and becomes
        // %00.
        if (std::isalnum(c) || (c != 0 && std::strchr("-._~:/?=@!$'()*,;", c))) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string Url::Scheme(const std::string& url) {
    const auto colon = url.find(':');
    if (colon == std::string::npos || colon == 0) return {};
    std::string s;
    for (std::size_t i = 0; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(url[i]);
        // A scheme starts with a letter; digits, plus, minus and dot count only after it, so
        // "1a:x" gives empty.
        const bool ok = std::isalpha(c) || (i > 0 && (std::isdigit(c) || c == '+' || c == '-' || c == '.'));
        if (!ok) return {};
        s += static_cast<char>(std::tolower(c));
    }
    return s;
}

}  // namespace engine::net
