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

void BuildSettingsLinks(MenuBuild& build) {
    if (!build.settings) return;
    GameObject* row = UiKit::Rect("Links", build.settings, {0.5f, 0.f}, {0.f, 70.f}, {1180.f, 80.f})->gameObject();
    auto button = [row](const char* name, int i, const char* caption) {
        return UiKit::CardButton(name, row, {0.f, 0.5f}, {110.f + 240.f * static_cast<float>(i), 0.f}, {220.f, 80.f},
                                 UiPalette::kNavySolid, caption, 28);
    };
    const OnlineSettings::Links& links = Settings::current().online.links;
    auto* social = row->AddComponent<Velk::Utilites::VelkSocialButtons>();
    social->title = links.shareTitle;
    social->description = links.shareDescription;
    social->privacyButton = button("Privacy", 0, "PRIVACY");
    social->facebookButton = button("Facebook", 1, "FACEBOOK");
    social->vkButton = button("Vk", 2, "VK");
    auto* store = row->AddComponent<URLButton>();
    button("MoreGames", 3, "MORE GAMES")->onClick.AddListener(store, &URLButton::FreeGamesBtn);
    button("Rate", 4, "RATE US")->onClick.AddListener(store, &URLButton::RateUs);
}
