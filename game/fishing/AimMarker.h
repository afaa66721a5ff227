// AimMarker: how the aiming marker reads on screen. The marker object stands where the cast is
// aimed; its drawn ring follows it at a size that still reads far away, tilted up towards the eye
// where it would lie edge-on, and drawn on the same line of sight but nearer the camera than the
// boat, so the bow never hides it. A label under it says whether the rod can land anything there.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class PlayerController;

class AimMarker : public engine::Component {
public:
    static constexpr const char* kFishHere = "aim.fish_here";
    static constexpr const char* kNoFish = "aim.no_fish";

    engine::Ref<PlayerController> player;  // whose marker this is
    engine::Ref<engine::Transform> ring;   // the drawn ring, a child of the marker
    // The label: its object (a pill on the HUD), its text, and the full-screen rectangle it is
    // placed in. Any may be left empty: then there is no label.
    engine::Ref<engine::RectTransform> label;
    engine::Ref<engine::Text> labelText;
    engine::Ref<engine::RectTransform> labelArea;

    // The ring keeps its true size out to this distance from the eye and grows beyond it, up to
    // the growth limit.
    float trueSizeWithin = 9.f;
    float maxGrowth = 3.f;
    // Seen from lower than this many degrees above its plane, it is tilted up to be seen so.
    float leastViewAngle = 35.f;
    float ringRadius = 0.7f;  // its outer radius at size 1, arrowheads left out
    // How far from the camera the ring is drawn at most, along the line of sight to where it stands
    // (nearer than the bow, farther than the rod's grip).
    float drawnWithin = 1.f;
    float labelGap = 12.f;  // UI units between the ring's lowest point and the label

    bool isLabelShown() const { return label && label->gameObject()->activeSelf(); }

    // An AimMarker on the rig for its marker's drawn ring, with its label on the HUD `hud` (none
    // when null).
    static AimMarker* Build(PlayerController* rig, engine::Transform* drawnRing, engine::GameObject* hud);

    void LateUpdate() override;
    void OnDisable() override;

private:
    void ShowLabel(bool show);
};
