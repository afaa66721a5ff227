#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "NeedsSetup.h"
#include "engine/render/Font.h"

using namespace engine;

// Kerning is answered from a table after the first ask; the answers must be the font's own, in
// whatever order the pairs are first asked.
TEST(FontKerning, RemembersEachPairInEitherOrderOfAsking) {
    const auto forward = Font::Load(Font::kDefaultPath);
    const auto backward = Font::Load(Font::kDefaultPath);
    TL_NEEDS_SETUP(forward->valid(), "the game's font is not installed");
    // Pairs a kerned font moves apart from their reverses, the ends of the printable range, and
    // letters past it (the table's neighbours and the map's).
    const std::vector<std::pair<char32_t, char32_t>> pairs = {
        {U'T', U'o'},      {U'o', U'T'},           {U'A', U'V'},    {U'V', U'A'},      {U'L', U'T'},
        {U'T', U'L'},      {U' ', U'~'},           {U'~', U' '},    {U'Y', U'\u00F6'}, {U'\u00F6', U'Y'},
        {U'\u00C4', U'V'}, {U'\u0416', U'\u0416'}, {U'\x1F', U'A'},
    };
    std::vector<float> first;
    for (const auto& [l, r] : pairs) first.push_back(forward->Kerning(l, r));
    for (std::size_t i = pairs.size(); i-- > 0;) {
        EXPECT_EQ(backward->Kerning(pairs[i].first, pairs[i].second), first[i]) << i;
        EXPECT_EQ(forward->Kerning(pairs[i].first, pairs[i].second), first[i]) << i;
    }
    // The bold face kerns "To" tighter than "oT": the table must not mix up left and right.
    EXPECT_LT(first[0], first[1]);
    EXPECT_LT(first[2], 0.f);
}

// The atlas holds the printable ASCII set with room to spare for other letters.
TEST(FontAtlas, HoldsThePrintableSetAndTwiceAsManyMore) {
    const auto font = Font::Load(Font::kDefaultPath);
    TL_NEEDS_SETUP(font->valid(), "the game's font is not installed");
    float top = 0.f;
    for (char32_t c = 32; c < 127; ++c) top = std::max(top, font->GetGlyph(c).uv.w);
    EXPECT_GT(top, 0.f);
    EXPECT_LT(top, 0.5f);
    // Latin-1 letters and Cyrillic all fit: each gets a place in the atlas.
    for (char32_t c = 0xC0; c < 0x100; ++c) EXPECT_GT(font->GetGlyph(c).size.x, 0.f) << static_cast<int>(c);
    for (char32_t c = 0x410; c < 0x450; ++c) EXPECT_GT(font->GetGlyph(c).uv.w, 0.f) << static_cast<int>(c);
}

// Drawn small, a glyph is filtered from a shrunk copy that reaches a few texels past its box: those
// texels must be clear, or a faint line of the next glyph in the atlas shows beside the letter.
TEST(FontAtlas, LeavesClearTexelsRoundEveryGlyph) {
    const auto font = Font::Load(Font::kDefaultPath);
    TL_NEEDS_SETUP(font->valid(), "the game's font is not installed");
    std::vector<char32_t> set;
    for (char32_t c = 32; c < 127; ++c) set.push_back(c);
    for (char32_t c = 0xC0; c < 0x100; ++c) set.push_back(c);
    for (const char32_t c : set) font->GetGlyph(c);
    const Texture& atlas = *font->atlas();
    const int w = atlas.width(), h = atlas.height();
    const int ring = 3;  // what a glyph shrunk to a third of its baked size reads past its edge
    for (const char32_t c : set) {
        const Glyph& g = font->GetGlyph(c);
        if (g.size.x <= 0.f) continue;
        const int x0 = static_cast<int>(std::lround(g.uv.x * w)), y0 = static_cast<int>(std::lround(g.uv.y * h));
        const int x1 = static_cast<int>(std::lround(g.uv.z * w)), y1 = static_cast<int>(std::lround(g.uv.w * h));
        int inked = 0;
        for (int y = std::max(y0 - ring, 0); y < std::min(y1 + ring, h); ++y)
            for (int x = std::max(x0 - ring, 0); x < std::min(x1 + ring, w); ++x)
                if ((x < x0 || x >= x1 || y < y0 || y >= y1) && atlas.pixels()[static_cast<std::size_t>(y) * w + x])
                    ++inked;
        EXPECT_EQ(inked, 0) << "round glyph " << static_cast<int>(c);
    }
}
