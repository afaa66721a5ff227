/*
 * Reads a kept element's Text component as English text or as its language key; it goes through
 * get(), so a hidden element is read as well.
 */
#include "game/autoplay/KeptElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/LangLabel.h"

std::string KeptElement::text() {
    if (engine::RectTransform* rt = get())
        if (auto* t = rt->gameObject()->GetComponent<engine::Text>()) return LangLabel::English(t);
    return {};
}

std::string KeptElement::key() {
    if (engine::RectTransform* rt = get())
        if (auto* t = rt->gameObject()->GetComponent<engine::Text>()) return LangLabel::KeyOf(t);
    return {};
}
