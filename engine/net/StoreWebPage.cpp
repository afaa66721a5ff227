#include "engine/net/StoreWebPage.h"

#include "engine/net/Url.h"

namespace engine::net {

void StoreWebPage::Set(std::string appPage, std::string searchPage) {
    appPage_ = std::move(appPage);
    searchPage_ = std::move(searchPage);
}

std::string StoreWebPage::ForDesktop(const std::string& url) {
    if (Url::Scheme(url) != "market") return url;
    // The scheme's case is free; what follows it is taken as it is.
    const std::string rest = url.substr(url.find(':') + 1);
    const std::string details = "//details?id=", search = "//search?q=";
    if (rest.rfind(details, 0) == 0 && !appPage_.empty()) return appPage_ + rest.substr(details.size());
    if (rest.rfind(search, 0) == 0 && !searchPage_.empty()) return searchPage_ + rest.substr(search.size());
    return {};
}

}  // namespace engine::net
