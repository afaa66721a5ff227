#include "game/ui/MissionUIButton.h"

#include <string>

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
                menu->ShowMessage("Win TOURNAMENT " + std::to_string(self->id) + " to open TOURNAMENT " +
                                  std::to_string(self->id + 1) + ".");
        });
}
