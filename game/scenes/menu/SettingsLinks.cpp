/*
 * Adds a row of five link buttons under the settings card and hands them to two components on the
 * row's own object: three buttons become fields of the social component, two get click listeners
 * on the store component.
 */
#include "game/scenes/menu/SettingsLinks.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Settings.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/services/URLButton.h"
#include "game/services/VelkSocialButtons.h"
#include "game/ui/UiKit.h"

using namespace engine;

// Works on build.settings, which BuildSettingsScreen fills, so that has to run first; while it is
// null no row is built.
void BuildSettingsLinks(MenuBuild& build) {
    if (!build.settings) return;
    // A white strip like the card above it, so the row reads as part of the window over the dimmed menu.
    RectTransform* strip = UiKit::Rect("Links", build.settings, {0.5f, 0.f}, {0.f, 75.f}, {1240.f, 110.f});
    UiKit::DropShadow(strip, UiKit::kRadiusPanel, 8.f, UiPalette::kCardShadow);
    UiKit::Rounded(strip, UiKit::kRadiusPanel, UiPalette::kWhite);
    GameObject* row = strip->gameObject();
    // The index alone sets the place: button 4 sits at 140 + 4 * 240 = 1100, and steps of 240
    // leave 20 between buttons 220 wide.
    auto button = [row](const char* name, int i, const char* caption) {
        return UiKit::CardButton(name, row, {0.f, 0.5f}, {140.f + 240.f * static_cast<float>(i), 0.f}, {220.f, 76.f},
                                 UiPalette::kNavySolid, caption, 28, false);
    };
    const OnlineSettings::Links& links = Settings::current().online.links;
    auto* social = row->AddComponent<Velk::Utilites::VelkSocialButtons>();
    social->title = links.shareTitle;
    social->description = links.shareDescription;
    social->privacyButton = button("Privacy", 0, "settings.privacy");
    social->facebookButton = button("Facebook", 1, "settings.facebook");
    social->vkButton = button("Vk", 2, "settings.vk");
    auto* store = row->AddComponent<URLButton>();
    button("MoreGames", 3, "settings.more_games")->onClick.AddListener(store, &URLButton::FreeGamesBtn);
    button("Rate", 4, "settings.rate_us")->onClick.AddListener(store, &URLButton::RateUs);
}
