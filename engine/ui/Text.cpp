/*
 * Turns a string into glyph quads for the UI mesh. Setters store a changed property and mark the
 * vertices dirty, and OnPopulateMesh later does the work: it decodes the UTF-8 text to code
 * points, picks a size, breaks the text into lines, then places one quad per visible glyph.
 * Measuring and drawing share layoutLines, so both see the same line breaks for the same size and
 * width. Lines are index ranges into the decoded string, so they are only meaningful beside the
 * string they were made from.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

Text::Text() : font_(Font::Default()) {}

void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    SetVerticesDirty();
}
void Text::setFont(std::shared_ptr<Font> f) {
    if (f == font_) return;
    font_ = std::move(f);
    SetVerticesDirty();
}
void Text::setFontSize(int s) {
    // Clamped before the comparison, so a negative size on a label already at 0 causes no rebuild.
    // Size 0 draws nothing.
    s = std::max(0, s);
    if (s == fontSize_) return;
    fontSize_ = s;
    SetVerticesDirty();
}
void Text::setAlignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    SetVerticesDirty();
}
void Text::setHorizontalOverflow(HorizontalWrapMode m) {
    if (m == horizontalOverflow_) return;
    horizontalOverflow_ = m;
    SetVerticesDirty();
}
void Text::setVerticalOverflow(VerticalWrapMode m) {
    if (m == verticalOverflow_) return;
    verticalOverflow_ = m;
    SetVerticesDirty();
}
void Text::setLineSpacing(float s) {
    if (s == lineSpacing_) return;
    lineSpacing_ = s;
    SetVerticesDirty();
}
void Text::setResizeTextForBestFit(bool b) {
    if (b == bestFit_) return;
    bestFit_ = b;
    SetVerticesDirty();
}
void Text::setResizeTextMinSize(int s) {
    if (s == minSize_) return;
    minSize_ = std::max(1, s);
    SetVerticesDirty();
}
void Text::setResizeTextMaxSize(int s) {
    if (s == maxSize_) return;
    maxSize_ = std::max(1, s);
    SetVerticesDirty();
}

const std::shared_ptr<Texture>& Text::mainTexture() const {
    if (font_) return font_->atlas();
    return Texture::White();
}

// Advance of code point i plus its kerning with the next one, in scaled units. No kerning is added
// at the end of the string or before a newline. Needs a font and i inside s.
float Text::advanceOf(const std::u32string& s, std::size_t i, float scale) const {
    float a = font_->GetGlyph(s[i]).advance;
    if (i + 1 < s.size() && s[i + 1] != U'\n') a += font_->Kerning(s[i], s[i + 1]);
    return a * scale;
}

std::vector<Text::Line> Text::layoutLines(const std::u32string& s, float size, float maxWidth) const {
    std::vector<Line> lines;
    if (!font_) return lines;
    const float scale = size / font_->bakedSize();
    std::size_t start = 0;
    // The test is <= so that an empty string, or text ending in a newline, still yields a last
    // empty line: "a\n" gives two lines.
    while (start <= s.size()) {
        std::size_t stop = s.find(U'\n', start);
        if (stop == std::u32string::npos) stop = s.size();
        // One paragraph [start, stop): greedy word wrap, breaking inside words that do not fit.
        std::size_t lineBegin = start;
        float width = 0.f;
        std::size_t lastSpace = std::u32string::npos;
        float widthAtSpace = 0.f;
        for (std::size_t i = start; i < stop; ++i) {
            const float adv = advanceOf(s, i, scale);
            if (s[i] == U' ') {
                lastSpace = i;
                widthAtSpace = width;
            }
            // A space may run past the edge without forcing a break, and i > lineBegin leaves at
            // least one code point on every line, however narrow the width. With advances of 10
            // and a width of 45, "ab cdef" overflows at 'd' (50): the line "ab" is stored with
            // width 20, 'c' is measured again as 10, and the second line ends as "cdef" with width
            // 40.
            if (maxWidth > 0.f && width + adv > maxWidth && i > lineBegin && s[i] != U' ') {
                if (lastSpace != std::u32string::npos && lastSpace > lineBegin) {
                    lines.push_back({lineBegin, lastSpace, widthAtSpace});
                    lineBegin = lastSpace + 1;
                    // Re-measure the carried-over part of the word.
                    width = 0.f;
                    for (std::size_t k = lineBegin; k < i; ++k) width += advanceOf(s, k, scale);
                } else {
                    // No usable space on this line, so the word itself is split before i. The next
                    // line then begins exactly where this one ends, which FitsIn relies on to spot
                    // broken words.
                    lines.push_back({lineBegin, i, width});
                    lineBegin = i;
                    width = 0.f;
                }
                // The remembered space belongs to the finished line; keeping it would break the
                // new line at an index before its start.
                lastSpace = std::u32string::npos;
            }
            width += adv;
        }
        // Trailing spaces do not count towards alignment.
        std::size_t end = stop;
        float w = width;
        while (end > lineBegin && s[end - 1] == U' ') {
            --end;
            w -= advanceOf(s, end, scale);
        }
        // The floor at 0 absorbs rounding left by subtracting the trimmed spaces.
        lines.push_back({lineBegin, end, std::max(0.f, w)});
        if (stop == s.size()) break;
        start = stop + 1;
    }
    return lines;
}

float Text::preferredWidth() const {
    if (!font_) return 0.f;
    const auto s = Font::DecodeUtf8(text_);
    float w = 0.f;
    for (const auto& l : layoutLines(s, static_cast<float>(fontSize_), 0.f)) w = std::max(w, l.width);
    return w;
}

float Text::preferredHeight() const {
    // Empty text has to return here, as layoutLines would count one line for it.
    if (!font_ || text_.empty()) return 0.f;
    const auto s = Font::DecodeUtf8(text_);
    const float scale = fontSize_ / font_->bakedSize();
    const auto n = static_cast<float>(layoutLines(s, static_cast<float>(fontSize_), 0.f).size());
    // n lines are n - 1 line steps plus one full ascent-to-descent height, so line spacing does
    // not affect a single line.
    return (n - 1.f) * font_->lineHeight() * scale * lineSpacing_ + (font_->ascent() - font_->descent()) * scale;
}

bool Text::Fits() const {
    const RectTransform* rt = rectTransform();
    return FitsIn(rt ? rt->rect().size() : Vector2(0.f));
}

bool Text::FitsIn(Vector2 box) const {
    // A label that has nothing to draw counts as fitting.
    if (!font_ || !font_->valid() || text_.empty() || fontSize_ <= 0) return true;
    const Rect r(0.f, 0.f, box.x, box.y);
    const auto s = Font::DecodeUtf8(text_);
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    const float size = static_cast<float>(bestFit_ ? std::min(minSize_, maxSize_) : fontSize_);
    // A width of 0 would mean no wrapping to layoutLines, so an empty box is given a tiny positive
    // width instead.
    const auto lines = layoutLines(s, size, wrap ? std::max(r.width, 1e-3f) : 0.f);
    const float scale = size / font_->bakedSize();
    const float block = (static_cast<float>(lines.size()) - 1.f) * font_->lineHeight() * scale * lineSpacing_ +
                        (font_->ascent() - font_->descent()) * scale;
    if (block > r.height + 0.5f) return false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].width > r.width + 0.5f) return false;
        // A line that starts where the one before stopped broke a word that was wider than the box.
        if (i > 0 && lines[i].begin == lines[i - 1].end && lines[i].begin < s.size() && s[lines[i].begin] != U'\n')
            return false;
    }
    return true;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // Set before the early return, so the reported size is current even when nothing is drawn.
    usedSize_ = fontSize_;
    if (!font_ || text_.empty() || fontSize_ <= 0) return;
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const auto s = Font::DecodeUtf8(text_);
    const bool wrap = horizontalOverflow_ == HorizontalWrapMode::Wrap;
    const float maxWidth = wrap ? std::max(r.width, 1e-3f) : 0.f;

    auto blockHeight = [&](std::size_t n, float size) {
        const float scale = size / font_->bakedSize();
        return (static_cast<float>(n) - 1.f) * font_->lineHeight() * scale * lineSpacing_ +
               (font_->ascent() - font_->descent()) * scale;
    };
    // Half a unit of slack absorbs rounding. Widths are tested only without wrapping, since
    // wrapped lines were already broken to the width.
    auto fits = [&](float size) {
        const auto lines = layoutLines(s, size, maxWidth);
        if (blockHeight(lines.size(), size) > r.height + 0.5f) return false;
        if (!wrap)
            for (const auto& l : lines)
                if (l.width > r.width + 0.5f) return false;
        return true;
    };
    float size = static_cast<float>(fontSize_);
    if (bestFit_ && font_->valid()) {
        // The largest size in [min, max] that fits, found by halving.
        int lo = std::min(minSize_, maxSize_), hi = std::max(minSize_, maxSize_);
        if (fits(static_cast<float>(hi))) {
            lo = hi;
        } else {
            // lo holds the best size so far and hi one known not to fit. For 10 to 40 with 17 the
            // largest that fits, the sizes tried are 25, 17, 21, 19 and 18, leaving 17. The
            // minimum is used even if it does not fit either.
            while (hi - lo > 1) {
                const int mid = (lo + hi) / 2;
                if (fits(static_cast<float>(mid)))
                    lo = mid;
                else
                    hi = mid;
            }
        }
        size = static_cast<float>(lo);
        usedSize_ = lo;
    }

    auto lines = layoutLines(s, size, maxWidth);
    const float scale = size / font_->bakedSize();
    const float lineH = font_->lineHeight() * scale * lineSpacing_;
    if (verticalOverflow_ == VerticalWrapMode::Truncate && lines.size() > 1) {
        // Keep the lines that fit (always the first).
        std::size_t keep = 1;
        while (keep < lines.size() && blockHeight(keep + 1, size) <= r.height + 0.5f) ++keep;
        lines.resize(keep);
    }
    // Measured after truncation, so middle and lower alignment place only the lines that are kept.
    const float block = blockHeight(lines.size(), size);
    // Relies on TextAnchor listing three columns per row: LowerCenter is 7, giving column 1 and
    // row 2. Reordering the enum would break this.
    const int col = static_cast<int>(alignment_) % 3;
    const int row = static_cast<int>(alignment_) / 3;
    float top = r.yMax();
    if (row == 1) top = r.center().y + block * 0.5f;
    if (row == 2) top = r.yMin() + block;
    // y grows upwards, so the first baseline lies one ascent below the top of the block.
    float baseline = top - font_->ascent() * scale;

    const Color32 c = Color32::From(color());
    for (const auto& line : lines) {
        float x = r.xMin();
        if (col == 1) x = r.center().x - line.width * 0.5f;
        if (col == 2) x = r.xMax() - line.width;
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Glyph& g = font_->GetGlyph(s[i]);
            // Glyphs without an area, such as a blank, add no quad but still move x on.
            if (g.size.x > 0.f && g.size.y > 0.f) {
                const Vector2 p0(x + g.offset.x * scale, baseline + g.offset.y * scale);
                const Vector2 p1 = p0 + g.size * scale;
                const UIVertex q[4] = {UIVertex::Make({p0.x, p0.y}, c, {g.uv.x, g.uv.y}),
                                       UIVertex::Make({p0.x, p1.y}, c, {g.uv.x, g.uv.w}),
                                       UIVertex::Make({p1.x, p1.y}, c, {g.uv.z, g.uv.w}),
                                       UIVertex::Make({p1.x, p0.y}, c, {g.uv.z, g.uv.y})};
                vh.AddUIVertexQuad(q);
            }
            x += advanceOf(s, i, scale);
        }
        baseline -= lineH;
    }
}

}  // namespace engine
