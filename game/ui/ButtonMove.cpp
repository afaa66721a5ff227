/*
 * Starts a button's entrance as two tweens of equal length; without a canvas group it only moves.
 */
#include "game/ui/ButtonMove.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

void ButtonMove::Start() {
    engine::Tweens::MoveLocalY(gameObject()->transform(), 100.f, 2.f);
    if (auto* group = gameObject()->GetComponent<engine::CanvasGroup>()) engine::Tweens::Fade(group, 1.f, 2.f);
}
