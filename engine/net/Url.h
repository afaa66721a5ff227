// engine::net::Url: small helpers for building addresses from texts the game does not control.
#pragma once

#include <string>

namespace engine::net {

class Url {
public:
    // `text` made safe as the value of a query field: letters, digits and - . _ ~ stay, and so do
    // : / ? = @ ! $ ' ( ) * , ; (which a query value may hold); every other byte — space, & # + %,
    // control and non-ASCII bytes — becomes %XX. An address that is already well formed passes
    // through unchanged.
    static std::string EncodeQueryValue(const std::string& text);
    // The scheme of `url` in lower case ("https", "market"), or empty when it has none.
    static std::string Scheme(const std::string& url);
};

}  // namespace engine::net
