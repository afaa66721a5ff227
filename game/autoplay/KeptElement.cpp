#include "game/autoplay/KeptElement.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

engine::RectTransform* KeptElement::get() {
    if (const std::uint64_t v = engine::UI::findVersion(); v != seen_) {
        rt_ = engine::UI::Find(path_);
        seen_ = v;
    }
    return rt_.get();
}

std::optional<engine::Rect> KeptElement::rect() {
    // Brought up to date first: the layout may show or move what the path leads to.
    engine::UI::Refresh();
    return engine::UI::RectOf(get());
}

std::string KeptElement::text() {
    if (engine::RectTransform* rt = get())
        if (auto* t = rt->gameObject()->GetComponent<engine::Text>()) return t->text();
    return {};
}
