#include "game/ui/TrainingMenu.h"

#include <cctype>
#include <cmath>

#include "engine/core/Time.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/FirstPersonLook.h"
#include "game/fishing/GameController.h"
#include "game/fishing/PlayerController.h"
#include "game/fishing/SliderController.h"
#include "game/ui/LangLabel.h"

namespace {
// Touches the object only when its state differs, because Update calls this every frame; an empty
// reference is skipped.
void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go && go->activeSelf() != shown) go->SetActive(shown);
}
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeSelf();
}
}  // namespace

void TrainingMenu::Start() {
    // Added after the challenges were created: their creation sets the events afresh.
    if (game && game->slides) game->slides->EndSlides.Add(this, &TrainingMenu::OnEndSlides);
    if (game && game->arrows) game->arrows->EndArrows.Add(this, &TrainingMenu::OnEndArrows);
    Show(chooserGO, false);
    Show(resultCardGO, false);
    Show(leadInGO, false);
    Show(countdownGO, false);
}

bool TrainingMenu::AttemptUnderWay() const {
    // With no game to ask, the answer is busy, which keeps the training button and chooser from
    // being offered.
    if (!game) return true;
    const PlayerController* rig = game->player;
    return game->isCast || game->isFishPeck || Shown(castBarGO) || (rig && (rig->isFishing || !rig->isBobberInRod));
}

void TrainingMenu::OnTrainingButtonClick() {
    if (series_ != Series::None || AttemptUnderWay()) return;
    Show(resultCardGO, false);
    Show(chooserGO, true);
}

void TrainingMenu::OnCloseChooser() {
    Show(chooserGO, false);
}

void TrainingMenu::StartStrike() {
    if (!game || !game->slides || series_ != Series::None) return;
    // Begin comes before the challenge is started, so series_ already matches if the end event is
    // raised.
    Begin(Series::Strike);
    game->slides->ZeroTries();
    game->slides->SpawnSlides();
}

void TrainingMenu::StartArrows() {
    if (!game || !game->arrows || series_ != Series::None) return;
    Begin(Series::Arrows);
    game->arrows->ZeroCountSwipe();
    game->arrows->StartSpawn();
}

void TrainingMenu::Begin(Series s) {
    series_ = s;
    Show(chooserGO, false);
    Show(resultCardGO, false);
    Show(trainingButtonGO, false);
    // Aim stays where it is: a drag or the arrow keys answer the challenge, not the view.
    if (look) look->SetActiveControl(false);
}

void TrainingMenu::End() {
    // Clearing series_ first makes the rest of Update skip its series steps in the same frame.
    series_ = Series::None;
    SetSeriesLayout(false);
    Show(leadInGO, false);
    if (look) look->SetActiveControl(true);
}

void TrainingMenu::SetSeriesLayout(bool stepAside) {
    // Acts only on a change. During an arrow lead-in Update passes false every frame, and without
    // this check that would keep switching on objects that something else had hidden.
    if (stepAside == steppedAside_) return;
    steppedAside_ = stepAside;
    for (const auto& go : hiddenDuringSeries) Show(go, !stepAside);
}

void TrainingMenu::OnEndSlides() {
    if (series_ != Series::Strike || !game || !game->slides) return;
    End();
    const SliderController& s = *game->slides;
    ShowResult("practice.strike_title", "practice.strike_result",
               {Lang::Num("good", s.goodTries), Lang::Num("bad", s.badTries)});
}

void TrainingMenu::OnEndArrows() {
    if (series_ != Series::Arrows || !game || !game->arrows) return;
    End();
    const ArrowController& a = *game->arrows;
    ShowResult("practice.arrows_title", "practice.arrows_result",
               {Lang::Num("perfect", a.countPerfectSwipe), Lang::Num("good", a.countGoodSwipe),
                Lang::Num("bad", a.countBadSwipe), Lang::Num("missed", a.countMissSwipe)});
}

void TrainingMenu::ShowResult(const std::string& titleKey, const std::string& textKey, const Lang::Args& args) {
    // The record of the series stays in English, whatever the player reads.
    lastResult_ = Lang::In(Lang::kEnglish, titleKey) + ": " + Lang::In(Lang::kEnglish, textKey, args);
    // In capitals like every title bar; the bar's text modifier only acts when it is made.
    LangLabel::SetUpper(resultTitle.get(), titleKey);
    LangLabel::Set(resultText.get(), textKey, args);
    Show(resultCardGO, true);
}

void TrainingMenu::ShowCountdown() {
    const SliderController* slides = game ? game->slides.get() : nullptr;
    const float left =
        series_ == Series::Strike && slides && !slides->isMarkerMoving() ? slides->startDelayLeft() : 0.f;
    const int seconds = static_cast<int>(std::ceil(left));
    Show(countdownGO, seconds > 0);
    const std::string n = std::to_string(seconds);
    if (countdownText && seconds > 0 && countdownText->text() != n) countdownText->setText(n);
    const std::string hint =
        seconds > 0 ? Lang::Get("practice.get_ready_count", {Lang::Num("count", seconds)}) : Lang::Get(kStrikeHint);
    if (strikeHintText && strikeHintText->text() != hint) {
        if (seconds > 0)
            LangLabel::Set(strikeHintText.get(), "practice.get_ready_count", {Lang::Num("count", seconds)});
        else
            LangLabel::Set(strikeHintText.get(), kStrikeHint);
    }
}

void TrainingMenu::OnCloseResult() {
    Show(resultCardGO, false);
}

void TrainingMenu::Update() {
    const bool busy = AttemptUnderWay();
    ArrowController* arrows = game ? game->arrows.get() : nullptr;

    if (series_ == Series::Arrows && arrows) {
        if (arrows->isInLeadIn() && busy) {
            // A cast started before the strip showed: the run gives way to the fishing.
            arrows->DeactiveSpawnArrow();
            End();
        } else if (!arrows->isInLeadIn() && !arrows->isStripShown()) {
            End();  // called off by someone else: no result to show
        }
    }
    // The rod steps aside for the whole series: START under "get ready" would offer a cast.
    if (series_ != Series::None) SetSeriesLayout(true);
    if (series_ == Series::Arrows && arrows) Show(leadInGO, arrows->isInLeadIn());
    ShowCountdown();

    // Offered in free fishing between attempts; a result card or the chooser takes its place.
    const bool offer = game && game->isFreeFishing && series_ == Series::None && !busy && !Shown(chooserGO);
    Show(trainingButtonGO, offer);
    if (busy) {
        Show(chooserGO, false);
        Show(resultCardGO, false);
    }
}
