/*
 * Builds the promotion banner on a canvas of its own: a framed button with a picture inside, and
 * the CrossPromoBanner component that drives both. The component gets its switches and server from
 * the settings, and a click on the frame goes to its BtnBanner.
 */
#include "game/scenes/menu/CrossPromoScreen.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Settings.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/services/CrossPromoBanner.h"
#include "game/ui/UiKit.h"

using namespace engine;

void BuildCrossPromoBanner(MenuBuild&) {
    // Below the menu's canvas: its full-screen windows then lie over the banner and take its clicks.
    GameObject* root = UiKit::Canvas("CrossPromo", -1);
    // Only the canvas component is switched off. The root stays active, so the banner component on
    // it can still run while nothing is drawn.
    root->GetComponent<Canvas>()->setEnabled(false);

    RectTransform* frame = UiKit::Rect("Banner", root, {0.5f, 0.f}, {0.f, 100.f}, {600.f, 160.f});
    UiKit::DropShadow(frame, UiKit::kRadiusSmall);
    UiKit::Rounded(frame, UiKit::kRadiusSmall, UiPalette::kNavySolid);
    auto* button = frame->gameObject()->AddComponent<Button>();
    UiKit::ButtonTints(button);
    RectTransform* picture = UiKit::Fill("Picture", frame->gameObject());
    // An inset of 8 on each side keeps the frame visible around the picture, which gets 584 × 144.
    picture->setOffsetMin({8.f, 8.f});
    picture->setOffsetMax({-8.f, -8.f});
    auto* image = picture->gameObject()->AddComponent<Image>();
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);

    // The values are copied into the component here, so a later change of the settings does not
    // reach this banner.
    const OnlineSettings::CrossPromo& s = Settings::current().online.crossPromo;
    auto* banner = root->AddComponent<CrossPromoBanner>();
    banner->showOnStart = s.showOnStart;
    banner->onceShow = s.onceShow;
    banner->delay = s.delay;
    banner->removeThisApp = s.removeThisApp;
    banner->bannerServerURL = s.bannerServerURL;
    banner->uiBannerImg = image;
    button->onClick.AddListener(banner, &CrossPromoBanner::BtnBanner);
}
