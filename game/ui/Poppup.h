// Poppup: the message window every text message of the game goes through. Show puts up one
// message (replacing any on show) for autoHideTime seconds of game time, so a pause keeps it up.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

class Poppup : public engine::Component {
public:
    engine::Ref<engine::GameObject> poppupGO;
    engine::Ref<engine::Text> messageText;
    float autoHideTime = 2.f;

    // Shows `text` and starts the auto-hide time afresh.
    void Show(const std::string& text);
    // Hides the window at once and stops the auto-hide.
    void Hide();
    // Stops the auto-hide only; the window stays as it is.
    void KillHideRoutine();
    engine::Routine AutoHide();

    bool isShowing() const { return poppupGO && poppupGO->activeSelf(); }

    // The message window's template: a hidden rounded panel with one wrapped label, centred near
    // the top of `canvas`, with the Poppup on `canvas` itself so hiding the window never stops
    // its own timer.
    static Poppup* Build(engine::GameObject* canvas);

private:
    engine::RoutineHandle hideRoutine;
};
