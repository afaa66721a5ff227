/*
 * Turns win rates into a PNG without a GPU. Write calls Paint for the finished texture, then
 * copies its pixels into a top-first byte buffer for stb. Paint sizes the image from the location
 * catalogue and the busiest location, then draws background, panels, squares and text through a
 * Painter, later drawing covering earlier. Cells must come in consecutive threes, one per skill in
 * rising order, sharing location, mission and gear: both the row count and the drawing step
 * through the list that way.
 */
#include "game/art/BalanceChart.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <cmath>

#include "engine/render/Font.h"
#include "game/core/LocationsData.h"

namespace game::art {

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture;

// Painting in screen order (y down) on a texture whose row 0 is the bottom one.
class Painter {
public:
    // Keeps only a reference, so the texture must outlive the painter.
    explicit Painter(Texture& t) : t_(t) {}

    // Clips to the texture, so a box partly or wholly outside is cut rather than written out of
    // bounds. Pixels are replaced, not blended.
    void Box(int x, int y, int w, int h, const Color& c) {
        const Color32 px = Color32::From(c);
        for (int j = std::max(0, y); j < std::min(t_.height(), y + h); ++j)
            for (int i = std::max(0, x); i < std::min(t_.width(), x + w); ++i) t_.SetPixel(i, t_.height() - 1 - j, px);
    }

    // A line of text whose box starts at x and whose baseline is at y, `size` pixels high;
    // centred on x when asked. Returns its width.
    float Text(const std::string& s, float x, float y, float size, const Color& c, bool centred = false) {
        engine::Font& f = *engine::Font::Default();
        // Without a usable font the text is skipped and the rest of the chart is still painted.
        if (!f.valid()) return 0.f;
        const float k = size / f.bakedSize();
        const std::u32string text = engine::Font::DecodeUtf8(s);
        // The full width is needed before the first glyph is drawn, since centring moves the pen
        // back by half of it: a 100 pixel line centred on 200 starts at 150.
        float width = 0.f;
        for (char32_t ch : text) width += f.GetGlyph(ch).advance * k;
        float pen = centred ? x - width * 0.5f : x;
        const Texture& atlas = *f.atlas();
        for (char32_t ch : text) {
            const engine::Glyph& g = f.GetGlyph(ch);
            const int w = static_cast<int>(std::ceil(g.size.x * k)), h = static_cast<int>(std::ceil(g.size.y * k));
            // Glyph offsets are measured upwards from the baseline while y here runs down, hence
            // the subtraction to reach the top edge.
            const float left = pen + g.offset.x * k, top = y - (g.offset.y + g.size.y) * k;
            for (int j = 0; j < h; ++j)
                for (int i = 0; i < w; ++i) {
                    // The atlas pixel under this one (v runs up, the glyph's top is v1).
                    const float u = g.uv.x + (g.uv.z - g.uv.x) * ((i + 0.5f) / w);
                    const float v = g.uv.w - (g.uv.w - g.uv.y) * ((j + 0.5f) / h);
                    // Sampling at pixel centres takes the nearest atlas pixel; the clamp keeps a
                    // coordinate on the far edge inside the atlas.
                    const int ax = std::clamp(static_cast<int>(u * atlas.width()), 0, atlas.width() - 1);
                    const int ay = std::clamp(static_cast<int>(v * atlas.height()), 0, atlas.height() - 1);
                    const float a = atlas.GetPixel(ax, ay).a / 255.f * c.a;
                    const int px = static_cast<int>(left) + i, py = static_cast<int>(top) + j;
                    if (a <= 0.f || px < 0 || py < 0 || px >= t_.width() || py >= t_.height()) continue;
                    const int row = t_.height() - 1 - py;
                    // The colour's own alpha is already multiplied into a, so the blend target is
                    // built from red, green and blue alone.
                    t_.SetPixel(px, row, Color32::Lerp(t_.GetPixel(px, row), Color32::From(Color(c.r, c.g, c.b)), a));
                }
            pen += g.advance * k;
        }
        return width;
    }

private:
    Texture& t_;
};

// Layout in pixels. A panel is 190 + 3 * 110 + 2 * 24 = 568 wide.
constexpr int kCell = 46, kLabelWidth = 190, kSkillWidth = 110, kPanelPad = 24;
constexpr int kPanelWidth = kLabelWidth + 3 * kSkillWidth + 2 * kPanelPad;
constexpr int kTitle = 120;

// Rows of three skills each that a location's panel shows.
int RowsOf(const std::vector<BalanceCell>& cells, int location) {
    int rows = 0;
    // The first cell of each three speaks for the group, and an incomplete group at the end is not
    // counted. Paint walks the cells by the same rule, so the two must change together.
    for (std::size_t i = 0; i + 2 < cells.size(); i += 3) rows += cells[i].location == location;
    return rows;
}

// Rounds the band to whole percents and shortens open-ended ones: 0.3 to 0.5 gives "want 30-50",
// 0.6 to 1 gives "want 60+", 0 to 0.2 gives "want 20 or less". The upper end is tested first, so 0
// to 1 gives "want 0+".
std::string BandText(const BalanceCell& c) {
    if (!c.hasBand()) return "";
    const BalanceCell::Range b = c.band();
    const int lo = static_cast<int>(std::lround(b.low * 100.0)), hi = static_cast<int>(std::lround(b.high * 100.0));
    if (hi >= 100) return "want " + std::to_string(lo) + "+";
    if (lo <= 0) return "want " + std::to_string(hi) + " or less";
    return "want " + std::to_string(lo) + "-" + std::to_string(hi);
}

}  // namespace

Color BalanceChart::Heat(double winRate) {
    const float t = static_cast<float>(std::clamp(winRate, 0.0, 1.0));
    const Color red = Color::FromBytes(214, 64, 69), yellow = Color::FromBytes(244, 200, 66),
                green = Color::FromBytes(62, 170, 96);
    // Each half of the range gets its own blend, meeting at yellow: 0.25 lies midway from red to
    // yellow, 0.75 midway from yellow to green.
    return t < 0.5f ? Color::Lerp(red, yellow, t * 2.f) : Color::Lerp(yellow, green, (t - 0.5f) * 2.f);
}

std::shared_ptr<Texture> BalanceChart::Paint(const std::vector<BalanceCell>& cells) {
    const auto& entries = LocationsData::entries();
    const int locations = static_cast<int>(entries.size());
    // At most two panels side by side, with the row count rounded up: three locations give two
    // columns and two rows.
    const int columns = std::min(2, std::max(1, locations)), rows = (locations + columns - 1) / columns;
    // Every panel is as tall as the fullest one needs, so the grid stays aligned; starting at 1
    // leaves room for a row even when there are no cells.
    int most = 1;
    for (int l = 0; l < locations; ++l) most = std::max(most, RowsOf(cells, l));
    const int panelHeight = 64 + 40 + most * kCell + kPanelPad;
    auto tex = std::make_shared<Texture>(columns * kPanelWidth + (columns + 1) * kPanelPad,
                                         kTitle + rows * (panelHeight + kPanelPad));
    Painter p(*tex);
    const Color ink = Color::FromBytes(28, 38, 58), muted = Color::FromBytes(112, 126, 148),
                miss = Color::FromBytes(60, 20, 30);
    p.Box(0, 0, tex->width(), tex->height(), Color::FromBytes(236, 241, 248));
    p.Text("Win rate of the built-in player", kPanelPad, 58, 40, ink);
    p.Text("Under each rate the band asked of it; a dark frame: its 90 % interval misses the band", kPanelPad, 96, 20,
           muted);

    for (int l = 0; l < locations; ++l) {
        const int x0 = kPanelPad + (l % columns) * (kPanelWidth + kPanelPad);
        const int y0 = kTitle + (l / columns) * (panelHeight + kPanelPad);
        p.Box(x0, y0, kPanelWidth, panelHeight, Color::white());
        p.Text(entries[l].name, x0 + kPanelPad, y0 + 46, 34, ink);
        const int gridX = x0 + kPanelPad + kLabelWidth, gridY = y0 + 64 + 40;
        // Column headings are fixed and a cell's column comes from its place in its group, so
        // cells in another order would land under the wrong skill.
        const char* skills[] = {"skill 0.3", "skill 0.6", "skill 0.9"};
        for (int s = 0; s < 3; ++s)
            p.Text(skills[s], gridX + s * kSkillWidth + kSkillWidth * 0.5f, gridY - 12, 20, muted, true);
        int row = 0;
        for (std::size_t i = 0; i + 2 < cells.size(); i += 3) {
            const BalanceCell& c = cells[i];
            if (c.location != l) continue;
            const int y = gridY + row * kCell;
            const bool start = c.gear == BalanceCell::Gear::Start;
            p.Text("mission " + std::to_string(c.mission) + (start ? ", start" : ""), x0 + kPanelPad, y + kCell - 16,
                   20, start ? muted : ink);
            for (int s = 0; s < 3; ++s) {
                const BalanceCell& k = cells[i + static_cast<std::size_t>(s)];
                const int bx = gridX + s * kSkillWidth + 2, by = y + 2, bw = kSkillWidth - 4, bh = kCell - 4;
                if (!k.inBand()) {
                    // The frame is a full dark box with the heat colour painted over it 3 pixels
                    // in, so this order matters.
                    p.Box(bx, by, bw, bh, miss);
                    p.Box(bx + 3, by + 3, bw - 6, bh - 6, Heat(k.winRate()));
                } else {
                    p.Box(bx, by, bw, bh, Heat(k.winRate()));
                }
                const int percent = static_cast<int>(std::lround(k.winRate() * 100.0));
                const float cx = gridX + s * kSkillWidth + kSkillWidth * 0.5f;
                p.Text(std::to_string(percent) + "%", cx, y + 24, 20, Color::white(), true);
                p.Text(BandText(k), cx, y + kCell - 8, 13, Color::white(), true);
            }
            ++row;
        }
    }
    return tex;
}

bool BalanceChart::Write(const std::vector<BalanceCell>& cells, const std::string& path, std::string& error) {
    const std::shared_ptr<Texture> tex = Paint(cells);
    // The texture's rows run bottom first; a PNG's top first.
    const int w = tex->width(), h = tex->height();
    // Four bytes per pixel, rows packed without padding, which is why the stride passed to stb is
    // w * 4.
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color32 c = tex->GetPixel(x, h - 1 - y);
            std::uint8_t* o = &rows[(static_cast<std::size_t>(y) * w + x) * 4];
            o[0] = c.r, o[1] = c.g, o[2] = c.b, o[3] = 255;
        }
    // stb returns zero on failure; error is touched only then.
    if (stbi_write_png(path.c_str(), w, h, 4, rows.data(), w * 4)) return true;
    error = path + ": cannot be written";
    return false;
}

}  // namespace game::art
