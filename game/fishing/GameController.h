// GameController: runs the game scene's fishing loop — the start of a game (gear, names, mode),
// then every attempt: aiming, the cast, the bite, the tension-and-distance fight with its swipe
// stages, and the landing with its weight, experience and events. Registers itself in the static
// `insctance` when created; the rig, the casting slider, the swipe prompts and the HUD reach it
// there.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "game/core/Fish.h"
#include "game/core/FishJournal.h"

class PlayerController;
class ArrowController;
class SliderController;
class TouchController;
class StartFishingSliderController;
class PlayerData;
class PlayerTableController;
class FishInfoController;
class Timer;
class BotController;
class GameMenuController;
class PoppupController;

class GameController : public engine::Component {
public:
    GameController();

    static inline engine::Ref<GameController> insctance;

    engine::Event<> OnWinGame;

    // One per rod of the profile's gear list, same indices.
    std::vector<engine::Ref<engine::GameObject>> rods;
    engine::Ref<engine::Transform> rodPlace;

    // One per bobber of the profile's gear list, same indices.
    std::vector<engine::Ref<engine::GameObject>> bobbers;
    engine::Ref<PlayerController> player;
    engine::Ref<ArrowController> arrows;
    engine::Ref<SliderController> slides;
    engine::Ref<TouchController> touchs;
    engine::Ref<StartFishingSliderController> startFishingSlider;

    engine::Ref<PlayerTableController> playerTableCompetition;
    engine::Ref<PlayerTableController> playerTableFree;
    // Entry 0 is the player's own and keeps its text; entries 1.. get drawn names (at most 20).
    std::vector<std::string> playerNames;
    // Text keys of the rivals' names.
    std::vector<std::string> possiblePlayerNames{"rival.taylor",  "rival.corbin",   "rival.thompson", "rival.harris",
                                                 "rival.jackson", "rival.clarke",   "rival.turner",   "rival.moore",
                                                 "rival.cooper",  "rival.mitchell", "rival.marshall", "rival.collins",
                                                 "rival.chapman", "rival.jenkins",  "rival.dixon",    "rival.bradley",
                                                 "rival.howard",  "rival.dawson",   "rival.spencer",  "rival.watts"};
    engine::Ref<FishInfoController> fishInfo;
    engine::Ref<Timer> timer;
    engine::Ref<BotController> bots;
    engine::Ref<GameMenuController> gameMenu;
    engine::Ref<PoppupController> poppupController;
    bool isFreeFishing = false;
    float rotatorSpeedFish = 550.f;
    float rotatorSpeedPlayer = -800.f;

    float startTensionValue = 0.5f;
    float maxGoodTension = 0.7f;  // exclusive
    float minGoodTendion = 0.3f;  // exclusive
    float tensionModifFish = -0.2f;
    float tensionModifPlayer = 0.3f;
    float distanceToFish = 10.f;

    float changeDistanceModif = 10.f;
    engine::Event<> OnStartGame;
    bool isFishPeck = false;

    bool isCast = false;

    bool endSwipe = false;

    bool swipeShowNow = false;
    engine::Event<> OnFishCatched;
    engine::Event<> OnRareFishCatched;

    // The source of this controller's float draws (bite delay, rare fish, line and hook checks,
    // weight spread): a uniform value in [min, max]. Empty means engine::Random; tests and tools
    // may put a scripted source here.
    std::function<float(float, float)> drawRange;

    // Line tension 0..1. Setting it at or beyond either end loses the fish and puts the tension
    // back to its start value.
    float tension() const { return _tension; }
    void setTension(float v);

    // The fishing button: click, press and release.
    void OnFishingButtonClick();
    void OnFishingButtonDown() { isFishingButtonDown = true; }
    void OnFishingButtonUp() { isFishingButtonDown = false; }

    // Called by the casting slider when aiming ends.
    void EndCasting(bool isNiceCasting);
    // Ends the fight: true lands the fish, false loses it. Only while the bobber is out.
    void StopFishing(bool result);
    // A splash at the bobber and a short dip.
    void ShakeBobber();
    // Puts the fish back to its starting distance and clears the swipe stages (a wrong swipe).
    void SetBobberAtStartPositionAgain();

    // The end of a tournament, the countdown's TimeEnd handler: fixes the player's place on the
    // leaderboard (0 in free fishing), pays and saves, asks for an interstitial and opens the
    // end-of-game menu; a loss counts towards the lose-continue offer, a win shows the victory
    // message.
    void EndGame();
    // Applies a win's consequences (experience, OnWinGame, the next level opened, the rate-us
    // request on levels 0, 2 and 4) and returns the money: the location's prize for the level plus
    // the level bonus on a win (place 1), 0 otherwise. Shows the next-level button only after a
    // win below the last level.
    int GetCurrentReward(int place);
    // End the game as if the player had finished first, or fifth (development-build buttons; no
    // victory message).
    void TestWin();
    void TestLose();

    // Read-only views of the fight and the last landing, for the HUD, tools and tests.
    float currentDistanceToFish() const { return curDistanceToFish; }
    bool firstSwipeReached() const { return firstSwipe; }
    bool secondSwipeReached() const { return secondSwipe; }
    bool fishingButtonHeld() const { return isFishingButtonDown; }
    bool lastCastWasNice() const { return isNiceCasting; }
    const engine::Vector3& bobberPositionAtBite() const { return startBobberPosition; }
    float lastFishWeight() const { return curFishWeight; }
    float lastFishWeightStep() const { return curDeltaFishWeight; }
    const std::optional<Fish>& lastFish() const { return curFish; }
    // What the last landed fish changed in the profile's journal (a new species, a record, a
    // trophy); empty before the first landing of the game.
    const FishJournal::Landing& lastLanding() const { return lastLanding_; }

    // Whether the gear holds fish `id`: the rod's reach, then a line draw and a hook draw
    // against the chance tables (a draw equal to the table value passes). Shows pop-up 0, 3 or
    // 4 when it fails.
    bool CheckFishPossible(int id);

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> rod;

    engine::Ref<engine::GameObject> bobber;

    engine::Ref<PlayerData> Data;

    float _tension = 0.f;

    float curDistanceToFish = 0.f;

    bool isFishingButtonDown = false;

    bool isNiceCasting = false;
    engine::Vector3 startBobberPosition{0.f};
    bool firstSwipe = false;
    bool secondSwipe = false;

    float distanceChangedValue = 0.f;

    float curFishWeight = 0.f;
    float curDeltaFishWeight = 0.f;
    std::optional<Fish> curFish;

    int lastExpGained_ = 0;  // of the last landed fish, for the catch card
    int curFishId_ = -1;
    bool curFishRare_ = false;  // the last landed fish was a rare one
    FishJournal::Landing lastLanding_;
    void RecordInJournal();
    void SetRod();
    void SetBobber();
    void SetRandomPlayersNames();
    void Casting();
    void SetFishPesk();
    void FightStep(float dt);
    void GetFish();
    void AddFishExp(bool isGreatFish);
    void AddWidth(int fishId, bool isGreatFish);
    void SetFishInfo();
    void CheckIsCanFish();
    void SetFishingButtonText(const std::string& s);
    // Swipe handlers: shake the bobber, then judge the swipe (left 0, right 1, up 2, down 4).
    void OnSwipeLeft();
    void OnSwipeRight();
    void OnSwipeUp();
    void OnSwipeDown();
    void SwipeTo(int directionCode);
    // The strike slider's end-of-series handler: nothing to do in the fishing loop.
    void OnEndSlides() {}
    // The end of a game with the place fixed: texts, pay and save, advert, menu, lose count.
    void FinishGame(int place);
    void ShowPoppup(int index);
    void ShowPoppup(int index, float duration);
    float Draw(float min, float max) const;
};
