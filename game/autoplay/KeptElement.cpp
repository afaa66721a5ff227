/*
 * Reads the text without asking for a rectangle, so hidden elements give theirs too.
 */
#include "game/autoplay/KeptElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

std::string KeptElement::text() {
    if (engine::RectTransform* rt = get())
        if (auto* t = rt->gameObject()->GetComponent<engine::Text>()) return t->text();
    return {};
}
