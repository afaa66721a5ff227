#include "game/scenes/menu/DevPanel.h"

#include "engine/core/Engine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UTimeText.h"
#include "game/scenes/menu/MenuBuild.h"
#include "game/ui/UiKit.h"

using namespace engine;
using Velk::Utils::RunType;
using Velk::Utils::TypeTime;
using Velk::Utils::UTimeText;

namespace {
void TimeLabel(GameObject* panel, const char* name, float top, float height, TypeTime type, float every) {
    RectTransform* rt = UiKit::Rect(name, panel, {0.f, 1.f}, {24.f, top}, {532.f, height}, {0.f, 1.f});
    UiKit::Label(rt, "", 21, UiPalette::kWhite, TextAnchor::UpperLeft);
    auto* clock = rt->gameObject()->AddComponent<UTimeText>();
    clock->currentType = type;
    clock->Run = RunType::Periodically;
    clock->RunFrequency = every;
}
}  // namespace

void BuildDevPanel(MenuBuild& build) {
    if (!Application::isDevelopmentBuild()) return;
    GameObject* panel =
        UiKit::Panel("DevPanel", build.canvas, UiKit::Place::At({0.f, 0.f}, {314.f, 90.f}, {580.f, 140.f}),
                     UiPalette::kNavy, UiKit::kRadiusSmall)
            ->gameObject();
    UiKit::Label(UiKit::Rect("Title", panel, {0.f, 1.f}, {24.f, -10.f}, {532.f, 30.f}, {0.f, 1.f}), "DEVELOPMENT", 20,
                 UiPalette::kMuted, TextAnchor::UpperLeft);
    TimeLabel(panel, "LocalTime", -42.f, 32.f, TypeTime::local, 1.f);
    // A time request goes out at every refresh: not every second.
    TimeLabel(panel, "NetworkTime", -76.f, 60.f, TypeTime::all, 5.f);
}
