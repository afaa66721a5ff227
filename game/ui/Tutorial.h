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
        {"tutorial.aim.title", "tutorial.aim.body"},
        {"tutorial.green_red.title", "tutorial.green_red.body"},
        {"tutorial.throw.title", "tutorial.throw.body"},
        {"tutorial.tension.title", "tutorial.tension.body"},
        {"tutorial.swipe.title", "tutorial.swipe.body"},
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
