/*
 * Passes the lock reason to the menu, unless either is missing.
 */
#include "game/ui/LocationUIElement.h"

#include "game/ui/MenuController.h"

void LocationUIElement::ShowLockReason() {
    if (MenuController* menu = MenuController::instance.get(); menu && !lockReason.empty())
        menu->ShowMessage(lockReason);
}
