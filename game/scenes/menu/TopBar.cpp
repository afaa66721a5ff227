/*
 * Builds the strip along the top of the menu, with the level panel on the left and the settings
 * button, money and earn button placed from the right edge. Parts that change later are handed on
 * by pointer: the level texts and slider to a HallOfFameMenu on the level panel, the money text
 * and earn button to the menu controller, and both buttons to the build record. build.canvas and
 * build.menu must be set before the call.
 */
#include "game/scenes/menu/TopBar.h"

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/HallOfFameMenu.h"
#include "game/ui/LangLabel.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiKit.h"

using namespace engine;

void BuildTopBar(MenuBuild& build) {
    GameObject* bar = UiKit::Fill("TopBar", build.canvas)->gameObject();
    auto* barRt = bar->GetComponent<RectTransform>();
    // Anchored to the whole top edge, so a width delta of 0 follows the canvas while the height
    // stays 150; the top pivot makes the bar hang down from the edge.
    barRt->setAnchors({0.f, 1.f}, {1.f, 1.f});
    barRt->setPivot({0.5f, 1.f});
    barRt->setSizeDelta({0.f, 150.f});
    barRt->setAnchoredPosition({0.f, 0.f});

    // Level and experience, kept by a hall-of-fame component of its own.
    GameObject* level = UiKit::Rect("Level", bar, {0.f, 0.5f}, {40.f, 0.f}, {520.f, 104.f}, {0.f, 0.5f})->gameObject();
    // A radius of 52 is half the height of 104, which rounds the ends fully.
    UiKit::Rounded(level, 52, UiPalette::kNavy)->setRaycastTarget(false);
    GameObject* badge = UiKit::Rect("Badge", level, {0.f, 0.5f}, {8.f, 0.f}, {88.f, 88.f}, {0.f, 0.5f})->gameObject();
    Image* badgeImage = badge->AddComponent<Image>();
    badgeImage->setSprite(Sprites::Circle());
    badgeImage->setColor(UiPalette::kOrange);
    badgeImage->setRaycastTarget(false);
    UiKit::FillLabel(badge, "Star", "\u2605", 52, Color::white());
    Text* levelText = LangLabel::Set(
        UiKit::Label(UiKit::Rect("LevelText", level, {0.f, 1.f}, {114.f, -10.f}, {330.f, 50.f}, {0.f, 1.f}), "", 38,
                     Color::white(), TextAnchor::MiddleLeft),
        "player.level", {Lang::Num("level", 1)});
    Slider* exp = UiKit::Slider("ExpSlider", level, {0.f, 0.f}, {114.f, 24.f}, {220.f, 18.f}, UiPalette::kGold, false);
    // With the pivot on its left edge the slider runs from 114 to 334, starting in line with the
    // level text.
    exp->GetComponent<RectTransform>()->setPivot({0.f, 0.5f});
    Text* expText = UiKit::Label(UiKit::Rect("ExpText", level, {1.f, 0.f}, {-28.f, 33.f}, {160.f, 40.f}, {1.f, 0.5f}),
                                 "", 22, Color::FromBytes(200, 214, 236), TextAnchor::MiddleRight);
    auto* levelView = level->AddComponent<HallOfFameMenu>();
    levelView->levelText = levelText;
    levelView->expText = expText;
    levelView->expSlider = exp;

    // Settings, then the money with its earn button, from the right.
    Button* settings = UiKit::CardButton("SettingsButton", bar, {1.f, 0.5f}, {-92.f, 0.f}, {104.f, 104.f},
                                         UiPalette::kNavySolid, "\u2699", 60);
    // The right-hand pivot makes the panel cover 170 to 550 units from the bar's right edge, so
    // extra width would grow toward the earn button.
    GameObject* money =
        UiKit::Rect("Money", bar, {1.f, 0.5f}, {-170.f, 0.f}, {380.f, 104.f}, {1.f, 0.5f})->gameObject();
    UiKit::Rounded(money, 52, UiPalette::kNavy)->setRaycastTarget(false);
    GameObject* coin = UiKit::Rect("Coin", money, {0.f, 0.5f}, {52.f, 0.f}, {76.f, 76.f})->gameObject();
    Image* coinImage = coin->AddComponent<Image>();
    coinImage->setSprite(Sprites::Circle());
    coinImage->setColor(UiPalette::kGold);
    coinImage->setRaycastTarget(false);
    UiKit::FillLabel(coin, "Sign", "$", 46, UiPalette::kCoinSign);
    Text* moneyText =
        UiKit::Label(UiKit::Rect("MoneyText", money, {1.f, 0.5f}, {-30.f, 0.f}, {270.f, 80.f}, {1.f, 0.5f}), "0", 46,
                     UiPalette::kGold, TextAnchor::MiddleRight);
    Button* earn = UiKit::CardButton("Earn", bar, {1.f, 0.5f}, {-680.f, 0.f}, {210.f, 104.f}, UiPalette::kGreen, "", 0);
    // The two labels split the height of 104: this one stays off the lowest 30 units, the hint
    // gives up the top 66 and keeps 38.
    UiKit::FillLabel(earn->gameObject(), "Label", "+60", 44, Color::white())
        ->GetComponent<RectTransform>()
        ->setOffsetMin({0.f, 30.f});
    UiKit::FillLabel(earn->gameObject(), "Hint", "common.watch_ad", 22, Color(1.f, 1.f, 1.f, 0.9f))
        ->GetComponent<RectTransform>()
        ->setOffsetMax({0.f, -66.f});
    build.settingsButton = settings;
    build.earnButton = earn;
    build.menu->moneyTexts.emplace_back(moneyText);
    build.menu->EarnButtons.emplace_back(earn);
    earn->onClick.AddListener(build.menu, &MenuController::OnEarnButtonClick);
}
