#include "game/scenes/menu/RewardWheelScreen.h"

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/MenuController.h"
#include "game/ui/UiKit.h"

using namespace engine;

void BuildRewardWheelScreen(MenuBuild& build) {
    GameObject* wheel = UiKit::FullScreen("RewardWheel", build.canvas, UiPalette::kShade);
    GameObject* wheelCard = UiKit::Modal(wheel, {900.f, 900.f}, "REWARD WHEEL");
    Button* wheelClose = UiKit::CardButton("Close", wheelCard, {1.f, 1.f}, {-70.f, -70.f}, {100.f, 100.f},
                                           UiPalette::kRed, "X", 48, false);
    wheel->SetActive(false);
    build.menu->rewardSpinGO = wheel;
    MenuBuild::ShowOnClick(wheelClose, wheel, false);
}
