// LangLabel: remembers the text key (and its arguments) each label shows, so every label is written
// anew in the player's language when it changes, and the built-in player and the tests can tell what
// a label says without reading its words. A label set to other text since is left alone.
//
// The keys are kept beside the labels, not in components on them: a component would take an object
// id, and the particles draw their randomness from the ids that follow.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "game/core/Lang.h"

class LangLabel {
public:
    // Shows the entry `key` on `text` and keeps it there across language changes. A `key` that no
    // table holds (a number, a symbol) is shown as it stands. Returns `text`.
    static engine::Text* Set(engine::Text* text, const std::string& key, const Lang::Args& args = {});
    // The same, in capitals (titles and names on banners).
    static engine::Text* SetUpper(engine::Text* text, const std::string& key, const Lang::Args& args = {});
    // The same, with the text passed through `shape` (line breaks laid out by hand) in every language.
    using Shape = std::function<std::string(std::string)>;
    static engine::Text* SetShaped(engine::Text* text, const std::string& key, const Lang::Args& args, Shape shape);
    // Turns what `text` shows into capitals, for good when it shows a key.
    static void MakeUpper(engine::Text* text);
    // The key `text` shows, or "" when it shows something else (or is null).
    static std::string KeyOf(const engine::Text* text);
    // What `text` shows as the English game would show it (reports that read the screen).
    static std::string English(const engine::Text* text);
    // Writes every label that still shows its key in the current language (Lang::changed calls it).
    static void RelabelAll();
};
