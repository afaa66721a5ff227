/*
 * Builds the daily reward's objects and wires them to one handler: a hidden window with a holder
 * for each day, an amount and two closing buttons, and a hidden development panel.
 * BuildDailyRewardScreen creates the handler first, because both builders write into its fields,
 * and adds the reward script last, once the handler has its panel, stars, marks and amounts. The
 * per-day lists are filled in a single loop, so the same index means the same day in each. COLLECT
 * and the X share one closing routine, which goes to the handler and then refreshes the menu's
 * money.
 */
#include "game/scenes/menu/DailyRewardScreen.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/GameSounds.h"
#include "game/art/RewardArt.h"
#include "game/rewards/DailyRewardScript.h"
#include "game/rewards/DailyRewardText.h"
#include "game/rewards/DailyRewardUIHandler.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/CoinAmount.h"
#include "game/ui/LangLabel.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiKit.h"

using namespace engine;
using namespace Velk::Plugins::DailyReward;

namespace {

// The loop and the column step follow this count, but a holder's width does not: with 8 days the
// step would be 165 units, less than the 168 of a holder, and neighbours would overlap.
constexpr int kDays = 7;
constexpr Color kHolder = Color::FromBytes(236, 241, 248);
constexpr Color kEmptyStar = Color::FromBytes(206, 214, 228);

// The pale and the gold star of a day both come from here with the same size and offset, so one
// lies exactly over the other.
Image* StarImage(const std::string& name, GameObject* parent, float size, const Color& color) {
    Image* star =
        UiKit::Rect(name, parent, {0.5f, 0.5f}, {0.f, 8.f}, {size, size})->gameObject()->AddComponent<Image>();
    star->setSprite(game::art::RewardArt::Star());
    star->setColor(color);
    star->setRaycastTarget(false);
    return star;
}

// The window: a card with the week's seven holders, each with its star, over the texts.
void BuildPanel(MenuBuild& build, DailyRewardUIHandler* ui) {
    // The shade is the root of the window, so switching this one object on or off takes the card
    // and its contents along.
    GameObject* panel = UiKit::FullScreen("DailyReward", build.canvas, UiPalette::kShade);
    GameObject* card = UiKit::Modal(panel, {1480.f, 800.f}, "daily.title");
    UiKit::Label(UiKit::Rect("Hint", card, {0.5f, 1.f}, {0.f, -135.f}, {1300.f, 50.f}), "daily.subtitle", 32,
                 UiPalette::kMutedInk);

    GameObject* week = UiKit::Rect("Week", card, {0.5f, 1.f}, {0.f, -300.f}, {1320.f, 210.f})->gameObject();
    // The step is 1320 / 7, about 188.6, and a holder stands in the middle of its step: x is about
    // 94.3 for the first day and 1225.7 for the last, which leaves some 20 units between
    // neighbours.
    const float step = 1320.f / kDays;
    for (int i = 0; i < kDays; ++i) {
        GameObject* holder =
            UiKit::Rect("Day" + std::to_string(i + 1), week, {0.f, 0.5f}, {step * (i + 0.5f), 0.f}, {168.f, 200.f})
                ->gameObject();
        UiKit::Rounded(holder, UiKit::kRadiusPanel, kHolder)->setRaycastTarget(false);
        // Today's holder is ringed in the accent colour.
        GameObject* mark = UiKit::Fill("Today", holder)->gameObject();
        Image* ring = mark->AddComponent<Image>();
        ring->setSprite(Sprites::RoundedOutline(UiKit::kRadiusPanel, 6));
        // Sliced stretches the outline to the holder's size without distorting its rounded
        // corners.
        ring->setType(Image::Type::Sliced);
        ring->setColor(UiPalette::kOrange);
        ring->setRaycastTarget(false);
        mark->SetActive(false);
        // todayMarks, stars and dayAmounts each gain one entry per pass. Keep them the same length
        // and order, or an index would stand for different days in different lists.
        ui->todayMarks.emplace_back(mark);
        // The day still to come shows its star pale; a day of the streak lays the gold one over it.
        StarImage("Slot", holder, 96.f, kEmptyStar);
        // Only the gold star goes to the handler. The pale one is made first, so it lies beneath
        // and shows wherever the gold one is hidden.
        ui->stars.emplace_back(StarImage("Star", holder, 96.f, UiPalette::kGold));
        LangLabel::Set(UiKit::Label(UiKit::Rect("Caption", holder, {0.5f, 1.f}, {0.f, -26.f}, {160.f, 36.f}), "", 24,
                                    UiPalette::kMutedInk),
                       "daily.day", {Lang::Num("day", i + 1)});
        // What the day pays, under its star: the days to come show what they hold.
        GameObject* pay = UiKit::Rect("Pays", holder, {0.5f, 0.f}, {0.f, 30.f}, {160.f, 40.f})->gameObject();
        RectTransform* payCoin = UiKit::Rect("Coin", pay, {0.5f, 0.5f}, {0.f, 0.f}, {32.f, 32.f});
        UiKit::Circle(payCoin, UiPalette::kGold)->setRaycastTarget(false);
        UiKit::FillLabel(payCoin->gameObject(), "Sign", "$", 20, UiPalette::kCoinSign);
        Text* payText = UiKit::OneLine(
            UiKit::Label(UiKit::Rect("Amount", pay, {0.5f, 0.5f}, {0.f, 0.f}, {120.f, 40.f}), "", 30, UiPalette::kInk));
        // The coin and the amount are both placed at the middle of their parent and would overlap
        // as they stand, so this component is given the two of them and the gap to keep between
        // them.
        auto* pair = pay->AddComponent<CoinAmount>();
        pair->coin = payCoin;
        pair->amount = payText;
        pair->gap = 8.f;
        ui->dayAmounts.emplace_back(payText);
    }

    ui->SubTitle = UiKit::Label(UiKit::Rect("SubTitle", card, {0.5f, 0.5f}, {0.f, -70.f}, {1360.f, 70.f}), "", 44,
                                UiPalette::kInk);
    GameObject* amount = UiKit::Rect("Amount", card, {0.5f, 0.f}, {0.f, 250.f}, {360.f, 100.f})->gameObject();
    // A radius of 50 is half the height of 100, which turns the ends into half circles; change the
    // two together.
    UiKit::Rounded(amount, 50, UiPalette::kNavy)->setRaycastTarget(false);
    GameObject* coin = UiKit::Rect("Coin", amount, {0.f, 0.5f}, {52.f, 0.f}, {76.f, 76.f})->gameObject();
    Image* coinImage = coin->AddComponent<Image>();
    coinImage->setSprite(Sprites::Circle());
    coinImage->setColor(UiPalette::kGold);
    coinImage->setRaycastTarget(false);
    UiKit::FillLabel(coin, "Sign", "$", 46, UiPalette::kCoinSign);
    ui->DailyCount =
        UiKit::Label(UiKit::Rect("DailyCount", amount, {1.f, 0.5f}, {-40.f, 0.f}, {230.f, 80.f}, {1.f, 0.5f}), "", 52,
                     UiPalette::kGold, TextAnchor::MiddleCenter);

    // Closing is what pays, whichever way the window is closed.
    Button* collect = UiKit::CardButton("Collect", card, {0.5f, 0.f}, {0.f, 100.f}, {420.f, 110.f}, UiPalette::kOrange,
                                        "daily.collect", 50);
    build.collectButton = collect;
    Button* close =
        UiKit::CardButton("Close", card, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f}, UiPalette::kRed, "X", 48, false);
    // The click routine outlives this function, so it captures its own references rather than
    // `build`, and tests each before use.
    const Ref<DailyRewardUIHandler> uiRef(ui);
    const Ref<MenuController> menuRef = build.menuRef;
    const auto closePanel = [uiRef, menuRef] {
        // The handler goes first because closing pays the reward; refreshing the money before it
        // would show the old sum.
        if (uiRef) uiRef->OnCloseClick();
        if (menuRef) menuRef->UpdateMoneyText();
    };
    collect->onClick.AddListener(closePanel);
    close->onClick.AddListener(closePanel);
    panel->SetActive(false);
    ui->panel = panel;
}

// Development builds: the four buttons that move the script's day and a check that reopens the
// window, over a read-out of each value the reward keeps. It opens from a small button in the top
// bar, and then lies under the bar on the left, over the title: the corners below are taken by
// the wheel's button and the development panel.
void BuildDebugPanel(MenuBuild& build, DailyRewardUIHandler* ui) {
    constexpr float kWidth = 490.f, kButtonW = 148.f, kButtonH = 44.f, kGap = 10.f, kRow = 24.f;
    GameObject* debug =
        UiKit::Rect("DailyRewardDebug", build.canvas, {0.f, 1.f}, {16.f, -135.f}, {kWidth, 318.f}, {0.f, 1.f})
            ->gameObject();
    UiKit::Rounded(debug, UiKit::kRadiusSmall, UiPalette::kNavy);
    struct Action {
        const char* name;
        const char* caption;
        void (DailyRewardUIHandler::*handler)();
    } actions[] = {{"Claim", "CLAIM", &DailyRewardUIHandler::OnClaimClick},
                   {"Reset", "RESET", &DailyRewardUIHandler::OnResetClick},
                   {"AddDay", "+1 DAY", &DailyRewardUIHandler::OnAddDayClick},
                   {"AddHour", "+1 HOUR", &DailyRewardUIHandler::OnAddHourClick},
                   {"ClearPrefs", "CLEAR PREFS", &DailyRewardUIHandler::OnClearPrefs}};
    int i = 0;
    for (const Action& a : actions) {
        const bool clear = std::string(a.name) == "ClearPrefs";
        // CLEAR PREFS takes two columns and the gap between them, 2 * 148 + 10 = 306. As the fifth
        // button (i = 4) it falls in the second row and column, with its centre at 10 + 158 + 153
        // + 6 = 327, so it spans 174 to 480 and ends level with the third column above.
        const float w = clear ? 2.f * kButtonW + kGap : kButtonW;
        const float x = kGap + static_cast<float>(i % 3) * (kButtonW + kGap) + w * 0.5f + 6.f;
        const float y = -kGap - kButtonH * 0.5f - static_cast<float>(i / 3) * (kButtonH + kGap);
        Button* b = UiKit::CardButton(a.name, debug, {0.f, 1.f}, {x, y}, {w, kButtonH},
                                      clear ? UiPalette::kRed : UiPalette::kTeal, a.caption, 22, false);
        b->onClick.AddListener(ui, a.handler);
        ++i;
    }
    // The read-out starts under the two button rows, at -2 * 54 - 10 = -118. That leaves 200 of
    // the panel's 318 units, room for eight rows of 24; more rows need a taller panel.
    const float top = -2.f * (kButtonH + kGap) - kGap;
    // Each value up to rewardDaysCount gets a row, so an enumerator placed after that one would be
    // left out of the read-out.
    for (int type = 0; type <= static_cast<int>(InfoType::rewardDaysCount); ++type) {
        RectTransform* rt =
            UiKit::Rect("Info" + std::to_string(type), debug, {0.f, 1.f}, {18.f, top - static_cast<float>(type) * kRow},
                        {kWidth - 30.f, kRow}, {0.f, 1.f});
        Text* label = UiKit::Label(rt, "", 19, UiPalette::kMuted, TextAnchor::MiddleLeft);
        auto* info = rt->gameObject()->AddComponent<DailyRewardText>();
        info->_text = label;
        info->currentType = static_cast<InfoType>(type);
        info->Run = Velk::Utils::RunType::Periodically;
    }
    debug->SetActive(false);
    ui->debugPanel = debug;

    // In other builds the panel still exists and the handler still holds it, but no button is made
    // here to open it.
    if (!Application::isDevelopmentBuild()) return;
    Button* toggle = UiKit::CardButton("DailyRewardDebugButton", build.canvas, {0.f, 1.f}, {720.f, -75.f},
                                       {240.f, 80.f}, UiPalette::kTeal, "DAILY DEBUG", 26);
    const Ref<GameObject> debugRef(debug);
    toggle->onClick.AddListener([debugRef] {
        if (debugRef) debugRef->SetActive(!debugRef->activeSelf());
    });
}

}  // namespace

void BuildDailyRewardScreen(MenuBuild& build) {
    GameObject* go = GameObject::Create("DailyReward");
    auto* ui = go->AddComponent<DailyRewardUIHandler>();
    auto* sound = go->AddComponent<AudioSource>();
    sound->setClip(game::art::GameSounds::MakeSound(game::art::SoundKind::Joy));
    ui->audioSource = sound;
    // Both builders add to the same canvas. The window comes second, so its shade lies over the
    // development panel and its button.
    BuildDebugPanel(build, ui);
    BuildPanel(build, ui);

    auto* script = go->AddComponent<DailyRewardScript>();
    script->dailyRewardUIHandler = ui;
    // The debug panel waits for its button rather than covering the menu at every start.
    script->showDebugPanel = false;
}
