// TrainingMenu: the free-fishing HUD's practice corner. While no attempt is under way a "Training"
// button offers the strike slider and the arrow run; during a series the look is held still and
// the fishing button steps aside (in an arrow run only once the strip shows: starting a cast in
// the lead-in calls the run off), and each series ends on a small card with its judged results.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class GameController;
class FirstPersonLook;

class TrainingMenu : public engine::Component {
public:
    enum class Series { None, Strike, Arrows };

    engine::Ref<GameController> game;  // its `slides` and `arrows` are the two challenges
    engine::Ref<FirstPersonLook> look;
    engine::Ref<engine::GameObject> trainingButtonGO;
    engine::Ref<engine::GameObject> chooserGO;
    engine::Ref<engine::GameObject> resultCardGO;
    engine::Ref<engine::Text> resultTitle;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::GameObject> leadInGO;  // "get ready" while an arrow run leads in
    // What steps aside while a series runs (the fishing button and its shadow).
    std::vector<engine::Ref<engine::GameObject>> hiddenDuringSeries;
    // The casting bar: once it shows, a cast has started.
    engine::Ref<engine::GameObject> castBarGO;

    // Button actions.
    void OnTrainingButtonClick();
    void OnCloseChooser();
    void StartStrike();
    void StartArrows();
    void OnCloseResult();

    Series running() const { return series_; }
    // The texts of the last result card.
    const std::string& lastResult() const { return lastResult_; }

    void Start() override;
    void Update() override;

private:
    bool AttemptUnderWay() const;
    void Begin(Series s);
    void End();
    void ShowResult(const std::string& title, const std::string& text);
    void OnEndSlides();
    void OnEndArrows();
    void SetSeriesLayout(bool stepAside);

    Series series_ = Series::None;
    bool steppedAside_ = false;
    std::string lastResult_;
};
