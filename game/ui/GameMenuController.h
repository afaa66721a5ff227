// GameMenuController: the game scene's HUD and menus — the tension gauge with its coloured fill
// and spinning dial, the fishing button's label, the swipe stage, the short pop-up texts, the
// pause menu, the end-of-game and lose-continue menus, and the way out of the scene through the
// loading scene. On desktops it also takes the keys: Space holds the fishing button, the arrow
// keys swipe while a prompt is on show, Esc pauses.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class PlayerData;
class Swipes;

class GameMenuController : public engine::Component {
public:
    // The words of the short pop-ups, by index, for the scene that builds poppupTextGOs.
    static constexpr std::array<const char*, 9> kPoppupTexts{
        "popup.no_fish_for_rod",  // 0: beyond the gear, or no fish at the bobber
        "popup.landed",           // 1
        "popup.escaped",          // 2
        "popup.line_snapped",     // 3
        "popup.hook_slipped",     // 4
        "popup.strike",           // 5
        "popup.perfect_throw",    // 6
        "popup.excellent_swipe",  // 7
        "popup.wrong_swipe",      // 8
    };
    // The end-of-game card's title: a win has its own, with a celebration round it.
    static constexpr const char* kEndTitle = "end.title";
    static constexpr const char* kWinTitle = "end.victory";
    static constexpr float kLongPoppup = 2.5f;
    static constexpr float kShortPoppup = 1.f;
    // The line under pop-up 0 that says why nothing was landed: the water, or the rod.
    static constexpr const char* kNoFishHereNote = "popup.note_no_fish";
    static constexpr const char* kBeyondRodNote = "popup.note_too_strong";

    engine::Ref<engine::GameObject> PauseUI;
    engine::Ref<engine::GameObject> EndGameUI;

    engine::Ref<engine::Text> PlaceText;
    engine::Ref<engine::Text> RewardText;
    engine::Ref<engine::GameObject> NextLevelButtonGO;
    // The reward's caption and text, hidden when a tournament pays nothing; and where the end-of-game
    // menu shows the tournament's final leaderboard.
    engine::Ref<engine::GameObject> RewardRowGO;
    // Shown in the reward's place when nothing is paid.
    engine::Ref<engine::GameObject> NoRewardRowGO;
    engine::Ref<engine::RectTransform> StandingsSlot;
    engine::Ref<engine::Text> EndTitleText;
    engine::Ref<engine::GameObject> WinCelebrationGO;  // shown on the card after a win only
    // Where the message window moves while the card is up: the victory message comes after the
    // card opens, and would lie under it.
    engine::Ref<engine::RectTransform> EndMessageSlot;
    // The card's ways on, left to right, in one row; those shown are centred on the card together.
    std::vector<engine::Ref<engine::RectTransform>> EndButtons;
    std::vector<engine::Ref<engine::GameObject>> DeactiveOnEndObjects;
    engine::Ref<engine::GameObject> PlayerTableForCompetition;
    engine::Ref<engine::GameObject> PlayerTableForFreeFishing;
    std::vector<engine::Ref<engine::GameObject>> poppupTextGOs;
    engine::Ref<engine::Text> noFishNoteText;  // under pop-up 0, shown with it
    engine::Ref<engine::RectTransform> rotator;
    engine::Ref<engine::Slider> tensionSlider;
    engine::Ref<engine::GameObject> tensionSliderGO;  // taken from the gauge when created
    engine::Ref<engine::Text> fishingButtonText;
    engine::Ref<Swipes> swipes;
    engine::Ref<engine::Image> tensionFillZoneImage;
    engine::Ref<engine::GameObject> LoseContinueMenuGO;
    // The fish journal's window, opened from the catch card in free fishing and from the
    // end-of-game menu.
    engine::Ref<engine::GameObject> JournalUI;
    // Side of the current side prompt: -1 left, +1 right; kept during an up prompt.
    int swipeTurn = 0;

    void SetTension(float tension);
    void SetTensionFillZoneColor(const engine::Color& color);
    // Advances the dial by `modif` degrees per second for this frame.
    void RotateRotator(float modif);
    // The dial's wrap rule: above 360 loses 360, below -360 gains 360, else unchanged.
    static float ClampAngle(float a);
    void SetFishingButtonText(const std::string& s);
    // true: free fishing's catch table shown, the tournament leaderboard hidden; false the reverse.
    void SetActiveFreeInterface(bool isActive);
    void ShowPoppupInfo(int idOfPoppup);
    void ShowPoppupInfo(int idOfPoppup, float duration);
    // What pop-up 0's note line says the next time it shows.
    void SetNoFishNote(const std::string& note);
    const std::string& noFishNote() const { return noFishNote_; }
    // Hides every short pop-up text but `except`.
    void HidePoppups(int except = -1);
    // Takes down whatever an attempt left on screen: pop-up texts and swipe prompts.
    void ClearAttemptMessages();
    void ShowStrikeText();
    void ShowPerfectThrowText();
    void ShowExcellentSwipeText();
    void ShowWrongSwipeText();
    void ShowGreatFishInfo();
    // The fishing controller has set its swipeShowNow first.
    void ShowSwipe(bool isNeedUpSwipe = false);
    // The answer to the prompt on show; nothing when none is on show.
    void StopShowSwipe(bool isRightSwipe);

    // Opens or closes the journal. Over a running game (free fishing) it holds the game while it
    // is open; over the end-of-game menu the game is held already.
    void ShowJournal(bool show);
    bool journalOpen() const { return JournalUI && JournalUI->activeSelf(); }

    void ShowEndGameMenu();
    void SetActiveNextLevelButton(bool value);
    void LoseContinueMenuShow();
    void OnPauseButtonClick();
    void OnNextLevelButtonClick();
    void OnAutoCompleteButtonClick();
    // Leaves the game scene for `s` ("Menu", "game") through the loading scene, at normal speed.
    void LoadScene(const std::string& s);

    bool paused() const { return isPause; }
    // Whether the end-of-game card tells of a win: first place, as its place text reads.
    bool endShowsWin() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    // Focus lost or the window minimised: the game stops as under the pause menu, which is there on
    // return. A game already held (the end-of-game menu, the tutorial, an advert) keeps its own hold.
    void OnApplicationPause(bool paused) override;

private:
    std::string noFishNote_;
    bool isPause = false;
    bool journalHolds_ = false;  // the journal stopped the game and restarts it on closing
    engine::Ref<PlayerData> Data;

    engine::Vector3 rotatorAngles{0.f};

    bool spaceHeld_ = false;
    engine::Routine DeactivePoppupInfoInfo(int id, float t);
    engine::Routine ShakeBobber();
    PlayerData* profile();
    void HandleKeys();
    void LayOutEndButtons();
};
