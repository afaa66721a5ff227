/*
 * Rewrites a label once, in Awake, and only in Upper mode.
 */
#include "game/ui/TextModif.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

std::string TextModif::ToUpper(std::string s) {
    // Shifts within ASCII: 'c' is 2 past 'a', so it becomes 'A' + 2, 'C'.
    for (char& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return s;
}

void TextModif::Awake() {
    if (modif != TextModifType::Upper) return;
    if (auto* text = gameObject()->GetComponent<engine::Text>()) text->setText(ToUpper(text->text()));
}
