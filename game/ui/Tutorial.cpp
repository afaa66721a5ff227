#include "game/ui/Tutorial.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Time.h"
#include "game/core/Lang.h"
#include "game/core/PlayerData.h"
#include "game/fishing/TimeScaleController.h"
#include "game/ui/LangLabel.h"
#include "game/ui/TutorialPictures.h"
#include "game/ui/UiKit.h"

void Tutorial::Start() {
    ShowTutorial(false);
}

void Tutorial::ShowTutorial(bool isForced) {
    Data = PlayerData::instance;
    // Without a profile there is no telling whether it was seen: only a forced showing goes on.
    const bool seen = Data ? Data->tutorialShow : true;
    if ((seen && !isForced) || tutorials.empty()) return;

    // The page on screen is always the one the counter names, also when the tutorial is already
    // up: it goes back to its first page and the game stays held.
    k = 0;
    for (std::size_t i = 0; i < tutorials.size(); ++i)
        if (tutorials[i]) tutorials[i]->SetActive(i == 0);
    if (showing_) return;
    if (TutorialPanel) TutorialPanel->SetActive(true);
    showing_ = true;
    scaleBefore_ = engine::Time::timeScale();
    engine::Time::setTimeScale(0.f);
    if (TimeScaleController* tsc = TimeScaleController::instance) tsc->curtentTimeScale = 0.f;
}

void Tutorial::OnCloseButtonClick() {
    if (!showing_) return;
    const auto count = static_cast<int>(tutorials.size());
    if (k < count && tutorials[static_cast<std::size_t>(k)]) tutorials[static_cast<std::size_t>(k)]->SetActive(false);
    k += 1;
    if (k < count) {
        if (tutorials[static_cast<std::size_t>(k)]) tutorials[static_cast<std::size_t>(k)]->SetActive(true);
        return;
    }
    if (Data) Data->SetTutorialShownAndSave();
    if (TutorialPanel) TutorialPanel->SetActive(false);
    showing_ = false;
    // Back to the running scale the controller remembers (the reel-in's slow motion, say).
    if (TimeScaleController* tsc = TimeScaleController::instance) {
        engine::Time::setTimeScale(tsc->tempTimeScale);
        tsc->curtentTimeScale = tsc->tempTimeScale;
    } else {
        engine::Time::setTimeScale(scaleBefore_);
    }
}

namespace {

// Letters, not bytes: a line of Cyrillic is as long on screen as one of Latin letters.
int Letters(const std::string& word) {
    int n = 0;
    for (const char c : word) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}
// About the characters of the body's size that fit its width.
constexpr int kBodyLineChars = 46;
}  // namespace

namespace {

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> out;
    std::string w;
    for (char c : s) {
        if (c == ' ') {
            if (!w.empty()) out.push_back(std::move(w));
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.empty()) out.push_back(std::move(w));
    return out;
}

// Breaks `words` into `lines` lines, each ending at the word boundary nearest its share of the
// length; the widest line it made, in characters, goes to `widest`.
std::string BreakInto(const std::vector<std::string>& words, int lines, int& widest) {
    int total = 0;
    for (const auto& w : words) total += Letters(w) + 1;
    total -= 1;
    std::string out;
    int lineLen = 0, done = 0, line = 1;
    widest = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const int len = Letters(words[i]);
        const float target = static_cast<float>(total) * static_cast<float>(line) / static_cast<float>(lines);
        // Break before this word when the line is nearer its share without it than with it.
        if (lineLen > 0 && line < lines &&
            std::abs(static_cast<float>(done) - target) < std::abs(static_cast<float>(done + 1 + len) - target)) {
            widest = std::max(widest, lineLen);
            out += '\n';
            lineLen = 0;
            ++line;
        } else if (lineLen > 0) {
            out += ' ';
            ++lineLen;
            ++done;
        }
        out += words[i];
        lineLen += len;
        done += len;
    }
    widest = std::max(widest, lineLen);
    return out;
}

std::string EvenParagraph(const std::string& p, int maxChars) {
    const std::vector<std::string> words = Words(p);
    if (words.empty()) return "";
    int total = -1;
    for (const auto& w : words) total += Letters(w) + 1;
    // The fewest lines that keep every line within the width.
    for (int lines = std::max(1, (total + maxChars - 1) / maxChars);; ++lines) {
        int widest = 0;
        std::string out = BreakInto(words, lines, widest);
        if (widest <= maxChars || lines >= static_cast<int>(words.size())) return out;
    }
}

}  // namespace

std::string Tutorial::EvenLines(const std::string& text, int maxChars) {
    std::string out;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find('\n', start);
        out += EvenParagraph(text.substr(start, end == std::string::npos ? std::string::npos : end - start),
                             std::max(1, maxChars));
        if (end == std::string::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

Tutorial* Tutorial::Build(engine::GameObject* canvas) {
    using P = UiKit::Place;
    // The overlay takes every touch, so nothing under it can be pressed while the game is held.
    engine::Image* overlay = UiKit::Panel("TutorialPanel", canvas, P::Fill(), UiPalette::kShade, 0);
    auto* t = canvas->AddComponent<Tutorial>();
    t->TutorialPanel = overlay->gameObject();
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        // The page's picture on the left, its words on the right.
        engine::Image* card =
            UiKit::Panel("Page" + std::to_string(i), overlay->gameObject(),
                         P::At({0.5f, 0.5f}, {0.f, 0.f}, {1560.f, 660.f}), UiPalette::kNavyOpaque, 40);
        engine::GameObject* c = card->gameObject();
        engine::GameObject* picture =
            UiKit::Rect("Picture", c, P::At({0.f, 0.5f}, {250.f, 20.f}, {400.f, 400.f}))->gameObject();
        TutorialPictures::Draw(static_cast<int>(i), picture);
        UiKit::Label("Step", c, P::At({0.5f, 1.f}, {220.f, -60.f}, {1000.f, 50.f}),
                     std::to_string(i + 1) + " / " + std::to_string(kPages.size()), 30, UiPalette::kMuted);
        UiKit::Label("Title", c, P::At({0.5f, 1.f}, {220.f, -130.f}, {1000.f, 90.f}), kPages[i].title, 72,
                     UiPalette::kOrange);
        LangLabel::SetShaped(UiKit::Label("Body", c, P::At({0.5f, 0.5f}, {220.f, 10.f}, {1000.f, 300.f}), "", 38),
                             kPages[i].body, {}, [](std::string body) { return EvenLines(body, kBodyLineChars); });
        engine::Button* next = UiKit::Button("CloseButton", c, P::At({0.5f, 0.f}, {220.f, 90.f}, {420.f, 110.f}),
                                             i + 1 < kPages.size() ? "tutorial.next" : "tutorial.done");
        next->onClick.AddListener(t, &Tutorial::OnCloseButtonClick);
        c->SetActive(false);
        t->tutorials.push_back(c);
    }
    overlay->gameObject()->SetActive(false);
    return t;
}
