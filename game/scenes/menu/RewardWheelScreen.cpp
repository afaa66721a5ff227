#include "game/scenes/menu/RewardWheelScreen.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/art/WheelArt.h"
#include "game/art/WheelSounds.h"
#include "game/rewards/RewardSpinScript.h"
#include "game/rewards/RewardSpinUIHandler.h"
#include "game/rewards/SpinWheel.h"
#include "game/rewards/WheelData.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/CoinAmount.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiKit.h"

using namespace engine;
using namespace Velk::Plugins::RewardSpin;

namespace {

// The label radius and the pointer's height are both derived from this size, so changing it moves
// them along.
constexpr float kWheelSize = 600.f;

// A coin with its sign, `size` across, on `parent` at `pos` from `anchor`.
RectTransform* Coin(GameObject* parent, Vector2 anchor, Vector2 pos, float size) {
    RectTransform* rt = UiKit::Rect("Coin", parent, anchor, pos, {size, size});
    UiKit::Circle(rt, UiPalette::kGold)->setRaycastTarget(false);
    // The sign scales with the coin and the size is truncated: a coin of 62 gets size 37, one of
    // 96 gets 57.
    UiKit::FillLabel(rt->gameObject(), "Sign", "$", static_cast<int>(size * 0.6f), UiPalette::kCoinSign);
    return rt;
}

// The wheel: its painted face, and each prize's amount along the radius through its wedge, upright
// when the wedge is under the pointer.
GameObject* Wheel(GameObject* card, const WheelData& data, float anglePerItem) {
    // Same order as the rewards list, so label i belongs to wedge i of the face painted by
    // RewardWheelFace.
    std::vector<int> counts;
    for (const RewardItem& r : data.setup.rewardsList) counts.push_back(r.count);
    RectTransform* rt = UiKit::Rect("Wheel", card, {0.5f, 0.5f}, {0.f, 0.f}, {kWheelSize, kWheelSize});
    Image* face = rt->gameObject()->AddComponent<Image>();
    face->setSprite(RewardWheelFace());
    face->setRaycastTarget(false);
    // 192 units from the hub for a wheel of 600, which puts the labels inside the rim at 300.
    const float radius = kWheelSize * 0.32f;
    for (std::size_t i = 0; i < counts.size(); ++i) {
        const float clockwise = anglePerItem * static_cast<float>(i);
        const float a = clockwise * 3.14159265f / 180.f;
        // Sine goes to x and cosine to y, so angle 0 points up and angles grow clockwise. With 45
        // degrees per item, prize 2 sits at 90 degrees, that is at (192, 0), right of the hub. The
        // label is a child of the wheel and turns with it.
        RectTransform* label = UiKit::Rect("Prize" + std::to_string(i), rt->gameObject(), {0.5f, 0.5f},
                                           {std::sin(a) * radius, std::cos(a) * radius}, {170.f, 70.f});
        // Positive z turns anticlockwise, hence the minus sign. The label leans with its wedge and
        // comes upright when the wheel has turned that wedge to the top.
        label->setLocalEulerAngles({0.f, 0.f, -clockwise});
        // A count of zero or less reads "0". Amounts from 1000 up drop from size 52 to 46 so that
        // the extra digit has room on the one line.
        UiKit::OneLine(UiKit::Label(label, counts[i] > 0 ? std::to_string(counts[i]) : "0", counts[i] >= 1000 ? 46 : 52,
                                    UiPalette::kWhite));
    }
    return rt->gameObject();
}

// A result window over the wheel, hidden.
GameObject* Result(GameObject* card, const std::string& name, const Color& colour) {
    Image* panel = UiKit::Panel(name, card, UiKit::Place::At({0.5f, 0.5f}, {0.f, -10.f}, {720.f, 380.f}), colour,
                                UiKit::kRadiusPanel);
    // Starts hidden; the returned object goes to the handler as its win or lose pop-up.
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

}  // namespace

// Serves both the large wheel and the small icon on the menu button, so the two show the same
// wedges.
std::shared_ptr<engine::Sprite> RewardWheelFace() {
    const WheelData& data = WheelData::current();
    std::vector<int> counts;
    for (const RewardItem& r : data.setup.rewardsList) counts.push_back(r.count);
    return game::art::WheelArt::Face(counts, SpinWheel::AnglePerItem(static_cast<int>(counts.size())));
}

void BuildRewardWheelScreen(MenuBuild& build) {
    const WheelData& data = WheelData::current();
    const float anglePerItem = SpinWheel::AnglePerItem(static_cast<int>(data.setup.rewardsList.size()));

    GameObject* screen = UiKit::FullScreen("RewardWheel", build.canvas, UiPalette::kShade);
    GameObject* card = UiKit::Modal(screen, {1000.f, 1000.f}, "wheel.title");
    auto* handler = screen->AddComponent<RewardSpinUIHandler>();
    handler->panel = screen;
    handler->formatTitle = data.formatTitle;

    // The money, bottom left on the card, beside the spin button.
    GameObject* money = UiKit::Panel("Money", card, UiKit::Place::At({0.f, 0.f}, {160.f, 95.f}, {240.f, 84.f}),
                                     UiPalette::kNavy, UiKit::kRadiusPill)
                            ->gameObject();
    money->GetComponent<Image>()->setRaycastTarget(false);
    Coin(money, {0.f, 0.5f}, {44.f, 0.f}, 62.f);
    handler->moneyText =
        UiKit::Label(UiKit::Rect("MoneyText", money, {1.f, 0.5f}, {-24.f, 0.f}, {160.f, 70.f}, {1.f, 0.5f}), "0", 40,
                     UiPalette::kGold, TextAnchor::MiddleRight);
    handler->closeButton =
        UiKit::CardButton("Close", card, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f}, UiPalette::kRed, "X", 48, false);

    // The wheel and the pointer over its top.
    GameObject* wheel = Wheel(card, data, anglePerItem);
    wheel->GetComponent<RectTransform>()->setAnchoredPosition({0.f, -10.f});
    auto* spin = wheel->AddComponent<SpinWheel>();
    spin->useRandom = data.useRandom;
    spin->animationCurve = data.animationCurve;
    spin->animationCurves = data.animationCurves;
    spin->animationCurveSound = data.animationCurveSound;
    auto* whirr = wheel->AddComponent<AudioSource>();
    whirr->setClip(game::art::WheelSounds::Whirr());
    spin->soundWheel = whirr;
    RectTransform* pointer =
        UiKit::Rect("Pointer", card, {0.5f, 0.5f}, {0.f, -10.f + kWheelSize * 0.5f - 18.f}, {84.f, 105.f});
    Image* pointerImage = pointer->gameObject()->AddComponent<Image>();
    pointerImage->setSprite(game::art::WheelArt::Pointer());
    pointerImage->setRaycastTarget(false);

    // The spin button: every spin is a rewarded advert watched to its end.
    Button* spinButton =
        UiKit::CardButton("Spin", card, {0.5f, 0.f}, {0.f, 95.f}, {380.f, 120.f}, UiPalette::kGreen, "", 0);
    UiKit::FillLabel(spinButton->gameObject(), "Label", "wheel.spin", 52)->rectTransform()->setOffsetMin({0.f, 34.f});
    UiKit::FillLabel(spinButton->gameObject(), "Hint", "common.watch_ad", 24, Color(1.f, 1.f, 1.f, 0.9f))
        ->rectTransform()
        ->setOffsetMax({0.f, -78.f});
    // Both buttons wait for a ready advert (the controller's first look enables them).
    spinButton->setInteractable(false);
    handler->spinBtn = spinButton;

    // The result windows, over the wheel.
    GameObject* win = Result(card, "Win", UiPalette::kNavySolid);
    handler->popupWin = win;
    handler->textTitle =
        UiKit::Label(UiKit::Rect("Title", win, {0.5f, 1.f}, {0.f, -90.f}, {660.f, 90.f}), "", 50, UiPalette::kGold);
    GameObject* amount = UiKit::Rect("Amount", win, {0.5f, 0.5f}, {0.f, -50.f}, {620.f, 120.f})->gameObject();
    RectTransform* coin = Coin(amount, {0.5f, 0.5f}, {0.f, 0.f}, 96.f);
    handler->textCount = UiKit::Label(UiKit::Rect("Count", amount, {0.5f, 0.5f}, {0.f, 0.f}, {480.f, 120.f}), "", 96,
                                      UiPalette::kWhite, TextAnchor::MiddleCenter);
    auto* pair = amount->AddComponent<CoinAmount>();
    pair->coin = coin;
    pair->amount = handler->textCount;
    auto* coins = win->AddComponent<AudioSource>();
    coins->setClip(game::art::WheelSounds::Coins());
    handler->soundCoins = coins;
    GameObject* lose = Result(card, "Lose", UiPalette::kNavySolid);
    handler->popupLose = lose;
    UiKit::Label(UiKit::Rect("Title", lose, {0.5f, 1.f}, {0.f, -110.f}, {660.f, 90.f}), "wheel.no_luck", 54,
                 UiPalette::kWhite);
    UiKit::Label(UiKit::Rect("Text", lose, {0.5f, 0.5f}, {0.f, -60.f}, {620.f, 120.f}), "wheel.no_luck_text", 34,
                 UiPalette::kMuted);
    screen->SetActive(false);

    // The wheel's own button on the menu's first screen.
    Button* open = UiKit::CardButton("WheelButton", build.main, {0.f, 0.f}, {170.f, 190.f}, {230.f, 250.f},
                                     UiPalette::kNavySolid, "", 0);
    RectTransform* icon = UiKit::Rect("Icon", open->gameObject(), {0.5f, 1.f}, {0.f, -95.f}, {150.f, 150.f});
    Image* iconImage = icon->gameObject()->AddComponent<Image>();
    iconImage->setSprite(RewardWheelFace());
    iconImage->setRaycastTarget(false);
    UiKit::FillLabel(open->gameObject(), "Label", "wheel.spin_and_win", 30)
        ->rectTransform()
        ->setOffsetMax({0.f, -180.f});
    open->setInteractable(false);
    handler->spinWheelBtn = open;

    // The controller stays awake with the menu, so the button is wired while the wheel is closed.
    GameObject* controller = GameObject::Create("RewardSpin");
    controller->transform()->SetParent(build.canvas->transform(), false);
    auto* script = controller->AddComponent<RewardSpinScript>();
    script->rewardSpinUIHandler = handler;
    script->spinWheelSetup = data.setup;
    script->delayCheck = data.delayCheck;
    RewardSpinScript::setInstance(script);

    build.menu->rewardSpinGO = screen;
    // With a result showing, X first takes the result away and a second press leaves the wheel.
    handler->closeButton->onClick.AddListener(handler, &RewardSpinUIHandler::OnCloseClick);
    // A tap on a result takes only the result away, back to the wheel for another spin: the card
    // says so, so a player meets the first close as the card's own and X then leaves at once.
    const Ref<RewardSpinUIHandler> handlerRef(handler);
    for (GameObject* result : {win, lose}) {
        Button* dismiss = result->AddComponent<Button>();
        dismiss->setColors(UiKit::Tints());
        dismiss->setTargetGraphic(result->GetComponent<Image>());
        dismiss->onClick.AddListener([handlerRef] {
            if (handlerRef) handlerRef->SetActive(false);
        });
        UiKit::Label(UiKit::Rect("Continue", result, {0.5f, 0.f}, {0.f, 34.f}, {620.f, 40.f}), "common.tap_to_continue",
                     26, UiPalette::kMuted);
    }
}
