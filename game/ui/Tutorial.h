// Tutorial: the pages that explain the game, shown once per profile on the first start (or
// whenever forced), with the game paused while they are up. Closing the last page stores that it
// was shown and resumes at the scale that was in force before.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PlayerData;

class Tutorial : public engine::Component {
public:
    // The pages of the game scene's tutorial: a title and what to do.
    struct PageText {
        const char* title;
        const char* body;
    };
    static constexpr std::array<PageText, 5> kPages{{
        {"AIM",
         "Turn to the water you want to fish: drag the joystick, or use the arrow keys.\n"
         "Press START to begin the throw."},
        {"GREEN OR RED",
         "The ring on the water is where your float will land.\n"
         "Green: fish your rod can catch live there. Red: none do, so turn to other water."},
        {"THROW",
         "A needle runs along the bar. Press THROW while it is inside the target:\n"
         "a perfect throw brings a heavier fish."},
        {"KEEP THE LINE TIGHT",
         "When a fish bites, hold the fishing button to reel and let go to give line.\n"
         "Keep the needle in the green band: too tight snaps the line, too slack loses the fish."},
        {"SWIPE",
         "On its way in the fish fights three times: swipe the way the arrow shows.\n"
         "The last swipe, upwards, lands it."},
    }};

    engine::Ref<engine::GameObject> TutorialPanel;
    std::vector<engine::Ref<engine::GameObject>> tutorials;

    // `text` with each paragraph broken into lines of about equal length, none longer than
    // `maxChars` unless a single word is: no short word left alone on a last line.
    static std::string EvenLines(const std::string& text, int maxChars);

    // Shows the tutorial unless the profile has seen it; always when forced.
    void ShowTutorial(bool isForced);
    // The pages' close button: the next page, or the end.
    void OnCloseButtonClick();

    bool isShowing() const { return showing_; }
    int page() const { return k; }

    void Start() override;

    // The tutorial's template: a dimmed full-screen overlay on `canvas` with one card per page
    // (title, text, a Next / Got it! button bound to OnCloseButtonClick), hidden; the Tutorial
    // sits on `canvas`.
    static Tutorial* Build(engine::GameObject* canvas);

private:
    engine::Ref<PlayerData> Data;
    int k = 0;
    // The scale to go back to when there is no time-scale controller to remember it.
    float scaleBefore_ = 1.f;
    bool showing_ = false;
};
