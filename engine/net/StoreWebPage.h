// engine::net::StoreWebPage: where a store address goes on a desktop, which has no store app: a
// "market://details?id=X" address opens the store's web page of app X, "market://search?q=Y"
// its web search for Y. The two web addresses are the game's settings (Set); every other
// address passes through as it is.
#pragma once

#include <string>

namespace engine::net {

class StoreWebPage {
public:
    // `appPage` ends where the app's identifier goes ("…details?id="), `searchPage` where the
    // search text goes ("…search?q=").
    static void Set(std::string appPage, std::string searchPage);
    // The address to open on a desktop for `url`; empty when it is a store address of another
    // kind, or no web page is set for it.
    static std::string ForDesktop(const std::string& url);

private:
    static inline std::string appPage_;
    static inline std::string searchPage_;
};

}  // namespace engine::net
