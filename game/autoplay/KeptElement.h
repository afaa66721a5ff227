// KeptElement: a UI element the built-in player looks at every frame, found by path and kept
// exactly as long as engine::UI::Find would give the same answer (misses too: the HUD is absent
// in the menu and on the loading screen).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

class KeptElement {
public:
    explicit KeptElement(std::string path) : path_(std::move(path)) {}

    // The element, or null when the path leads nowhere now. Inline, as rect(): asked of a few
    // dozen elements every frame.
    engine::RectTransform* get() {
        if (const std::uint64_t v = engine::UI::findVersion(); v != seen_) {
            rt_ = engine::UI::Find(path_);
            seen_ = v;
        }
        return rt_.get();
    }
    // Its screen rectangle as the latest layout shows it; empty when absent or not shown.
    std::optional<engine::Rect> rect() {
        // Brought up to date first: the layout may show or move what the path leads to.
        engine::UI::Refresh();
        return engine::UI::RectOf(get());
    }
    bool shown() { return rect().has_value(); }
    // The text of its Text component as the English game shows it (the report is in English
    // whatever the player reads); empty when it has none.
    std::string text();
    // The text key its Text component shows; empty when it shows none.
    std::string key();

private:
    std::string path_;
    engine::Ref<engine::RectTransform> rt_;
    std::uint64_t seen_ = 0;  // the find version rt_ was looked up at
};
