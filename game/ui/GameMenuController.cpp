#include "game/ui/GameMenuController.h"

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/PlayerData.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/AudioController.h"
#include "game/fishing/BobbersController.h"
#include "game/fishing/GameController.h"
#include "game/fishing/PlayerController.h"
#include "game/fishing/SliderController.h"
#include "game/fishing/Swipes.h"
#include "game/fishing/TimeScaleController.h"
#include "game/fishing/TouchController.h"
#include "game/services/VelkAdsManager.h"
#include "game/ui/LangLabel.h"
#include "game/ui/PoppupController.h"
#include "game/ui/UiPalette.h"

namespace {
// The rewarded advert of the auto-complete offer; the ads service may not offer it yet, and
// the offer's steps never wait for the advert anyway.
template <class Ads>
void AskRewarded(Ads* ads) {
    if constexpr (requires { ads->ShowRewarded(); }) {
        if (ads) ads->ShowRewarded();
    } else {
        (void)ads;
    }
}
}  // namespace

void GameMenuController::Awake() {
    if (tensionSlider) tensionSliderGO = tensionSlider->gameObject();
    if (tensionSliderGO) tensionSliderGO->SetActive(false);
}

void GameMenuController::Start() {
    Data = PlayerData::instance;
}

PlayerData* GameMenuController::profile() {
    return Data ? Data.get() : PlayerData::instance.get();
}

// ---- the fight's display ----

void GameMenuController::SetTension(float tension) {
    if (tensionSlider) tensionSlider->setValue(tension);
}

void GameMenuController::SetTensionFillZoneColor(const engine::Color& color) {
    if (tensionFillZoneImage) tensionFillZoneImage->setColor(color);
}

void GameMenuController::RotateRotator(float modif) {
    if (!rotator) return;
    rotatorAngles = rotator->localEulerAngles();
    rotatorAngles.z = ClampAngle(rotatorAngles.z + engine::Time::deltaTime() * modif);
    rotator->setLocalEulerAngles(rotatorAngles);
}

float GameMenuController::ClampAngle(float a) {
    if (a > 360.f) return a - 360.f;
    if (a < -360.f) return a + 360.f;
    return a;
}

void GameMenuController::SetFishingButtonText(const std::string& s) {
    LangLabel::Set(fishingButtonText.get(), s);
}

void GameMenuController::SetActiveFreeInterface(bool isActive) {
    if (PlayerTableForFreeFishing) PlayerTableForFreeFishing->SetActive(isActive);
    if (PlayerTableForCompetition) PlayerTableForCompetition->SetActive(!isActive);
}

// ---- pop-ups ----

void GameMenuController::ShowPoppupInfo(int idOfPoppup) {
    ShowPoppupInfo(idOfPoppup, kLongPoppup);
}

void GameMenuController::ShowPoppupInfo(int idOfPoppup, float duration) {
    if (idOfPoppup < 0 || idOfPoppup >= static_cast<int>(poppupTextGOs.size()) || !poppupTextGOs[idOfPoppup]) {
        engine::Debug::LogError("GameMenuController: no pop-up text " + std::to_string(idOfPoppup) +
                                "; give poppupTextGOs an object for each index 0..8");
        return;
    }
    // One message at a time, the newest: an older banner or a prompt still up would sit under or
    // over it.
    HidePoppups(idOfPoppup);
    if (swipes && !(GameController::insctance && GameController::insctance->swipeShowNow)) swipes->HideAll();
    poppupTextGOs[idOfPoppup]->SetActive(true);
    StartRoutine(DeactivePoppupInfoInfo(idOfPoppup, duration));
}

void GameMenuController::SetNoFishNote(const std::string& note) {
    noFishNote_ = note;
    LangLabel::Set(noFishNoteText.get(), note);
}

void GameMenuController::HidePoppups(int except) {
    for (int i = 0; i < static_cast<int>(poppupTextGOs.size()); ++i)
        if (i != except && poppupTextGOs[static_cast<std::size_t>(i)])
            poppupTextGOs[static_cast<std::size_t>(i)]->SetActive(false);
}

void GameMenuController::ClearAttemptMessages() {
    HidePoppups();
    if (swipes) swipes->HideAll();
}

engine::Routine GameMenuController::DeactivePoppupInfoInfo(int id, float t) {
    // Each showing has its own routine; the earliest to finish hides the text.
    co_await engine::Wait(t);
    if (poppupTextGOs[id]) poppupTextGOs[id]->SetActive(false);
}

void GameMenuController::ShowStrikeText() {
    ShowPoppupInfo(5, kShortPoppup);
}
void GameMenuController::ShowPerfectThrowText() {
    ShowPoppupInfo(6, kShortPoppup);
}
void GameMenuController::ShowExcellentSwipeText() {
    ShowPoppupInfo(7, kShortPoppup);
}
void GameMenuController::ShowWrongSwipeText() {
    ShowPoppupInfo(8, kShortPoppup);
}

void GameMenuController::ShowGreatFishInfo() {
    // The rare fish is announced by the message window; this only marks the moment in the log.
    engine::Debug::Log("ShowGreatFishInfo");
}

// ---- the swipe stage ----

void GameMenuController::ShowSwipe(bool isNeedUpSwipe) {
    if (isNeedUpSwipe) {
        if (swipes) swipes->ShowUpSwipe();
    } else if (engine::Random::value() > 0.5f) {
        swipeTurn = -1;
        if (swipes) swipes->ShowLeftSwipe();
    } else {
        swipeTurn = 1;
        if (swipes) swipes->ShowRightSwipe();
    }
    StartRoutine(ShakeBobber());
}

engine::Routine GameMenuController::ShakeBobber() {
    // The bobber splashes every 0.4 s while the prompt is up, the first time at once.
    for (;;) {
        GameController* gc = GameController::insctance;
        if (!gc || !gc->swipeShowNow) co_return;
        PlayerController* rig = gc->player;
        if (rig && rig->bobberController && rig->bobberTransform)
            rig->bobberController->Emit(rig->bobberTransform->position());
        co_await engine::Wait(0.4);
    }
}

void GameMenuController::StopShowSwipe(bool isRightSwipe) {
    GameController* gc = GameController::insctance;
    if (!gc || !gc->swipeShowNow) return;
    gc->swipeShowNow = false;
    if (isRightSwipe) {
        // The final swipe lands the fish; its caller does that, with the landing's own pop-up.
        if (!gc->endSwipe) ShowExcellentSwipeText();
        return;
    }
    ShowWrongSwipeText();
    gc->SetBobberAtStartPositionAgain();
}

// ---- menus ----

void GameMenuController::OnPauseButtonClick() {
    isPause = !isPause;
    if (PauseUI) PauseUI->SetActive(isPause);
    if (TimeScaleController* tsc = TimeScaleController::instance) tsc->SetPause(isPause);
}

void GameMenuController::ShowJournal(bool show) {
    if (!JournalUI || journalOpen() == show) return;
    TimeScaleController* tsc = TimeScaleController::instance;
    if (show && engine::Time::timeScale() > 0.f && tsc) {
        tsc->SetPause(true);
        journalHolds_ = true;
    }
    JournalUI->SetActive(show);
    if (!show && journalHolds_) {
        journalHolds_ = false;
        if (tsc) tsc->SetPause(false);
    }
}

void GameMenuController::OnApplicationPause(bool paused) {
    // A scale of 0 is someone's pause (an advert stops the game before it takes the focus); the
    // player resumes from the pause menu, at the running scale, slow motion included.
    if (paused && !isPause && engine::Time::timeScale() > 0.f) OnPauseButtonClick();
}

void GameMenuController::ShowEndGameMenu() {
    for (const auto& go : DeactiveOnEndObjects)
        if (go) go->SetActive(false);
    ClearAttemptMessages();
    // What a lost tournament does not pay is not shown.
    const bool paid = RewardText && RewardText->text() != "0" && !RewardText->text().empty();
    if (RewardRowGO && RewardText) RewardRowGO->SetActive(paid);
    if (NoRewardRowGO) NoRewardRowGO->SetActive(!paid);
    // The leaderboard moves onto the menu, as the final standings.
    const GameController* gc = GameController::insctance.get();
    if (StandingsSlot && PlayerTableForCompetition && !(gc && gc->isFreeFishing)) {
        if (auto* table = PlayerTableForCompetition->GetComponent<engine::RectTransform>()) {
            table->SetParent(StandingsSlot.get(), false);
            table->setAnchors({0.5f, 1.f}, {0.5f, 1.f});
            table->setPivot({0.5f, 1.f});
            table->setAnchoredPosition({0.f, 0.f});
        }
        PlayerTableForCompetition->SetActive(true);
    }
    if (EndMessageSlot && gc && gc->poppupController && gc->poppupController->poppup) {
        if (engine::GameObject* window = gc->poppupController->poppup->poppupGO.get())
            if (auto* rt = window->GetComponent<engine::RectTransform>()) {
                rt->SetParent(EndMessageSlot.get(), false);
                rt->Stretch();
                // The card is its panel now; the window's own would cut across the win's rays.
                if (auto* panel = window->GetComponent<engine::Image>())
                    panel->setColor(engine::Color(0.f, 0.f, 0.f, 0.f));
            }
    }
    const bool won = endShowsWin();
    if (EndTitleText) {
        LangLabel::Set(EndTitleText.get(), won ? kWinTitle : kEndTitle);
        EndTitleText->setColor(won ? UiPalette::kGold : UiPalette::kWhite);
    }
    if (WinCelebrationGO) WinCelebrationGO->SetActive(won);
    LayOutEndButtons();
    isPause = true;
    if (TimeScaleController* tsc = TimeScaleController::instance) tsc->SetPause(true);
    if (EndGameUI) EndGameUI->SetActive(true);
    AudioController::StopAllAudios();
}

bool GameMenuController::endShowsWin() const {
    // The place text is "place/players", written just before the card opens.
    return PlaceText && PlaceText->text().rfind("1/", 0) == 0;
}

void GameMenuController::LayOutEndButtons() {
    constexpr float kGap = 36.f;
    float width = -kGap;
    for (const auto& b : EndButtons)
        if (b && b->gameObject()->activeSelf()) width += b->sizeDelta().x + kGap;
    float x = -width * 0.5f;
    for (const auto& b : EndButtons) {
        if (!b || !b->gameObject()->activeSelf()) continue;
        b->setAnchoredPosition({x + b->sizeDelta().x * 0.5f, b->anchoredPosition().y});
        x += b->sizeDelta().x + kGap;
    }
}

void GameMenuController::SetActiveNextLevelButton(bool value) {
    if (NextLevelButtonGO) NextLevelButtonGO->SetActive(value);
    LayOutEndButtons();
}

void GameMenuController::LoseContinueMenuShow() {
    if (LoseContinueMenuGO) LoseContinueMenuGO->SetActive(true);
}

void GameMenuController::LoadScene(const std::string& s) {
    if (TimeScaleController* tsc = TimeScaleController::instance) {
        tsc->SetTempTimeScale(1.f);
        tsc->ApplyTempTimeScale();
        tsc->SetPause(false);
    } else {
        engine::Time::setTimeScale(1.f);
    }
    if (PlayerData* data = profile()) data->loadSceneName = s;
    // The loading screen reads loadSceneName and loads it; a build without that screen goes
    // straight to the target so the way out still works.
    if (engine::SceneManager::HasScene("loading"))
        engine::SceneManager::LoadScene("loading");
    else
        engine::SceneManager::LoadScene(s);
}

void GameMenuController::OnNextLevelButtonClick() {
    if (PlayerData* data = profile()) {
        data->selectedLevelId += 1;
        data->SaveData();
    }
    LoadScene("game");
}

void GameMenuController::OnAutoCompleteButtonClick() {
    AskRewarded(VelkAdsManager::Instance.get());
    PlayerData* data = profile();
    if (!data) {
        LoadScene("Menu");
        return;
    }
    data->continuedLoseCount = 0;
    const int loc = data->selectLocationId;
    if (loc >= 0 && loc < static_cast<int>(data->locationInfos.size())) {
        Location& L = data->locationInfos[loc];
        // Stuck on the location's highest open level, which is not its last: open the next one.
        if (L.maxLevel < data->countLevels - 1 && L.maxLevel == data->selectedLevelId) {
            L.maxLevel = data->selectedLevelId + 1;
            OnNextLevelButtonClick();
            return;
        }
    }
    LoadScene("Menu");
}

// ---- desktop keys ----

void GameMenuController::Update() {
    HandleKeys();
}

void GameMenuController::HandleKeys() {
    using engine::Input;
    using engine::KeyCode;
    const bool endMenuUp =
        (EndGameUI && EndGameUI->activeSelf()) || (LoseContinueMenuGO && LoseContinueMenuGO->activeSelf());
    // Esc is the pause button; the end-of-game menus stay paused until the player leaves, and a
    // game frozen by someone else (the tutorial) is not this key's to resume.
    const bool frozenElsewhere = !isPause && engine::Time::timeScale() <= 0.f;
    // Over everything else, the journal is what Esc closes; the rod waits while it is open.
    if (journalOpen()) {
        if (Input::GetKeyDown(KeyCode::Escape)) ShowJournal(false);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape) && !endMenuUp && !frozenElsewhere) OnPauseButtonClick();

    GameController* gc = GameController::insctance;
    if (!gc) return;

    // Space is the fishing button: the press holds it (and clicks, so the needle stops on the
    // press), the release lets go.
    // A strike series has Space for its catch button (dead in the start delay), not for the rod.
    SliderController* slides = gc->slides;
    ArrowController* arrows = gc->arrows;
    // And an arrow run has the fishing button put away, its lead-in included.
    const bool arrowRun = arrows && (arrows->isInLeadIn() || arrows->isStripShown());
    if (slides && slides->SlidesGO && slides->SlidesGO->activeSelf()) {
        if (Input::GetKeyDown(KeyCode::Space) && !isPause && slides->isMarkerMoving()) slides->OnCatchButtonClick();
    } else if (Input::GetKeyDown(KeyCode::Space) && !isPause && !arrowRun) {
        spaceHeld_ = true;
        gc->OnFishingButtonDown();
        gc->OnFishingButtonClick();
    }
    if (Input::GetKeyUp(KeyCode::Space) && spaceHeld_) {
        spaceHeld_ = false;
        gc->OnFishingButtonUp();
    }

    // An arrow run on the strip takes the arrow keys as answers while no fight prompt is on show.
    if (arrows && !gc->swipeShowNow && arrows->isStripShown() && engine::Time::timeScale() > 0.f) {
        if (Input::GetKeyDown(KeyCode::LeftArrow)) arrows->CheckArrow(ArrowController::kLeft);
        if (Input::GetKeyDown(KeyCode::RightArrow)) arrows->CheckArrow(ArrowController::kRight);
        if (Input::GetKeyDown(KeyCode::UpArrow)) arrows->CheckArrow(ArrowController::kUp);
        if (Input::GetKeyDown(KeyCode::DownArrow)) arrows->CheckArrow(ArrowController::kDown);
        return;
    }

    // The arrows swipe, under the same conditions as a swipe of the pointer.
    TouchController* touch = gc->touchs;
    if (!touch || !gc->swipeShowNow || engine::Time::timeScale() <= 0.f) return;
    if (Input::GetKeyDown(KeyCode::LeftArrow))
        touch->MoveLeft.Invoke();
    else if (Input::GetKeyDown(KeyCode::RightArrow))
        touch->MoveRight.Invoke();
    else if (Input::GetKeyDown(KeyCode::DownArrow))
        touch->MoveDown.Invoke();
    else if (Input::GetKeyDown(KeyCode::UpArrow))
        touch->MoveUp.Invoke();
}
