/*
 * The setters all go through Show, which writes the label and records its key, arguments, shape
 * and written words in one static map keyed by the text's address. Lookups go through Find, which
 * accepts an entry only while the label still shows the recorded words. The first call of Show
 * with a text also hooks RelabelAll to language changes.
 */
#include "game/ui/LangLabel.h"

#include <unordered_map>

#include "engine/core/Ref.h"

namespace {

struct Shown {
    engine::Ref<engine::Text> text;
    std::string key;
    Lang::Args args;
    LangLabel::Shape shape;
    std::string shown;  // what was written last: other text since means the label moved on

    std::string Make(const std::string& code) const {
        std::string s = Lang::In(code, key, args);
        return shape ? shape(std::move(s)) : s;
    }
    // The first test rejects an entry left by a destroyed text whose address was reused, the
    // second a label whose words were since set directly.
    bool Holds(const engine::Text* t) const { return text.get() == t && t->text() == shown; }
};

std::unordered_map<const engine::Text*, Shown>& Labels() {
    static std::unordered_map<const engine::Text*, Shown> labels;
    return labels;
}

// Labels of destroyed texts are let go now and then; an address may be taken again by a new text,
// which the entry's reference tells apart.
void Sweep() {
    // Every 512th call walks the whole map; the others only count.
    static std::size_t since = 0;
    if (++since < 512) return;
    since = 0;
    auto& labels = Labels();
    for (auto it = labels.begin(); it != labels.end();) it = it->second.text ? std::next(it) : labels.erase(it);
}

const Shown* Find(const engine::Text* text) {
    if (!text) return nullptr;
    const auto it = Labels().find(text);
    return it != Labels().end() && it->second.Holds(text) ? &it->second : nullptr;
}

engine::Text* Show(engine::Text* text, const std::string& key, const Lang::Args& args, LangLabel::Shape shape) {
    if (!text) return text;
    // A static initialiser runs once, so there is a single listener however many labels are set.
    static const bool listening = [] {
        Lang::changed.Add([] { LangLabel::RelabelAll(); });
        return true;
    }();
    (void)listening;
    if (!Lang::Has(key)) {
        // Not a text of the tables: whatever key it showed before no longer holds.
        Labels().erase(text);
        text->setText(shape ? shape(key) : key);
        return text;
    }
    // Sweeping comes before the entry is made: a new entry's reference is empty until filled, and
    // the sweep would erase it.
    Sweep();
    Shown& s = Labels()[text];
    s = {engine::Ref<engine::Text>(text), key, args, std::move(shape), {}};
    s.shown = s.Make(Lang::Current());
    text->setText(s.shown);
    return text;
}

}  // namespace

engine::Text* LangLabel::Set(engine::Text* text, const std::string& key, const Lang::Args& args) {
    return Show(text, key, args, {});
}

engine::Text* LangLabel::SetUpper(engine::Text* text, const std::string& key, const Lang::Args& args) {
    return Show(text, key, args, [](std::string s) { return Lang::Upper(std::move(s)); });
}

engine::Text* LangLabel::SetShaped(engine::Text* text, const std::string& key, const Lang::Args& args, Shape shape) {
    return Show(text, key, args, std::move(shape));
}

void LangLabel::MakeUpper(engine::Text* text) {
    if (!text) return;
    if (const Shown* s = Find(text)) {
        // Key and arguments are copied because Show takes them by reference while it rewrites or
        // erases the entry s points to.
        const Lang::Args args = s->args;
        SetUpper(text, std::string(s->key), args);
    } else {
        text->setText(Lang::Upper(text->text()));
    }
}

std::string LangLabel::KeyOf(const engine::Text* text) {
    const Shown* s = Find(text);
    return s ? s->key : std::string();
}

std::string LangLabel::English(const engine::Text* text) {
    if (!text) return {};
    const Shown* s = Find(text);
    return s ? s->Make(Lang::kEnglish) : text->text();
}

void LangLabel::RelabelAll() {
    auto& labels = Labels();
    for (auto it = labels.begin(); it != labels.end();) {
        Shown& s = it->second;
        engine::Text* t = s.text.get();
        if (!t) {
            it = labels.erase(it);
            continue;
        }
        // Compared before shown is rewritten, since the old words are the only proof that the
        // label still shows its key.
        if (t->text() == s.shown) {
            s.shown = s.Make(Lang::Current());
            if (t->text() != s.shown) t->setText(s.shown);
        }
        ++it;
    }
}
