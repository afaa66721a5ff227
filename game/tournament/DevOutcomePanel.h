// DevOutcomePanel: two development-build buttons that end the tournament at once as a win or as a
// loss (GameController's TestWin and TestLose), for trying the end-of-game screens. Outside a
// development build the panel hides itself.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

class DevOutcomePanel : public engine::Component {
public:
    engine::Ref<engine::Button> winButton;
    engine::Ref<engine::Button> loseButton;

    void OnWinClick();
    void OnLoseClick();

    void Awake() override;

    // The panel's template: the two small buttons "DEV WIN" and "DEV LOSE" at the left of
    // `parent`, halfway up (clear of a joystick below and a leaderboard above); the DevOutcomePanel sits on the panel.
    static DevOutcomePanel* Build(engine::GameObject* parent);
};
