// SliderController: the strike slider challenge. A marker sweeps to and fro along a bar of equal
// zones, each good (green) or bad (red) at random; each press of the catch button judges the zone
// under the marker, three tries to a series, then the bar hides and EndSlides is raised. The
// fishing controller reads tryCounts to split a catch's weight range; the layout's controls start
// a series (SpawnSlides), press (OnCatchButtonClick) and clear the counters (ZeroTries).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class GradientLeftRight;

class SliderController : public engine::Component {
public:
    engine::Ref<engine::GameObject> SlidesGO;      // the whole challenge; shown during a series
    engine::Event<> EndSlides;                     // raised once after a series' last try
    engine::Ref<engine::Transform> zoneContainer;  // its children are the zones, left to right
    float width = 600.f;

    float goodChance = 0.3f;

    engine::Ref<engine::Slider> slider;  // the marker, 0 = left end, 1 = right end
    int tryCounts = 3;

    int goodTries = 0;
    int badTries = 0;
    engine::Ref<engine::GameObject> cathButtonGO;  // visible only while the marker moves
    // The result label's placeholder in the layout (its parent and position place the copies), and
    // the template that makes a copy.
    engine::Ref<engine::GameObject> slidesInfoTextGO;
    engine::Template slidesInfoTextTemplate;

    float slidesTextInfoLifeTime = 1.f;
    float speedKoef = 1.f;  // slider units per second of scaled time
    // The result label's colour for each verdict: a bad try must not read as a good one.
    engine::Color goodTextColor = engine::Color::FromBytes(76, 196, 96);
    engine::Color badTextColor = engine::Color::FromBytes(240, 72, 72);

    // Seconds the marker stands still at the start of a series, the zones on show.
    static constexpr float kStartDelay = 3.f;

    void SpawnSlides();
    void OnCatchButtonClick();
    void ZeroTries() { goodTries = badTries = 0; }
    void SetActiveSlidesGO(bool isActive);

    // Read-only views for the HUD, the built-in player and tests.
    bool isMarkerMoving() const { return isNeedGo; }
    // Scaled seconds left of the start delay (0 once the marker moves, or with no series).
    float startDelayLeft() const { return delayLeft; }
    int triesMade() const { return currentTry; }
    const std::vector<bool>& zonesGoodness() const { return cellsGoodness; }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    float cellWidth = 0.f;

    std::vector<engine::Ref<engine::RectTransform>> zoneTransforms;
    std::vector<engine::Ref<engine::Image>> zoneImages;
    std::vector<bool> cellsGoodness;

    int currentTry = 0;

    engine::Ref<engine::Transform> slidesInfoTextTransform;

    engine::Ref<GradientLeftRight> grad;
    bool isNeedGo = false;
    bool isUpMove = true;
    float delayLeft = 0.f;
    engine::Ref<engine::Transform> spawnedSlidesInfoTextTransform;
    engine::Ref<engine::Text> spawnedSlidesInfoText;

    void SetZones();
    void SetGradient(int id);
    engine::Routine SetHandler();
    void SpawnSlidesInfoText(const std::string& s);
};
