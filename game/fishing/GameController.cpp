#include "game/fishing/GameController.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "game/core/DateTime.h"
#include "game/core/FishData.h"
#include "game/core/PlayerData.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/AudioController.h"
#include "game/fishing/BobbersController.h"
#include "game/fishing/PlayerController.h"
#include "game/fishing/SliderController.h"
#include "game/fishing/StartFishingSliderController.h"
#include "game/fishing/Swipes.h"
#include "game/fishing/TouchController.h"
#include "game/services/VelkAdsManager.h"
#include "game/tournament/BotController.h"
#include "game/tournament/FishInfoController.h"
#include "game/tournament/PlayerTableController.h"
#include "game/tournament/Timer.h"
#include "game/tournament/TournamentRules.h"
#include "game/ui/GameMenuController.h"
#include "game/ui/PoppupController.h"
#include "game/ui/RateUsDialog.h"

namespace {

// A float as the game shows it: general decimal form, at most seven significant digits.
std::string GeneralText(float v) {
    // Seven digits with sign, point and exponent fit easily in 32 characters. For example
    // 12.345678 comes out as 12.34568.
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
    return buf;
}

constexpr const char* kRareFishMessage = "end.rare_message";
constexpr const char* kVictoryMessage = "end.victory_message";

}  // namespace

GameController::GameController() {
    // EndCasting schedules the bite by this name, so the two strings must stay identical.
    RegisterMethod("SetFishPesk", [this] { SetFishPesk(); });
}

void GameController::Awake() {
    // PlayerController reaches the menu, the last weight and isCast through this pointer.
    insctance = this;
}

float GameController::Draw(float min, float max) const {
    // A scripted source replaces the float draws only; the integer draw of opponents' names goes
    // straight to engine::Random.
    return drawRange ? drawRange(min, max) : engine::Random::Range(min, max);
}

// The game starts when the controller first becomes active.
void GameController::Start() {
    OnStartGame.Invoke();
    // Nothing below waits for the advert.
    if (VelkAdsManager::Instance) VelkAdsManager::Instance->ShowInterstitial();

    Data = PlayerData::instance;
    if (Data) isFreeFishing = Data->selectedLevelId < 0;

    if (Data) {
        const int rodId = Data->selectedRodId;
        const int bobberId = Data->selectedBobberId;
        if (rodId >= 0 && rodId < static_cast<int>(rods.size()))
            rod = rods[static_cast<std::size_t>(rodId)];
        else
            engine::Debug::LogError("GameController: the profile's rod " + std::to_string(rodId) +
                                    " has no rod object in the scene (it has " + std::to_string(rods.size()) +
                                    "); fishing without a rod");
        if (bobberId >= 0 && bobberId < static_cast<int>(bobbers.size()))
            bobber = bobbers[static_cast<std::size_t>(bobberId)];
        else
            engine::Debug::LogError("GameController: the profile's bobber " + std::to_string(bobberId) +
                                    " has no bobber object in the scene (it has " + std::to_string(bobbers.size()) +
                                    "); fishing without a bobber");
    }
    SetRod();
    SetBobber();

    if (slides) slides->EndSlides.Add(this, &GameController::OnEndSlides);
    if (touchs) {
        touchs->MoveLeft.Add(this, &GameController::OnSwipeLeft);
        touchs->MoveUp.Add(this, &GameController::OnSwipeUp);
        touchs->MoveRight.Add(this, &GameController::OnSwipeRight);
        touchs->MoveDown.Add(this, &GameController::OnSwipeDown);
    }
    if (timer) timer->TimeEnd.Add(this, &GameController::EndGame);

    SetRandomPlayersNames();
    if (gameMenu) gameMenu->SetActiveFreeInterface(isFreeFishing);
    // A tap on the catch card opens the journal in free fishing only: a tournament's clock runs on.
    if (fishInfo) fishInfo->SetJournalTap(isFreeFishing);

    if (isFreeFishing) {
        if (timer) timer->DeactivateTimer();
        if (playerTableFree) playerTableFree->SetNames(playerNames);
    } else {
        if (playerTableCompetition) playerTableCompetition->SetNames(playerNames);
        if (timer) timer->StartTimer();
        if (bots && Data) {
            bots->playerTable = playerTableCompetition;
            bots->curLevel = Data->selectedLevelId;
            bots->countLevels = Data->countLevels;
            bots->curLocation = Data->selectLocationId;
            bots->countLocations = Data->countLocations;
            bots->StartBots();
        }
    }
}

void GameController::SetRod() {
    if (!rod || !player) return;
    engine::Transform* t = rod->transform();
    player->AnchorOnRod = t->Find("LineAnchor");
    // The local pose is zeroed after the change of parent, so the rod ends exactly on rodPlace.
    // Done the other way round, the new parent could leave it with an offset.
    if (rodPlace) t->SetParent(rodPlace.get());
    t->setLocalPosition(engine::Vec3::zero);
    t->setLocalRotation(engine::Quat::identity);
    player->rodTransform = t;
    player->rod = rod;
}

void GameController::SetBobber() {
    if (!bobber || !player) return;
    // The bobber's own transform is both the end of the line and the thing that is moved, whereas
    // the rod has a separate anchor child for the line.
    player->AnchorOnBobber = bobber->transform();
    player->bobberTransform = bobber->transform();
    player->bobber = bobber;
}

// Draws without repeats: a name taken is erased from the pool, so no pool entry is used twice.
// With 20 names and 5 entries, entries 1 to 4 are filled and 16 names remain.
void GameController::SetRandomPlayersNames() {
    for (std::size_t i = 1; i < playerNames.size(); ++i) {
        if (possiblePlayerNames.empty()) {
            engine::Debug::LogError("GameController: more opponents than names in the pool; " +
                                    std::to_string(playerNames.size() - i) + " keep their scene names");
            return;
        }
        // The code relies on the integer range leaving out its upper bound: k must stay below the
        // pool's size, as it indexes the pool and marks the element to erase.
        const int k = engine::Random::Range(0, static_cast<int>(possiblePlayerNames.size()));
        playerNames[i] = possiblePlayerNames[static_cast<std::size_t>(k)];
        possiblePlayerNames.erase(possiblePlayerNames.begin() + k);
    }
}

void GameController::OnSwipeLeft() {
    SwipeTo(0);
}
void GameController::OnSwipeRight() {
    SwipeTo(1);
}
void GameController::OnSwipeUp() {
    SwipeTo(2);
}
void GameController::OnSwipeDown() {
    SwipeTo(4);
}

// The bobber shakes whether or not a prompt is on show; judging the direction is left to the
// swipes object.
void GameController::SwipeTo(int directionCode) {
    ShakeBobber();
    if (gameMenu && gameMenu->swipes) gameMenu->swipes->CheckSwipe(directionCode);
}

void GameController::EndGame() {
    // Equal totals share a place, so a tie for first is a win.
    const int place = isFreeFishing || !playerTableCompetition ? 0 : playerTableCompetition->GetCurrentPlayerPlace(0);
    FinishGame(place);
    // Place 0 (free fishing) is no loss either.
    if (place <= 1 && poppupController && poppupController->poppup) poppupController->poppup->Show(kVictoryMessage);
}

void GameController::TestWin() {
    FinishGame(1);
}
void GameController::TestLose() {
    FinishGame(5);
}

void GameController::FinishGame(int place) {
    if (gameMenu && gameMenu->PlaceText)
        gameMenu->PlaceText->setText(std::to_string(place) + "/" + std::to_string(playerNames.size()));
    // The prize, the mission it opens and the experience of the win reach the disk together: a
    // crash between them would pay the same mission again.
    engine::Prefs::Batch batch;
    const int reward = GetCurrentReward(place);
    if (gameMenu && gameMenu->RewardText) gameMenu->RewardText->setText(std::to_string(reward));
    if (Data) {
        Data->AddGold(reward);
        Data->SaveData();
    }
    batch.Commit();
    if (VelkAdsManager::Instance) VelkAdsManager::Instance->ShowInterstitial();
    if (gameMenu) gameMenu->ShowEndGameMenu();
    if (place > 1 && Data) {
        // Counted for the run, wins in between notwithstanding; from the third loss on every loss
        // offers the way past the level.
        Data->continuedLoseCount += 1;
        if (Data->continuedLoseCount > 2 && gameMenu) gameMenu->LoseContinueMenuShow();
    }
}

// More than a getter: on a win it changes the profile and raises OnWinGame, so it must not be
// called just to display the amount. Place 0, as in free fishing, is not a win here and pays
// nothing.
int GameController::GetCurrentReward(int place) {
    const bool win = place == 1;
    const int lvl = Data ? Data->selectedLevelId : 0;
    const int countLevels = Data ? Data->countLevels : 0;
    // A pointer into the profile's own list, so that raising maxLevel below changes the profile
    // and not a copy.
    Location* L = nullptr;
    if (Data) {
        const int loc = Data->selectLocationId;
        if (loc >= 0 && loc < static_cast<int>(Data->locationInfos.size()))
            L = &Data->locationInfos[static_cast<std::size_t>(loc)];
        else
            engine::Debug::LogError("GameController: the selected location " + std::to_string(loc) +
                                    " does not exist; a win pays only the level bonus and opens nothing");
    }
    int reward = 0;
    if (win) {
        reward = L ? L->PrizeForLevel(lvl) : 0;
        if (Data) Data->AddExp(Data->expForWin);
        OnWinGame.Invoke();
    }
    // Also runs on a loss, to hide the button. With 5 levels, a win on level 3 shows it (3 < 4)
    // and a win on level 4 does not.
    if (gameMenu) gameMenu->SetActiveNextLevelButton(win && lvl < countLevels - 1);
    if (!win) return 0;

    if (lvl == 0 || lvl == 2 || lvl == 4) RateUsDialog::Request();
    // Winning the highest open level opens the next; winning the last sets maxLevel to the count.
    if (L && L->maxLevel < countLevels && L->maxLevel == lvl) L->maxLevel = lvl + 1;
    return reward + TournamentRules::LevelBonus(lvl);
}

void GameController::setTension(float v) {
    _tension = engine::Mathf::Clamp01(v);
    if (gameMenu && gameMenu->tensionSlider) gameMenu->tensionSlider->setValue(_tension);
    if (v <= 0.f || v >= 1.f) {
        // The line broke (too tight) or the fish got away (too slack).
        _tension = startTensionValue;
        StopFishing(false);
    }
}

void GameController::OnFishingButtonClick() {
    // After a fight isFishing is already false while the bobber is still being pulled in;
    // isBobberInRod and isCast hold the button until the reset. During aiming none of these
    // conditions blocks it, so the second click gets through to the slider.
    if (!player || player->isFishing || !player->isBobberInRod || isCast) return;
    Casting();
}

void GameController::Casting() {
    SetFishingButtonText("hud.throw");
    if (player && player->bobberController) player->bobberController->SetTextMesh("");
    // The first click shows the slider, the second ends aiming (the slider calls EndCasting).
    if (startFishingSlider) startFishingSlider->Casting();
}

void GameController::EndCasting(bool nice) {
    SetFishingButtonText("");
    // Kept until the landing, where AddWidth adds one weight step for a nice cast.
    isNiceCasting = nice;
    isCast = true;
    // This also empties the list of possible fish, so GetFish later draws only from ids added
    // during this cast.
    if (player) player->StartFishing();
    // The bite comes whatever the bobber has reached by then; game time, so a pause holds it.
    Invoke("SetFishPesk", Draw(3.f, 5.f));
    // Each cast starts with all three swipe stages still to come.
    firstSwipe = false;
    secondSwipe = false;
    endSwipe = false;
}

// PlayerController releases the bobber 0.9 s after StartFishing, so with the usual delay of 3 to 5
// s it has had at least 2.1 s to travel before its position is taken here.
void GameController::SetFishPesk() {
    if (!player || !player->bobberTransform) return;
    startBobberPosition = player->bobberTransform->position();
    // Both distances start equal, so the ratio that triggers the swipe stages starts at 1.
    distanceToFish = curDistanceToFish = engine::Vec3::Distance(player->transform()->position(), startBobberPosition);
    isFishPeck = true;
    setTension(startTensionValue);
    if (gameMenu && gameMenu->tensionSliderGO) gameMenu->tensionSliderGO->SetActive(true);
    ShakeBobber();
    ShowPoppup(5, 1.f);
}

void GameController::Update() {
    if (isFishPeck) FightStep(engine::Time::deltaTime());
}

void GameController::FightStep(float dt) {
    // If the tension setter ends the fight here, the rest of the step still runs.
    float pitch;
    // With the default rates, holding adds 0.3 per second and releasing takes off 0.2. From 0.5,
    // holding leaves the good band after about 0.67 s and breaks the line after about 1.67 s;
    // releasing leaves it after 1 s and loses the fish after 2.5 s.
    if (isFishingButtonDown) {
        if (gameMenu) gameMenu->RotateRotator(rotatorSpeedPlayer);
        setTension(tension() + dt * tensionModifPlayer);
        pitch = 1.2f;
    } else {
        if (gameMenu) gameMenu->RotateRotator(rotatorSpeedFish);
        setTension(tension() + dt * tensionModifFish);
        pitch = 0.6f;
    }
    AudioController::PlayReelAudio(pitch);

    // Both band edges are outside the good band.
    if (minGoodTendion < tension() && tension() < maxGoodTension) {
        if (gameMenu) gameMenu->SetTensionFillZoneColor(engine::Color(0.f, 1.f, 0.f, 1.f));
        // With the defaults this is 10 * 0.3 = 3 units per second, or 6 while the button is held.
        // The player's rate applies here even with the button released.
        distanceChangedValue = changeDistanceModif * tensionModifPlayer * dt;
        if (isFishingButtonDown) distanceChangedValue *= 2.f;
    } else {
        if (gameMenu) gameMenu->SetTensionFillZoneColor(engine::Color(1.f, 0.f, 0.f, 1.f));
        // The fish's rate is negative, so outside the band the distance grows, by default 2 units
        // per second, and the bobber moves away.
        distanceChangedValue = changeDistanceModif * tensionModifFish * dt;
    }

    // A prompt on show halts the fish (the tension above still moves).
    if (swipeShowNow) {
        // The sideways drift takes the place of the pull: the distance just worked out is dropped,
        // and the stage checks wait until swipeShowNow is cleared.
        if (player) player->TurnBobber();
        return;
    }

    curDistanceToFish -= distanceChangedValue;
    if (player && player->isFishing && player->bobberController)
        player->bobberController->SetTextMesh(GeneralText(curDistanceToFish));
    // MoveBobber shifts the bobber by only half this value, so curDistanceToFish is a running
    // count and not the measured distance to the bobber.
    if (player) player->MoveBobber(distanceChangedValue);

    // The stage ratios are compared in double precision; at most one stage per frame, so a frame
    // that jumps past several shows only the first prompt.
    const float ratio = curDistanceToFish / distanceToFish;
    // With a starting distance of 20 the prompts come at about 13.2, 6.6 and 2. The flags keep a
    // stage from firing again when the fish pulls back out and returns.
    if (ratio <= 0.66 && !firstSwipe) {
        firstSwipe = true;
        swipeShowNow = true;
        if (gameMenu) gameMenu->ShowSwipe(false);
    } else if (ratio <= 0.33 && !secondSwipe) {
        secondSwipe = true;
        swipeShowNow = true;
        if (gameMenu) gameMenu->ShowSwipe(false);
    } else if (ratio <= 0.1 && !endSwipe) {
        // The last stage only raises the final prompt; this method does not land the fish, however
        // small the distance gets.
        endSwipe = true;
        swipeShowNow = true;
        if (gameMenu) gameMenu->ShowSwipe(true);
    }
}

void GameController::SetBobberAtStartPositionAgain() {
    if (player && player->bobberTransform) {
        // The bobber is set slightly above its old spot and the distance measured afresh, so the
        // ratio is 1 again. The tension is left as it is.
        player->bobberTransform->setPosition(startBobberPosition + engine::Vec3::up * 0.1f);
        distanceToFish = curDistanceToFish =
            engine::Vec3::Distance(player->transform()->position(), player->bobberTransform->position());
    }
    firstSwipe = false;
    secondSwipe = false;
    endSwipe = false;
}

void GameController::StopFishing(bool result) {
    // Passes only between the bobber's release and the end of the fight. PlayerController clears
    // isFishing at the end, so a second call for the same fight does nothing.
    if (!player || !player->isFishing || player->isBobberInRod) return;
    if (gameMenu && gameMenu->tensionSliderGO) gameMenu->tensionSliderGO->SetActive(false);
    // The fight is over, and so is any prompt on show: a swipe now would judge a fish already
    // landed or gone.
    swipeShowNow = false;
    if (gameMenu && gameMenu->swipes) gameMenu->swipes->HideAll();
    player->LookCameraToFish();
    AudioController::PlayFishAudio();
    if (result) {
        // Must come before the player's StopFishing below, which looks for the landed fish's model
        // to choose between the close-up and the plain return of the camera. GetFish may still end
        // without a fish.
        GetFish();
    } else {
        AudioController::PlaySadAudio();
        ShowPoppup(2);
    }
    isFishPeck = false;
    // Slow motion, the spring pull and, 3 s of game time later, the reset that clears isCast.
    player->StopFishing();
}

void GameController::GetFish() {
    const int id = player->GetRandomPosibleFishId();
    engine::Debug::Log("fishid " + std::to_string(id));
    if (id < 0) {
        // No fish is possible where the bobber lies: the water is to blame, not the rod.
        if (gameMenu) gameMenu->SetNoFishNote(GameMenuController::kNoFishHereNote);
        ShowPoppup(0);
        return;
    }
    if (!CheckFishPossible(id)) return;

    // Everything this landing changes reaches the disk in one transaction at its end: the
    // rare-fish count, the experience, the journal and what the catch events count. A crash
    // right after the catch loses none of it, and never keeps half.
    engine::Prefs::Batch batch;
    bool isGreatFish = false;
    // Rare fish exist only in free fishing.
    if (isFreeFishing && Data) {
        const float r = Draw(0.f, 1.f);
        if (r <= Data->greatFishChance) {
            OnRareFishCatched.Invoke();
            if (gameMenu) gameMenu->ShowGreatFishInfo();
            const int loc = Data->selectLocationId;
            if (loc >= 0 && loc < static_cast<int>(Data->locationInfos.size()))
                Data->locationInfos[static_cast<std::size_t>(loc)].countOfGreatFishs += 1;
            else
                engine::Debug::LogError("GameController: the selected location " + std::to_string(loc) +
                                        " does not exist; the rare fish is not counted");
            // The rare-fish count is kept at once (with the rest of the landing, below).
            Data->SaveData();
            if (poppupController && poppupController->poppup) poppupController->poppup->Show(kRareFishMessage);
            isGreatFish = true;
        }
    }
    // A level-up from this experience raises the profile's OnAddLevel here, between the two
    // catch events.
    AddFishExp(isGreatFish);
    AudioController::PlayJoyAudio();
    ShowPoppup(1);
    AddWidth(id, isGreatFish);
    player->SetFish(id, isGreatFish);
    player->SetActiveLongerLine(true);
    OnFishCatched.Invoke();
    if (Data) Data->SaveData();
    batch.Commit();
}

bool GameController::CheckFishPossible(int id) {
    if (!player || player->maxFishLevel < id) {
        // The rod does not reach this fish.
        if (gameMenu) gameMenu->SetNoFishNote(GameMenuController::kBeyondRodNote);
        ShowPoppup(0);
        return false;
    }
    FishData* fd = FishData::instance.get();
    const int line = Data ? Data->selectedLineId : 0;
    const int hook = Data ? Data->selectedHookId : 0;
    // A draw equal to the table value passes.
    const float r1 = Draw(0.f, 1.f);
    if (!fd || r1 > fd->chanceToFishLines(line, id)) {
        ShowPoppup(3);
        return false;
    }
    const float r2 = Draw(0.f, 1.f);
    if (r2 > fd->chanceToFishHooks(hook, id)) {
        ShowPoppup(4);
        return false;
    }
    return true;
}

void GameController::AddFishExp(bool isGreatFish) {
    // The rare amount replaces the ordinary one. It is remembered because SetFishInfo shows it
    // later.
    lastExpGained_ = Data ? (isGreatFish ? Data->expForRareFish : Data->expForFish) : 0;
    if (Data) Data->AddExp(lastExpGained_);
}

void GameController::AddWidth(int fishId, bool isGreatFish) {
    FishData* fd = FishData::instance.get();
    if (!fd || fishId < 0 || fishId >= static_cast<int>(fd->Fishes.size())) {
        engine::Debug::LogError("GameController: fish " + std::to_string(fishId) +
                                " is not in the catalogue; it is not weighed");
        return;
    }
    const Fish& f = fd->Fishes[static_cast<std::size_t>(fishId)];
    curFish = f;
    curFishId_ = fishId;
    curFishRare_ = isGreatFish;
    const int tries = slides ? slides->tryCounts : 3;
    curDeltaFishWeight = (f.maxWeight - f.minWeight) / static_cast<float>(tries);
    const float spread = 0.1f * static_cast<float>(fishId + 1);
    float w = f.minWeight + curDeltaFishWeight * (isNiceCasting ? 1.f : 0.f) + Draw(-spread, spread);
    if (isGreatFish) w *= 1.25f;
    curFishWeight = w;
    RecordInJournal();
    SetFishInfo();
    const engine::Ref<PlayerTableController>& table = isFreeFishing ? playerTableFree : playerTableCompetition;
    if (table) table->AddPlayerWeight(0, curFishWeight);
}

void GameController::RecordInJournal() {
    if (!Data) return;
    // The day as the player's clock shows it ("yyyy-MM-dd").
    const std::string day = Velk::Utils::DateTime::Now().ToString().substr(0, 10);
    lastLanding_ = Data->journal.Record(curFishId_, curFishWeight, Data->selectLocationId, curFishRare_, day);
}

void GameController::SetFishInfo() {
    if (!fishInfo || !curFish) return;
    fishInfo->SetFishInfo(FishData::NameKey(curFishId_), curFishWeight);
    fishInfo->SetFishPicture(curFishId_);
    fishInfo->SetExperience(lastExpGained_);
    fishInfo->SetRare(curFishRare_);
    fishInfo->SetJournalNews(lastLanding_.newSpecies, lastLanding_.newRecord);
    fishInfo->ShowInfo(4.f);
}

void GameController::ShakeBobber() {
    if (!player) return;
    // The splash needs a cast in progress, and the player's own ShakeBobber also returns when not
    // fishing, so a swipe between casts moves nothing.
    if (player->isFishing && player->bobberController) player->bobberController->Emit();
    player->ShakeBobber();
}

// Not called by any step of an attempt; kept for controls that want to end a fishless cast.
void GameController::CheckIsCanFish() {
    if (!player || player->GetIsHavePosibleFish()) return;
    StopFishing(false);
    if (arrows) arrows->DeactiveSpawnArrow();
    engine::Debug::Log("Stop");
    if (gameMenu) gameMenu->SetNoFishNote(GameMenuController::kNoFishHereNote);
    ShowPoppup(0);
}

void GameController::SetFishingButtonText(const std::string& s) {
    if (gameMenu) gameMenu->SetFishingButtonText(s);
}

// The indices as used here: 0 no fish or beyond the rod's reach, 1 landed, 2 lost, 3 the line
// failed, 4 the hook failed, 5 a bite.
void GameController::ShowPoppup(int index) {
    if (gameMenu) gameMenu->ShowPoppupInfo(index);
}

void GameController::ShowPoppup(int index, float duration) {
    if (gameMenu) gameMenu->ShowPoppupInfo(index, duration);
}
