/*
 * Loads a TrueType file through stb_truetype, rasterises glyphs on demand into one shared alpha
 * atlas, and answers kerning and UTF-8 decoding for text layout. Load keeps the file bytes and
 * works out the scale from font units to pixels that all later metrics use. GetGlyph caches its
 * results and calls bake on a miss; bake packs bitmaps left to right on shelves that stack
 * upwards, with the pen position kept between calls. A font that failed to load still answers each
 * query, with empty glyphs and zero kerning.
 */
#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/core/Debug.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace engine {

namespace {
// Wide enough for a shelf of some twenty-five letters at the baked size; the printable ASCII set
// takes four shelves, and the game's other languages (accented Latin letters, Cyrillic in both
// cases) about as many again: twice that height leaves room to spare.
constexpr int kAtlasWidth = 1024, kAtlasHeight = 1024;
}  // namespace

struct Font::Impl {
    stbtt_fontinfo info{};
};

// Defined here, where Impl is complete, because unique_ptr<Impl> cannot delete an incomplete type.
Font::~Font() = default;

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font = Load(defaultPath_, 64.f);
    return font;
}

std::shared_ptr<Font> Font::Load(const std::string& path, float bakedSize) {
    std::shared_ptr<Font> f(new Font());
    f->path_ = path;
    // A size of 1 or less, or NaN, fails the comparison and becomes 64.
    f->bakedSize_ = bakedSize > 1.f ? bakedSize : 64.f;
    f->impl_ = std::make_unique<Impl>();
    // Created before the file is read, so a font that fails to load still has an atlas.
    f->atlas_ = Texture::AlphaOnly(kAtlasWidth, kAtlasHeight);
    f->atlas_->name = "FontAtlas";

    std::ifstream in(path, std::ios::binary);
    // The stb info points into these bytes rather than copying them, so data_ must stay unchanged
    // for as long as the font is valid.
    if (in) f->data_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (f->data_.empty() ||
        !stbtt_InitFont(&f->impl_->info, f->data_.data(), stbtt_GetFontOffsetForIndex(f->data_.data(), 0))) {
        Debug::LogError("font " + path + " could not be read; text will have no glyphs (install fonts-dejavu-core)");
        f->data_.clear();
        return f;
    }
    f->valid_ = true;
    // This scale makes ascent_ - descent_ equal bakedSize_.
    f->scale_ = stbtt_ScaleForPixelHeight(&f->impl_->info, f->bakedSize_);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&f->impl_->info, &asc, &desc, &gap);
    f->ascent_ = asc * f->scale_;
    f->descent_ = desc * f->scale_;
    f->lineGap_ = gap * f->scale_;
    return f;
}

const Glyph& Font::GetGlyph(char32_t cp) {
    auto it = glyphs_.find(cp);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    if (valid_) bake(cp, g);
    // The result is stored even when bake fails, so a glyph that found no room is not tried again.
    // References into an unordered_map survive later insertions.
    return glyphs_.emplace(cp, g).first->second;
}

bool Font::bake(char32_t cp, Glyph& g) {
    stbtt_fontinfo& info = impl_->info;
    int glyph = stbtt_FindGlyphIndex(&info, static_cast<int>(cp));
    // If U+FFFD is absent too, the index stays 0, the font's own missing-glyph shape.
    if (glyph == 0 && cp != U' ') glyph = stbtt_FindGlyphIndex(&info, 0xFFFD);
    int adv = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&info, glyph, &adv, &lsb);
    g.advance = adv * scale_;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&info, glyph, scale_, scale_, &x0, &y0, &x1, &y1);
    const int w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return true;  // a space: advance only

    // With the pen at 984, a glyph 40 wide needs 984 + 40 + 4 = 1028 > 1024, so it opens a new
    // shelf above the tallest glyph of this one.
    if (penX_ + w + kPadding > kAtlasWidth) {
        penX_ = kPadding;
        penY_ += shelfHeight_ + kPadding;
        shelfHeight_ = 0;
    }
    if (penY_ + h + kPadding > kAtlasHeight) {
        static bool warned = false;
        if (!warned) Debug::LogWarning("font atlas is full; further glyphs are left out");
        warned = true;
        // The advance is already set, so the text keeps its spacing and only the ink is missing.
        return false;
    }
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(w) * h);
    stbtt_MakeGlyphBitmap(&info, bitmap.data(), w, h, w, scale_, scale_, glyph);
    // The bitmap runs top row first; the atlas keeps its bottom row first.
    auto& px = atlas_->mutablePixels();
    for (int row = 0; row < h; ++row) {
        const int ty = penY_ + (h - 1 - row);
        for (int col = 0; col < w; ++col) {
            px[static_cast<std::size_t>(ty) * kAtlasWidth + penX_ + col] =
                bitmap[static_cast<std::size_t>(row) * w + col];
        }
    }
    atlas_->MarkChanged();

    // stb's box has y down: y1 is the lowest point below the baseline.
    g.offset = Vector2(static_cast<float>(x0), static_cast<float>(-y1));
    g.size = Vector2(static_cast<float>(w), static_cast<float>(h));
    const float iu = 1.f / kAtlasWidth, iv = 1.f / kAtlasHeight;
    g.uv = Vector4(penX_ * iu, penY_ * iv, (penX_ + w) * iu, (penY_ + h) * iv);
    penX_ += w + kPadding;
    shelfHeight_ = std::max(shelfHeight_, h);
    return true;
}

bool Font::HasGlyph(char32_t cp) const {
    return valid_ && (cp == U' ' || stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(cp)) != 0);
}

float Font::Kerning(char32_t left, char32_t right) const {
    if (!valid_) return 0.f;
    auto lookUp = [&] {
        return stbtt_GetCodepointKernAdvance(&impl_->info, static_cast<int>(left), static_cast<int>(right)) * scale_;
    };
    // Unsigned subtraction wraps codes below 32 to huge values, so one comparison below checks
    // both ends of the range.
    const std::uint32_t l = static_cast<std::uint32_t>(left) - kAsciiFirst;
    const std::uint32_t r = static_cast<std::uint32_t>(right) - kAsciiFirst;
    if (l < kAsciiCount && r < kAsciiCount) {
        if (asciiKerning_.empty())
            asciiKerning_.assign(kAsciiCount * kAsciiCount, std::numeric_limits<float>::quiet_NaN());
        // Row is the left character, column the right: "AV" gives 33 * 95 + 54 = 3189.
        float& k = asciiKerning_[l * kAsciiCount + r];
        if (std::isnan(k)) k = lookUp();
        return k;
    }
    // The left code point fills the high half, so a pair and its reverse get separate entries.
    const std::uint64_t key = (static_cast<std::uint64_t>(left) << 32) | static_cast<std::uint32_t>(right);
    if (const auto it = otherKerning_.find(key); it != otherKerning_.end()) return it->second;
    return otherKerning_.emplace(key, lookUp()).first->second;
}

// The lead byte gives the number of continuation bytes, each adding six bits: C3 A9 gives 3 << 6 |
// 0x29 = U+00E9.
std::u32string Font::DecodeUtf8(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int n = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            n = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            n = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            n = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; ok && k <= n; ++k) {
            if (i + k >= s.size()) {
                ok = false;
                break;
            }
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80)
                ok = false;
            else
                cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so decoding resumes at the next one: E2 82 41 gives
            // U+FFFD, U+FFFD, "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(n) + 1;
    }
    return out;
}

}  // namespace engine
