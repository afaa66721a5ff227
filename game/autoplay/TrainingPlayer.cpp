/*
 * Plays one practice series through scripted taps and key presses, moving through the stages Open,
 * Choose, Play and Result. Step does at most one thing per call and returns true while the rest of
 * the player has to wait. During Play it hands over to Strike or Arrows, which judge the moment
 * from the positions and colours on screen. The counts are taken from the controllers when the
 * result card shows, and AddTo later puts them into the report.
 */
#include "game/autoplay/TrainingPlayer.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/GameController.h"
#include "game/fishing/SliderController.h"
#include "game/scenes/TrainingHud.h"
#include "game/ui/LangLabel.h"
#include "game/ui/TrainingMenu.h"

using engine::KeyCode;

namespace {
constexpr double kTap = 0.06;

std::string TextAt(const std::string& path) {
    engine::RectTransform* rt = engine::UI::Find(path);
    if (!rt) return {};
    auto* text = rt->gameObject()->GetComponent<engine::Text>();
    return LangLabel::English(text);
}
}  // namespace

// Fails without side effects when the element is not shown, so Step can try again on the next
// call. A tap at 10.0 s blocks further decisions until 10.46 s, giving the screen time to change.
bool TrainingPlayer::Tap(engine::ScriptedInput& input, const char* path, double now) {
    const auto r = engine::UI::FindRect(path);
    if (!r) return false;
    input.Tap(now, r->center(), kTap);
    busyUntil_ = now + kTap + 0.4;
    return true;
}

bool TrainingPlayer::Step(engine::ScriptedInput& input, double now) {
    if (!wanted()) return false;
    GameController* gc = GameController::insctance;
    if (!gc) return false;
    // A gesture is still under way or settling; true keeps the rest of the player from acting in
    // between.
    if (now < busyUntil_) return true;
    if (stageSince_ < 0.0) stageSince_ = now;

    switch (stage_) {
        case Stage::Open:
            // The button shows between attempts; until then the rest of the player waits too.
            if (Tap(input, TrainingHud::kTrainingButton, now)) {
                stage_ = Stage::Choose;
                stageSince_ = now;
            }
            return true;
        case Stage::Choose:
            // Any kind other than "strike" plays the arrows, here and in the stages below.
            if (Tap(input, kind == "strike" ? TrainingHud::kStrikeChoice : TrainingHud::kArrowsChoice, now)) {
                stage_ = Stage::Play;
                stageSince_ = now;
            }
            return true;
        case Stage::Play:
            // Looked for before the time scale is tested, so the card is noticed even when it
            // shows with time stopped.
            if (engine::UI::FindRect(TrainingHud::kResultCard)) {
                stage_ = Stage::Result;
                stageSince_ = now;
                return true;
            }
            // No keys are sent while time stands still.
            if (engine::Time::timeScale() <= 0.f) return true;
            if (kind == "strike")
                Strike(input, now);
            else
                Arrows(input, now);
            return true;
        // stageSince_ holds the moment the card was first seen, so it is read and closed one
        // second after that.
        case Stage::Result:
            // Read the card, then close it.
            if (now - stageSince_ < 1.0) return true;
            card_ = TextAt(std::string(TrainingHud::kResultCard) + "/Text");
            // Copied into members before the card is closed, so AddTo needs no controller.
            if (gc->slides) good_ = gc->slides->goodTries, bad_ = gc->slides->badTries;
            if (gc->arrows) {
                perfect_ = gc->arrows->countPerfectSwipe;
                arrowGood_ = gc->arrows->countGoodSwipe;
                arrowBad_ = gc->arrows->countBadSwipe;
                missed_ = gc->arrows->countMissSwipe;
            }
            Tap(input, TrainingHud::kResultOk, now);
            done_ = true;
            return true;
    }
    return true;
}

// Presses Space when the marker is about to be well inside a green zone. The guess needs the
// marker's place in the previous frame, so that memory is dropped whenever the button is hidden or
// a key has been sent.
void TrainingPlayer::Strike(engine::ScriptedInput& input, double now) {
    // The marker can be judged only while the strike button shows.
    if (!engine::UI::FindRect(TrainingHud::kCatchButton)) {
        hasLastMarker_ = false;
        return;
    }
    const auto marker = engine::UI::FindRect(TrainingHud::kMarker);
    engine::RectTransform* zones = engine::UI::Find(TrainingHud::kZones);
    if (!marker || !zones) return;
    const float x = marker->center().x;
    // Where the marker will be when the key lands, a frame from now.
    const float ahead = hasLastMarker_ ? x + (x - lastMarkerX_) : x;
    // Stored only after the prediction has used the old value: a marker at 100 and then at 108 is
    // expected at 116.
    lastMarkerX_ = x;
    hasLastMarker_ = true;
    for (int i = 0; i < zones->childCount(); ++i) {
        auto* zone = static_cast<engine::RectTransform*>(zones->GetChild(i));
        const auto r = engine::UI::RectOf(zone);
        auto* image = zone->gameObject()->GetComponent<engine::Image>();
        if (!r || !image) continue;
        // Green means more green than red in the zone's colour; other zones are passed over.
        const bool green = image->color().g > image->color().r;
        // A quarter of the width is left out on each side: a zone starting at 200 and 80 wide
        // accepts predictions between 220 and 260.
        const float margin = r->width * 0.25f;
        if (green && ahead > r->x + margin && ahead < r->x + r->width - margin) {
            input.KeyPress(now, KeyCode::Space, kTap);
            busyUntil_ = now + kTap + 0.05;
            hasLastMarker_ = false;
            return;
        }
    }
}

// Answers at most one arrow per call, taking the strip's children in order and stopping at the
// first one still waiting.
void TrainingPlayer::Arrows(engine::ScriptedInput& input, double now) {
    const auto strip = engine::UI::FindRect(TrainingHud::kStrip);
    engine::RectTransform* stripRt = engine::UI::Find(TrainingHud::kStrip);
    if (!strip || !stripRt) return;
    const float centre = strip->center().x;
    // The oldest arrow still yellow is the one waiting; answered and missed ones turned colour.
    for (int i = 0; i < stripRt->childCount(); ++i) {
        engine::GameObject* go = stripRt->GetChild(i)->gameObject();
        auto* image = go->GetComponent<engine::Image>();
        // The strip may hold other children; only images whose name starts with "Arrow" count.
        if (!image || go->name().rfind("Arrow", 0) != 0) continue;
        const engine::Color c = image->color();
        // Pure green and pure red mark arrows already settled. The comparison is exact, so any
        // other colour counts as waiting.
        if (c == engine::Color(0, 1, 0, 1) || c == engine::Color(1, 0, 0, 1)) continue;
        const auto r = engine::UI::RectOf(static_cast<engine::RectTransform*>(go->transform()));
        if (!r) return;
        const float dx = r->center().x - centre;
        // Still coming in from the right: answer when it is about to reach the centre.
        if (dx > 12.f) return;
        const std::string& name = go->name();
        const KeyCode key = name == "ArrowLeft"    ? KeyCode::LeftArrow
                            : name == "ArrowRight" ? KeyCode::RightArrow
                            : name == "ArrowUp"    ? KeyCode::UpArrow
                                                   : KeyCode::DownArrow;
        input.KeyPress(now, key, kTap);
        // Lets the key go up again before the next arrow is judged.
        busyUntil_ = now + kTap + 0.05;
        return;
    }
}

// Extends a finished report in its own format, and leaves it unchanged when no practice was asked
// for.
void TrainingPlayer::AddTo(std::string& report, const std::string& format) const {
    if (kind.empty()) return;
    if (format == "json") {
        // Parsed with exceptions off: a report that is not valid JSON comes back as discarded and
        // is left as it was.
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(report, nullptr, false);
        if (doc.is_discarded()) return;
        nlohmann::ordered_json t;
        t["kind"] = kind;
        // The counts below are written even when the series did not finish, so this flag tells
        // whether they mean anything.
        t["finished"] = done_;
        if (kind == "strike") {
            t["good"] = good_;
            t["bad"] = bad_;
        } else {
            t["perfect"] = perfect_;
            t["good"] = arrowGood_;
            t["bad"] = arrowBad_;
            t["missed"] = missed_;
        }
        doc["training"] = t;
        report = doc.dump(2) + "\n";
        return;
    }
    // A finished strike series reads, for example, "training strike: 7 good, 2 bad".
    std::string line = "training " + kind + ": ";
    if (!done_)
        line += "not finished";
    else if (kind == "strike")
        line += std::to_string(good_) + " good, " + std::to_string(bad_) + " bad";
    else
        line += std::to_string(perfect_) + " perfect, " + std::to_string(arrowGood_) + " good, " +
                std::to_string(arrowBad_) + " bad, " + std::to_string(missed_) + " missed";
    report += line + "\n";
}
