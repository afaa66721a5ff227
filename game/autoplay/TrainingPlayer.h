// TrainingPlayer: the built-in player's practice run (`--training strike|arrows`). In free fishing,
// between attempts, it opens the HUD's "Training" button, picks the challenge, plays one series
// through the input layer — Space when the strike slider's marker runs over a green zone, the
// arrow key of the oldest unanswered arrow as it crosses the strip's centre — then reads the
// result card, closes it and reports the judged results.
#pragma once

#include <string>

#include "engine/input/ScriptedInput.h"
#include "engine/ui/Rect.h"

class TrainingPlayer {
public:
    std::string kind;  // "strike" or "arrows"; empty: no practice run

    bool wanted() const { return !kind.empty() && !done_; }
    bool done() const { return done_; }
    // One frame of the practice run; true while it holds the frame (the rest of the player waits).
    bool Step(engine::ScriptedInput& input, double now);
    // Adds the run's results to the player's report ("text" or "json").
    void AddTo(std::string& report, const std::string& format) const;

private:
    void Strike(engine::ScriptedInput& input, double now);
    void Arrows(engine::ScriptedInput& input, double now);
    bool Tap(engine::ScriptedInput& input, const char* path, double now);

    enum class Stage { Open, Choose, Play, Result };
    Stage stage_ = Stage::Open;
    bool done_ = false;
    double busyUntil_ = 0.0;
    double stageSince_ = -1.0;
    float lastMarkerX_ = 0.f;
    bool hasLastMarker_ = false;
    std::string card_;  // what the result card said
    int good_ = 0, bad_ = 0, perfect_ = 0, arrowGood_ = 0, arrowBad_ = 0, missed_ = 0;
};
