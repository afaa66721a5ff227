// HudView: what a person sees of the game scene in one frame — where the fishing button is and what
// it says, the casting needle and its target, the tension gauge's level, the swipe prompt on show,
// the pop-up texts, the open menus and the aiming marker on the water — read from the screen
// rectangles of the HUD's elements and the camera, never from the fishing controller's state.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/math/Math.h"
#include "engine/ui/Rect.h"

struct HudView {
    // The fishing button's screen rectangle, and its label.
    std::optional<engine::Rect> fishingButton;
    std::string buttonLabel;

    // The casting bar while aiming: screen x of the needle's centre, of the target's centre, the
    // target's half width, and the bar's ends (where the needle's centre turns).
    bool aiming = false;
    float needleX = 0.f;
    float targetX = 0.f;
    float targetHalfWidth = 0.f;
    float barMin = 0.f;
    float barMax = 0.f;

    // The tension gauge while a fish is on: how full it is, 0..1.
    bool fighting = false;
    float tension = 0.f;

    // The swipe prompt on show: 0 left, 1 right, 2 up; -1 none.
    int prompt = -1;

    std::array<bool, 9> popups{};
    bool pauseMenu = false;
    bool endMenu = false;
    // On the end-of-game menu: the place and reward lines, and its buttons (next level only after
    // a won mission that is not the location's last).
    std::string placeText;
    std::string rewardText;
    std::optional<engine::Rect> nextLevelButton;
    std::optional<engine::Rect> replayButton;
    bool loseMenu = false;
    // The tutorial page on show, if any: its button that turns the page.
    std::optional<engine::Rect> tutorialButton;

    // The aiming marker on the water, when shown (the rig is ready to cast).
    bool markerShown = false;
    engine::Vector3 marker{0.f};

    // The main camera's place and view direction.
    engine::Vector3 cameraPosition{0.f};
    engine::Vector3 cameraForward{0.f, 0.f, 1.f};

    // Reads the frame as the latest UI layout shows it.
    static HudView Read();
};
