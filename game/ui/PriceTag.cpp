/*
 * Moves the label's x to `shift` or 0, writing only when it differs.
 */
#include "game/ui/PriceTag.h"

void PriceTag::LateUpdate() {
    if (!label) return;
    const float x = coin && coin->activeSelf() ? shift : 0.f;
    engine::Vector2 at = label->anchoredPosition();
    if (at.x == x) return;
    at.x = x;
    label->setAnchoredPosition(at);
}
