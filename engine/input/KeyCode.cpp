/*
 * Turns key codes into names and back through one table, where the code's number is the position
 * of its name. Unknown input in either direction ends up as None.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <cctype>
#include <string>

namespace engine {

namespace {
const std::array<const char*, static_cast<std::size_t>(KeyCode::Count)>& names() {
    // Built on the first call and kept. The entries are string literals, so a pointer from
    // KeyName() stays valid for the whole run and must not be freed.
    static const std::array<const char*, static_cast<std::size_t>(KeyCode::Count)> n = {
        "None",        "A",         "B",         "C",          "D",         "E",          "F",           "G",
        "H",           "I",         "J",         "K",          "L",         "M",          "N",           "O",
        "P",           "Q",         "R",         "S",          "T",         "U",          "V",           "W",
        "X",           "Y",         "Z",         "Alpha0",     "Alpha1",    "Alpha2",     "Alpha3",      "Alpha4",
        "Alpha5",      "Alpha6",    "Alpha7",    "Alpha8",     "Alpha9",    "Space",      "Return",      "Escape",
        "Backspace",   "Tab",       "Delete",    "Insert",     "Home",      "End",        "PageUp",      "PageDown",
        "UpArrow",     "DownArrow", "LeftArrow", "RightArrow", "LeftShift", "RightShift", "LeftControl", "RightControl",
        "LeftAlt",     "RightAlt",  "Minus",     "Equals",     "Comma",     "Period",     "Slash",       "F1",
        "F2",          "F3",        "F4",        "F5",         "F6",        "F7",         "F8",          "F9",
        "F10",         "F11",       "F12",       "GamepadA",   "GamepadB",  "GamepadX",   "GamepadY",    "GamepadStart",
        "GamepadBack", "DPadUp",    "DPadDown",  "DPadLeft",   "DPadRight"};
    return n;
}
}  // namespace

const char* KeyName(KeyCode key) {
    const int i = static_cast<int>(key);
    // Guards the table against numbers cast to KeyCode from outside its range.
    if (i < 0 || i >= static_cast<int>(KeyCode::Count)) return "None";
    return names()[static_cast<std::size_t>(i)];
}

// Lowercases both sides and scans from the start, so "SPACE" and "space" both give Space. The name
// "None" and an unknown name give the same result, so a caller cannot tell them apart.
KeyCode KeyFromName(const char* name) {
    if (!name) return KeyCode::None;
    std::string want(name);
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char can hold.
    for (auto& c : want) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (std::size_t i = 0; i < names().size(); ++i) {
        std::string n(names()[i]);
        for (auto& c : n) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (n == want) return static_cast<KeyCode>(i);
    }
    return KeyCode::None;
}

}  // namespace engine
