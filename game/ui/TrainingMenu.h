// TrainingMenu: the free-fishing HUD's practice corner. While no attempt is under way a "Training"
// button offers the strike slider and the arrow run; during a series the look is held still and
// the fishing button steps aside (a cast started in an arrow run's lead-in all the same calls the
// run off), the strike slider's start delay is counted down, and each series ends on a small card
// with its judged results.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/Lang.h"
#include "game/ui/LangLabel.h"

class GameController;
class FirstPersonLook;

class TrainingMenu : public engine::Component {
public:
    enum class Series { None, Strike, Arrows };

    // The strike panel's hint, and what each practice is for, under its button in the chooser.
    static constexpr const char* kStrikeHint = "practice.strike_on_green";
    static constexpr const char* kStrikePurpose = "practice.strike_intro";
    static constexpr const char* kArrowsPurpose = "practice.arrows_intro";

    engine::Ref<GameController> game;  // its `slides` and `arrows` are the two challenges
    engine::Ref<FirstPersonLook> look;
    engine::Ref<engine::GameObject> trainingButtonGO;
    engine::Ref<engine::GameObject> chooserGO;
    engine::Ref<engine::GameObject> resultCardGO;
    engine::Ref<engine::Text> resultTitle;
    engine::Ref<engine::Text> resultText;
    engine::Ref<engine::GameObject> leadInGO;  // "practice.get_ready_short" while an arrow run leads in
    // The strike panel's hint, which counts the start delay down, and the count where the catch
    // button comes.
    engine::Ref<engine::Text> strikeHintText;
    engine::Ref<engine::GameObject> countdownGO;
    engine::Ref<engine::Text> countdownText;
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
    void ShowResult(const std::string& titleKey, const std::string& textKey, const Lang::Args& args);
    void OnEndSlides();
    void OnEndArrows();
    void SetSeriesLayout(bool stepAside);
    void ShowCountdown();

    Series series_ = Series::None;
    bool steppedAside_ = false;
    std::string lastResult_;
};
