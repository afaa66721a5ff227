/*
 * Puts a small card on the menu canvas with two time read-outs, in development builds only.
 * BuildDevPanel lays out the card, and TimeLabel hangs a UTimeText beside each empty label; that
 * component refreshes on its own period, so no pointer to it is kept here.
 */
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
    // Anchor and pivot are the panel's top left corner, so `top` is the upper edge, negative
    // downwards: -36 with height 30 ends at -66, just above the next label at -68.
    RectTransform* rt = UiKit::Rect(name, panel, {0.f, 1.f}, {20.f, top}, {460.f, height}, {0.f, 1.f});
    UiKit::Label(rt, "", 19, UiPalette::kWhite, TextAnchor::UpperLeft);
    auto* clock = rt->gameObject()->AddComponent<UTimeText>();
    clock->currentType = type;
    clock->Run = RunType::Periodically;
    clock->RunFrequency = every;
}
}  // namespace

void BuildDevPanel(MenuBuild& build) {
    if (!Application::isDevelopmentBuild()) return;
    GameObject* panel =
        UiKit::Panel("DevPanel", build.canvas, UiKit::Place::At({1.f, 0.f}, {-266.f, 80.f}, {500.f, 130.f}),
                     UiPalette::kNavy, UiKit::kRadiusSmall)
            ->gameObject();
    UiKit::Label(UiKit::Rect("Title", panel, {0.f, 1.f}, {20.f, -8.f}, {460.f, 28.f}, {0.f, 1.f}), "DEVELOPMENT", 20,
                 UiPalette::kMuted, TextAnchor::UpperLeft);
    TimeLabel(panel, "LocalTime", -36.f, 30.f, TypeTime::local, 1.f);
    // A time request goes out at every refresh: not every second.
    TimeLabel(panel, "NetworkTime", -68.f, 56.f, TypeTime::all, 5.f);
}
