#include "game/ui/MissionUIButton.h"

#include <string>

#include "game/core/Lang.h"
#include "game/ui/MenuController.h"

void MissionUIButton::Start() {
    if (!selectButton) return;
    // `id` is read at the click, not now: the controller renumbers the buttons at every showing.
    const engine::Ref<MissionUIButton> self(this);
    selectButton->onClick.AddListener([self] {
        MenuController* menu = MenuController::instance.get();
        if (self && menu) menu->OnMissionButtonClick(self->id);
    });
    if (lockHintButton)
        lockHintButton->onClick.AddListener([self] {
            MenuController* menu = MenuController::instance.get();
            if (self && menu)
                menu->ShowMessage(
                    Lang::Get("missions.lock_reason", {Lang::Num("level", self->id), Lang::Num("next", self->id + 1)}));
        });
}
