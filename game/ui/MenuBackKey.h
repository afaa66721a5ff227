// MenuBackKey: Esc (a phone's back key) in the menu. It closes the screen on top — the
// newest-drawn window open on the menu canvas that has a way back (a "Back", "Close", "Done",
// "Ok" or "Later" button) — and on the first screen asks whether to leave the game; Esc again
// answers no.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class MenuBackKey : public engine::Component {
public:
    engine::Ref<engine::GameObject> quitDialogGO;

    // Goes back one screen, or asks about quitting on the first one.
    void Back();

    void Update() override;

    // The key on `canvas` with its quit dialog, drawn over every screen built before it.
    static MenuBackKey* Build(engine::GameObject* canvas);
};
