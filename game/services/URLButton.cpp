/*
 * Builds store addresses from the running game's bundle identifier, opening either a publisher
 * search or the game's own page, and logs the value used in development builds.
 */
#include "game/services/URLButton.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "game/core/Settings.h"

void URLButton::Awake() {
    bundle = engine::Application::identifier();
}

void URLButton::SetCompanyName() {
    constexpr std::size_t n = OnlineSettings::Links::kPublisherPrefix;
    if (bundle.size() < n) return;
    const std::string prefix = bundle.substr(0, n);
    // The first row with an equal prefix wins; without a match companyName keeps its earlier
    // value.
    for (const auto& row : Settings::current().online.links.publishers)
        if (row.prefix == prefix) {
            companyName = row.value;
            return;
        }
}

void URLButton::FreeGamesBtn() {
    SetCompanyName();
    if (engine::Application::isDevelopmentBuild()) engine::Debug::Log(companyName);
    engine::Application::OpenURL("market://search?q=pub:" + companyName);
}

void URLButton::RateUs() {
    if (engine::Application::isDevelopmentBuild()) engine::Debug::Log(bundle);
    engine::Application::OpenURL("market://details?id=" + bundle);
}
