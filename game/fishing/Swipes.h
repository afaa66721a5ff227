// Swipes: the swipe prompts of a fight — shows the prompt of a direction (0 left, 1 right, 2 up),
// judges a swipe against it (4 is down, which no prompt asks for), and times an unanswered
// prompt out after 2.5 s of game time as a wrong swipe. Results go to the HUD and, for the
// final prompt, to the fishing controller.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class Swipes : public engine::Component {
public:
    // The prompt pictures by direction: 0 = left, 1 = right, 2 = up.
    std::vector<engine::Ref<engine::GameObject>> swipes;
    int swipeTurn = -1;  // direction of the last prompt shown; -1 before any

    void ShowSwipe(int id);
    void ShowLeftSwipe() { ShowSwipe(0); }
    void ShowRightSwipe() { ShowSwipe(1); }
    void ShowUpSwipe() { ShowSwipe(2); }
    // Judges a swipe of direction `id`; nothing unless the fishing controller has a prompt on show.
    void CheckSwipe(int id);
    // Takes every prompt down; their pending timeouts then do nothing (the fight is over).
    void HideAll();

    void Start() override;

private:
    float standardDuration = 2.5f;
    int countShownSwipes = 0;

    engine::Routine HideSwipe(int id, float t, int countShownSwipes);
    void SetShown(int id, bool shown);
};
