// engine::Font: a TrueType font whose glyphs are baked on first use into an atlas Texture at one
// pixel size, with line metrics and kerning; Text scales it to any font size. A missing font file
// gives one error line and a font whose glyphs have no size, so text still lays out headless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Metrics of one glyph at the font's baked size, in pixels, y up.
struct Glyph {
    float advance = 0.f;
    // Bottom-left corner of the glyph's quad, from the pen on the baseline.
    Vector2 offset{0.f};
    Vector2 size{0.f};
    // Atlas coordinates: u0, v0 (bottom-left), u1, v1 (top-right).
    Vector4 uv{0.f};
};

class Font {
public:
    // The game's font (DejaVu Sans Bold), baked once at 64 pixels and shared.
    static std::shared_ptr<Font> Default();
    static constexpr const char* kDefaultPath = TL_FONT_FILE;  // chosen when the build is configured
    // Where Default() reads the font from instead of kDefaultPath (an installed copy); only before
    // the first Default().
    static void SetDefaultPath(std::string path) { defaultPath_ = std::move(path); }

    // Reads a .ttf; on failure logs one line and returns a font without glyphs (valid() false).
    static std::shared_ptr<Font> Load(const std::string& path, float bakedSize = 64.f);

    ~Font();

    bool valid() const { return valid_; }
    const std::string& path() const { return path_; }
    float bakedSize() const { return bakedSize_; }
    // Line metrics at the baked size: ascent above the baseline, descent below it (negative).
    float ascent() const { return ascent_; }
    float descent() const { return descent_; }
    float lineGap() const { return lineGap_; }
    float lineHeight() const { return ascent_ - descent_ + lineGap_; }

    // The glyph of a code point, baked into the atlas on first use (the atlas version goes up).
    const Glyph& GetGlyph(char32_t codePoint);
    // Whether the font draws `codePoint` itself (no stand-in box); false for a font without glyphs.
    bool HasGlyph(char32_t codePoint) const;
    // Extra advance between two code points at the baked size (usually negative or zero). Looked
    // up once per pair, then answered from a table: text layout asks for every neighbouring pair.
    float Kerning(char32_t left, char32_t right) const;

    // White pixels whose alpha is the glyph coverage, one byte a pixel.
    const std::shared_ptr<Texture>& atlas() const { return atlas_; }
    // Clear texels between glyphs in the atlas. Text is mostly drawn at a third to a half of the
    // baked size, and a glyph shrunk that much and filtered reads about one and a half of its
    // on-screen pixels (four texels of the atlas) beyond its edge: with less room the neighbour's
    // ink shows as a faint line beside the letter.
    static constexpr int kPadding = 4;

    // Decodes UTF-8; bad bytes become U+FFFD.
    static std::u32string DecodeUtf8(const std::string& s);

private:
    Font() = default;
    bool bake(char32_t cp, Glyph& g);

    bool valid_ = false;
    std::string path_;
    float bakedSize_ = 64.f;
    float scale_ = 0.f;
    float ascent_ = 0.f, descent_ = 0.f, lineGap_ = 0.f;
    std::vector<unsigned char> data_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::shared_ptr<Texture> atlas_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    // Kerning already looked up: printable ASCII pairs in a table (NaN: not yet asked), the rest
    // by both code points in one key.
    static constexpr int kAsciiFirst = 32, kAsciiCount = 95;
    mutable std::vector<float> asciiKerning_;
    mutable std::unordered_map<std::uint64_t, float> otherKerning_;

    // Shelf packing of the atlas.
    int penX_ = kPadding, penY_ = kPadding, shelfHeight_ = 0;
    static inline std::string defaultPath_ = kDefaultPath;
};

}  // namespace engine
