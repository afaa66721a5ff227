// TrophyRoom: the trophy room — the five heaviest catches of all (free fishing and tournaments
// alike), each as its species' model turning on a plinth, with a card under it telling the
// species, the weight, the place and the date. The plinths stand in the camera's own space and
// are spread each frame to sit over their cards whatever the window's shape.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class FishJournal;

class TrophyRoom : public engine::Behaviour {
public:
    static constexpr const char* kTitle = "trophy.title";
    static constexpr const char* kEmpty = "trophy.empty";
    static constexpr const char* kEmptyHint = "trophy.empty_hint";

    struct Place {
        engine::Ref<engine::GameObject> plinth;  // the holder the room spreads
        engine::Ref<engine::GameObject> stand;   // where the model goes, on the turning top
        engine::Ref<engine::GameObject> model;
        int modelFish = -1;
        engine::Ref<engine::Text> species;
        engine::Ref<engine::Text> weight;
        engine::Ref<engine::Text> where;
    };
    std::vector<Place> places;             // place 0 the heaviest
    engine::Ref<engine::GameObject> room;  // the 3D part, shown with the screen
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::Button> backButton;

    // Puts trophy k of `journal` on plinth k (an empty plinth where there is none).
    void Refresh(const FishJournal& journal);
    // The species on show on plinth `place`; -1 for an empty one.
    int fishShown(int place) const;

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // The screen's template under `canvas` (hidden) with its room riding on `camera` (hidden too).
    static TrophyRoom* Build(engine::GameObject* canvas, engine::Camera* camera);
};
