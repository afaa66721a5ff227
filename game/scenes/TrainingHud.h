// TrainingHud: builds the game scene's practice corner on the HUD — the strike slider's panel
// (nine zones, marker, catch button, floating labels), the arrow strip with its four arrow kinds,
// and the "Training" button, chooser and result card — and wires them to the fishing controller's
// two challenges and the look control.
#pragma once

#include "engine/core/GameObject.h"

class GameController;
class FirstPersonLook;
class TrainingMenu;

class TrainingHud {
public:
    // Screen paths the built-in player and the tests look for.
    static constexpr const char* kTrainingButton = "HUD/TrainingButton/Button";
    static constexpr const char* kStrikeChoice = "HUD/TrainingChooser/Card/Strike";
    static constexpr const char* kArrowsChoice = "HUD/TrainingChooser/Card/Arrows";
    static constexpr const char* kCatchButton = "HUD/CatchButton";
    static constexpr const char* kZones = "HUD/StrikeSlider/Zones";
    static constexpr const char* kMarker = "HUD/StrikeSlider/Marker/Area/Handle";
    static constexpr const char* kStrip = "HUD/ArrowStrip";
    static constexpr const char* kResultCard = "HUD/TrainingResult";
    static constexpr const char* kResultOk = "HUD/TrainingResult/Ok";

    // `hud` is the HUD canvas; the game's `slides` and `arrows` get their layout.
    static TrainingMenu* Build(engine::GameObject* hud, GameController* game, FirstPersonLook* look);
};
