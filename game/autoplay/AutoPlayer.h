// AutoPlayer: the built-in player. In the menu it picks the mode, the location's tile and the
// mission by tapping them, and stops with a note when the one asked for is shown locked. It fishes
// through the input layer only — drags on open water
// that turn the view towards a fishing spot, taps, holds and releases of the fishing button, and
// swipes — and decides only from what is on screen (HudView): the aiming marker, the casting
// needle and its target, the tension gauge, the prompt on show. It reacts as a person would, a
// few tenths of a second late; `skill` sets how close to the target it stops the needle. At a
// tournament's end it reads the result, closes the advert, and goes on through the end-of-game
// menu: the next mission after a win, the skip offered after three losses, else back to the menu
// for the same mission. After its attempts or games it goes back to the menu, claims the rewards
// of the achievements in the hall of fame, prints the report (AttemptLog, AchievementClaims) and
// quits the program. It survives scene loads.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/input/ScriptedInput.h"
#include "engine/math/Math.h"
#include "game/Game.h"
#include "game/autoplay/AchievementClaims.h"
#include "game/autoplay/AttemptLog.h"
#include "game/autoplay/DailyRewardStep.h"
#include "game/autoplay/HudView.h"
#include "game/autoplay/ShopVisit.h"
#include "game/autoplay/TrainingPlayer.h"
#include "game/autoplay/WheelVisit.h"
#include "game/fishing/FishZonesData.h"

class AutoPlayer : public engine::Component {
public:
    int attempts = 5;             // free fishing: attempts to make
    int games = 1;                // tournaments: games to play to their end
    float skill = 0.8f;           // 0..1
    std::string report = "text";  // "text" or "json"
    std::string mode = "free";
    int location = 0;
    int level = 1;
    float swipeReactionMin = 0.25f;  // seconds from a prompt showing to the swipe
    float swipeReactionMax = 0.4f;
    float gripReaction = 0.18f;    // seconds from seeing the gauge to pressing or letting go (set by skill)
    float wrongSwipeChance = 0.f;  // of a swipe going the wrong way (set by skill)
    float tapHold = 0.06f;         // how long a tap keeps the button down
    // Seconds without progress after which the player gives up and reports.
    float patience = 90.f;
    // Keeps the first fish on the line for good: the tension in the band, the prompts unanswered.
    bool holdFight = false;
    // "best": before the first game, buys and chooses the best rod, line and hook it can afford in
    // the gear shop (ShopVisit); "ladder": the cheapest step up of each for the location it is to
    // fish that it can afford; "none": leaves the shop alone.
    std::string shopping = "best";
    // Starts in the menu and makes its choices there; false: the game scene was opened directly.
    bool fromMenu = true;
    // Where the report goes; stdout when empty.
    std::function<void(const std::string&)> output;
    // Quits the program once the report is out.
    bool quitWhenDone = true;

    void Configure(const game::GameOptions& options);
    // The hand's own generator: its state for a game's seed, and a uniform draw in [lo, hi).
    static std::uint64_t HandState(std::uint64_t seed);
    static float HandDraw(std::uint64_t& state, float lo, float hi);
    // What a cast into `zone` brings on average with this gear: each of its fish as likely, in
    // pounds when the rod reaches it and the line and hook hold it, else nothing.
    static float SpotWorth(const FishZonesData::Zone& zone, int rod, int line, int hook);
    bool done() const { return done_; }
    const AttemptLog& log() const { return log_; }
    // The report as it stands.
    std::string Report() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Ready(const HudView& v, double now);
    void Aim(const HudView& v, double now);
    void Fight(const HudView& v, double now);
    void Prompt(const HudView& v, double now);
    void LookForWater(const HudView& v, double now);
    void EndOfGame(const HudView& v, double now);
    // The menu scene is up: choose the mode, the location, the mission; or, after the session, end.
    void Menu(double now);
    // An advert on show is closed as soon as it offers a close button; true while one is up.
    bool Advert(double now);
    // The session is played: back to the menu through the pause menu (free fishing).
    void Leave(const HudView& v, double now);
    // Taps the element at `path` when shown; false when it is not.
    bool TapPath(const std::string& path, double now);
    void PickSpot();
    void Finish(bool stuck);
    void Hold(double t, bool down);
    float Uniform(float lo, float hi);
    float Gaussian();

    engine::ScriptedInput input_;
    AttemptLog log_;
    TrainingPlayer training_;  // `--training`: one practice series instead of fishing attempts
    AchievementClaims claims_;
    DailyRewardStep dailyReward_;
    bool done_ = false;
    bool stuck_ = false;
    std::uint64_t rng_ = 0;

    // What the player has in mind for the current attempt.
    bool spotChosen_ = false;
    engine::Vector3 spot_{0.f};  // where the bobber should land
    int spotIndex_ = 0;
    int turns_ = 0;               // view adjustments made for this cast
    float reach_ = 0.82f;         // landing distance over marker distance, learnt from each cast
    float markerDistance_ = 0.f;  // of the cast under way
    bool landingSeen_ = false;

    double busyUntil_ = 0.0;   // a gesture under way: no new decision before it ends
    double tapAt_ = -1.0;      // when the fishing button was last tapped to start aiming
    double aimSeenAt_ = -1.0;  // when the casting bar came up
    float aimOffset_ = 0.f;    // this cast's miss, in screen pixels
    float lastNeedle_ = 0.f;
    bool hasLastNeedle_ = false;
    bool holding_ = false;  // the pointer holds the fishing button
    float gripLow_ = 0.42f, gripHigh_ = 0.6f;
    int promptSeen_ = -1;
    double promptAt_ = 0.0;
    bool swiped_ = false;
    double noMarkerSince_ = -1.0;
    double tutorialSeenAt_ = -1.0;
    double endSeenAt_ = -1.0;
    double lastProgress_ = 0.0;
    int lastFinished_ = 0;

    int level_ = 1;               // the mission to choose in the menu, from 1
    bool leaving_ = false;        // every attempt or game is played: on the way back to the menu
    double screenSeenAt_ = -1.0;  // when the current menu screen or advert was first seen
    std::string screen_;          // which one
    std::string locked_;          // what the menu showed locked, for the report
    WheelVisit wheel_;            // the reward wheel's spins, before the first game
    ShopVisit shopVisit_;
};
