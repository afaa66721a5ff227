// GameScene: the builder of the scene "game" — the boat and the angler's rig with its camera, rods,
// bobbers and line, the water with its fish zones and current, the four locations' scenery under
// the switcher, the fishing controller with its neighbours, the sound board and the HUD — wired
// as a scene file would wire them. Also the paths of the HUD elements, for tools and the built-in
// player that find them on screen.
#pragma once

#include <string>

namespace engine {
class Scene;
}

class GameScene {
public:
    static constexpr const char* kName = "game";

    // HUD elements by path (engine::UI::Find / FindRect).
    static constexpr const char* kHud = "HUD";
    static constexpr const char* kFishingButton = "HUD/FishingButton";
    static constexpr const char* kFishingButtonLabel = "HUD/FishingButton/Label";
    static constexpr const char* kTensionGauge = "HUD/TensionGauge";
    static constexpr const char* kTensionTrack = "HUD/TensionGauge/Track";
    static constexpr const char* kTensionFill = "HUD/TensionGauge/Track/Fill";
    static constexpr const char* kCastSlider = "HUD/CastSlider";
    static constexpr const char* kCastNeedle = "HUD/CastSlider/NeedleArea/Needle";
    static constexpr const char* kCastTarget = "HUD/CastSlider/Target";
    static constexpr const char* kSwipeLeft = "HUD/Swipes/SwipeLeft";
    static constexpr const char* kSwipeRight = "HUD/Swipes/SwipeRight";
    static constexpr const char* kSwipeUp = "HUD/Swipes/SwipeUp";
    static constexpr const char* kPauseButton = "HUD/PauseButton";
    static constexpr const char* kJoystick = "HUD/Joystick";
    static constexpr const char* kPauseMenu = "HUD/PauseMenu";
    static constexpr const char* kEndGameMenu = "HUD/EndGameMenu";
    static constexpr const char* kPlaceText = "HUD/EndGameMenu/Card/PlaceText";
    static constexpr const char* kRewardText = "HUD/EndGameMenu/Card/RewardText";
    static constexpr const char* kNextLevelButton = "HUD/EndGameMenu/Card/NextLevel";
    static constexpr const char* kReplayButton = "HUD/EndGameMenu/Card/Replay";
    static constexpr const char* kLoseContinueMenu = "HUD/LoseContinueMenu";
    // Pop-up text i is kPopups + "/Popup" + i.
    static constexpr const char* kPopups = "HUD/Popups";
    static std::string PopupPath(int index);
    // The aiming marker on the water (a scene object, engine::GameObject::Find).
    static constexpr const char* kMarker = "AimMarker";

    // Registers the builder under kName.
    static void Register();
    static void Build(engine::Scene& scene);
};
