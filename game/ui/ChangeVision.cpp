/*
 * Toggles two object sets oppositely; the flag holds the next call's choice.
 */
#include "game/ui/ChangeVision.h"

void ChangeVision::Change() {
    for (const auto& go : NormalObjs)
        if (go) go->SetActive(isNormal);
    for (const auto& go : OldObjs)
        if (go) go->SetActive(!isNormal);
    isNormal = !isNormal;
}
