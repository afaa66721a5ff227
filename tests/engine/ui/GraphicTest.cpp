/*
 * Builds one graphic at a time under the fixture's canvas, runs a frame and checks the geometry,
 * colours and sizes that come out. Setters change only the component; the mesh and the draw list
 * follow in the next frames() call. Mesh positions are in canvas units around the element's pivot,
 * while draw-list positions are screen pixels, which on the 1280 × 720 test screen are 2/3 of a
 * unit. The Font tests at the end need no canvas and call the loader and decoder directly.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace uitest {

namespace {

// Paints every vertex left to right from one colour to another, as the game's gradients do.
class LeftRight : public BaseMeshEffect {
public:
    Color32 left{255, 0, 0, 255}, right{0, 0, 255, 255};
    void ModifyMesh(VertexHelper& vh) override {
        // An empty mesh has no left or right edge to spread the colours between.
        if (!IsActive() || vh.currentVertCount() == 0) return;
        float lo = 1e30f, hi = -1e30f;
        for (const auto& v : vh.vertices()) {
            lo = std::min(lo, v.position.x);
            hi = std::max(hi, v.position.x);
        }
        // A working copy: a changed colour reaches the mesh only through SetUIVertex.
        UIVertex v;
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            vh.PopulateUIVertex(v, i);
            // The leftmost vertex gets 0 and the rightmost 1. For the 300-unit bar below, x runs
            // from -150 to 150, so its corners take the pure end colours.
            v.color = Color32::Lerp(left, right, (v.position.x - lo) / (hi - lo));
            vh.SetUIVertex(v, i);
        }
    }
};

// Halves the alpha of every vertex; shows that modifiers run in component order.
class HalfAlpha : public BaseMeshEffect {
public:
    void ModifyMesh(VertexHelper& vh) override {
        // Integer division rounds down, so a full alpha of 255 becomes 127, the value the test
        // expects.
        for (auto& v : vh.vertices()) v.color.a = static_cast<std::uint8_t>(v.color.a / 2);
    }
};

// The alpha proves the order: LeftRight writes 255 from its two opaque colours, then HalfAlpha
// makes it 127. Run the other way round, LeftRight would overwrite the halved alpha and leave 255.
TEST_F(UiTest, MeshModifiersRewriteVertexColoursInOrderAndReachTheDrawList) {
    Image* img = image("Bar", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {300.f, 30.f});
    img->gameObject()->AddComponent<LeftRight>();
    img->gameObject()->AddComponent<HalfAlpha>();
    frames();
    const auto& verts = img->mesh().vertices();
    ASSERT_EQ(verts.size(), 4u);
    // Quad order: bottom-left, top-left, top-right, bottom-right.
    EXPECT_EQ(verts[0].color, Color32(255, 0, 0, 127));
    EXPECT_EQ(verts[1].color, Color32(255, 0, 0, 127));
    EXPECT_EQ(verts[2].color, Color32(0, 0, 255, 127));
    const UIDrawList& dl = UI::drawList();
    ASSERT_EQ(dl.vertices.size(), 4u);
    EXPECT_EQ(dl.vertices[3].color, Color32(0, 0, 255, 127));
    // The canvas centre is at 640 px and half the bar is 150 units, or 100 px, so the left edge
    // lands on 540.
    EXPECT_NEAR(dl.vertices[0].position.x, 540.f, 0.01f);  // placed on the screen
    ASSERT_EQ(dl.commands.size(), 1u);
    EXPECT_EQ(dl.commands[0].indexCount, 6u);

    // Switching a modifier off rebuilds the mesh without it.
    img->GetComponent<LeftRight>()->setEnabled(false);
    frames();
    // Without the gradient the image's own white shows again, and HalfAlpha still halves its
    // alpha.
    EXPECT_EQ(img->mesh().vertices()[0].color, Color32(255, 255, 255, 127));
}

TEST_F(UiTest, GroupAlphaAndTintsScaleTheDrawnColoursOnly) {
    Image* img = image("Dot", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {30.f, 30.f});
    img->setColor(Color(1.f, 1.f, 1.f, 0.5f));
    canvasGo->AddComponent<CanvasGroup>()->setAlpha(0.5f);
    frames();
    // The mesh holds the image's own alpha, 0.5 of 255 rounded to 128. The group's 0.5 comes in
    // only on the way to the draw list, giving about 64, so a group fade must not show up here.
    EXPECT_EQ(img->mesh().vertices()[0].color.a, 128);
    EXPECT_NEAR(UI::drawList().vertices[0].color.a, 64, 1);
}

// Adds up the triangles' areas, each half the absolute cross product of two edges, so winding does
// not matter. Overlapping triangles count twice, which lets the tests below notice overlaps as
// well as gaps. An empty index list gives 0.
float area(const VertexHelper& vh) {
    float a = 0.f;
    const auto& v = vh.vertices();
    const auto& idx = vh.indices();
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const Vector3 p = v[idx[i]].position, q = v[idx[i + 1]].position, r = v[idx[i + 2]].position;
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) * 0.5f;
    }
    return a;
}

TEST_F(UiTest, FilledImagesCoverTheirFillAmount) {
    // 200 × 100 units, so the rectangle runs from (-100, -50) to (100, 50).
    Image* img = image("Gauge", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {200.f, 100.f});
    img->setType(Image::Type::Filled);
    img->setFillAmount(0.5f);
    // The expected edges of the half that stays: with a fill of 0.5 from the left, x runs from
    // -100 to 0 and y keeps its full height.
    struct Case {
        Image::FillMethod method;
        int origin;
        float xMin, xMax, yMin, yMax;
    };
    for (const Case& c : {Case{Image::FillMethod::Horizontal, Image::Left, -100.f, 0.f, -50.f, 50.f},
                          Case{Image::FillMethod::Horizontal, Image::Right, 0.f, 100.f, -50.f, 50.f},
                          Case{Image::FillMethod::Vertical, Image::Bottom, -100.f, 100.f, -50.f, 0.f},
                          Case{Image::FillMethod::Vertical, Image::Top, -100.f, 100.f, 0.f, 50.f}}) {
        img->setFillMethod(c.method);
        img->setFillOrigin(c.origin);
        frames();
        const auto& v = img->mesh().vertices();
        ASSERT_EQ(v.size(), 4u);
        // Vertices 0 and 2 are the quad's bottom-left and top-right corners, so these two give all
        // four edges.
        EXPECT_FLOAT_EQ(v[0].position.x, c.xMin);
        EXPECT_FLOAT_EQ(v[2].position.x, c.xMax);
        EXPECT_FLOAT_EQ(v[0].position.y, c.yMin);
        EXPECT_FLOAT_EQ(v[2].position.y, c.yMax);
        // The texture is cut, not squeezed.
        EXPECT_FLOAT_EQ(v[2].uv0.x - v[0].uv0.x, c.method == Image::FillMethod::Horizontal ? 0.5f : 1.f);
    }
    // Radial: half a turn from the bottom, clockwise, is the left half.
    img->setFillMethod(Image::FillMethod::Radial360);
    img->setFillOrigin(Image::Origin360Bottom);
    frames();
    EXPECT_NEAR(area(img->mesh()), 10000.f, 1.f);
    // The cut runs along x = 0, where computed points may miss zero by a rounding error.
    for (const auto& v : img->mesh().vertices()) EXPECT_LE(v.position.x, 1e-3f);
    // The sweep is by angle: each quarter turn covers one quadrant.
    for (float f : {0.f, 0.25f, 0.75f, 1.f}) {
        img->setFillAmount(f);
        frames();
        // The full rectangle is 20000 square units, so 0.25 must give 5000 and 0 must leave
        // nothing to draw.
        EXPECT_NEAR(area(img->mesh()), 20000.f * f, 1.f) << f;
    }
}

TEST_F(UiTest, SlicedImagesKeepTheirCornersAtAnySize) {
    Image* img = image("Panel", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 100.f});
    img->setSprite(Sprites::RoundedRect(16));
    img->setType(Image::Type::Sliced);
    frames();
    const auto& v = img->mesh().vertices();
    ASSERT_EQ(v.size(), 36u);  // nine quads
    // The nine quads must tile the panel exactly: a gap would lower the sum and an overlap would
    // raise it.
    EXPECT_NEAR(area(img->mesh()), 400.f * 100.f, 0.5f);
    // The first quad is the bottom-left corner: 16 units square.
    EXPECT_FLOAT_EQ(v[2].position.x - v[0].position.x, 16.f);
    EXPECT_FLOAT_EQ(v[2].position.y - v[0].position.y, 16.f);
    // Smaller than the corners: they shrink to fit instead of overlapping.
    img->rectTransform()->setSizeDelta({20.f, 20.f});
    frames();
    // The box is now 20 × 20, narrower than two 16-unit corners side by side. Four unshrunk
    // corners alone would add up to 1024 instead of 400.
    EXPECT_NEAR(area(img->mesh()), 400.f, 0.01f);
}

TEST_F(UiTest, SliderValuesAreClampedRoundedAndShown) {
    RectTransform* track = rect("Slider", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 40.f});
    track->gameObject()->AddComponent<Image>();
    auto* slider = track->gameObject()->AddComponent<Slider>();
    RectTransform* fill = rect("Fill", track->gameObject(), {0.f, 0.f}, {0.f, 0.f}, {0.f, 0.f});
    fill->gameObject()->AddComponent<Image>();
    slider->setFillRect(fill);
    std::vector<float> seen;
    // The listener is added before the range is set, so a change of value caused by the limits is
    // recorded too.
    slider->onValueChanged.AddListener([&seen](float v) { seen.push_back(v); });
    slider->setMaxValue(20.f);
    slider->setMinValue(10.f);
    struct Case {
        bool whole;
        float in, out;
    };
    for (const Case& c : {Case{false, 15.5f, 15.5f}, Case{false, 25.f, 20.f}, Case{false, -3.f, 10.f},
                          Case{true, 12.4f, 12.f}, Case{true, 12.6f, 13.f}, Case{true, 99.f, 20.f}}) {
        // The switch to whole numbers happens while the value is 10, already whole, so it adds no
        // event of its own.
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.in);
        EXPECT_FLOAT_EQ(slider->value(), c.out) << c.in;
    }
    // The first 10 comes from the new minimum lifting the starting value into the range; the other
    // six are the cases in order, as clamped or rounded.
    EXPECT_EQ(seen, (std::vector<float>{10.f, 15.5f, 20.f, 10.f, 12.f, 13.f, 20.f}));
    slider->setValue(20.f);  // no change, no event
    EXPECT_EQ(seen.size(), 7u);

    // Whole numbers go off first, or 12.5 would be rounded.
    slider->setWholeNumbers(false);
    slider->SetValueWithoutNotify(12.5f);
    EXPECT_EQ(seen.size(), 7u);
    frames();
    // (12.5 - 10) / (20 - 10) = 0.25.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.25f);
    EXPECT_EQ(fill->anchorMax(), Vector2(0.25f, 1.f));
    // The fill has no size of its own, so its width comes from its anchors alone: a quarter of 400
    // units, or about 66.7 px.
    EXPECT_NEAR(fill->screenRect().width, 400.f * 0.25f * 2.f / 3.f, 0.01f);

    // Pressing the track sets the value from the pointer.
    tap(track->screenRect().center() + Vector2(400.f / 3.f * 0.5f, 0.f));
    // The track is about 266.7 px wide and the tap is 66.7 px right of its centre, three quarters
    // of the way along: 10 + 0.75 × 10 = 17.5.
    EXPECT_NEAR(slider->value(), 17.5f, 0.01f);
}

TEST_F(UiTest, TextGrowsWithItsContentAndWrapsInsideItsWidth) {
    auto* text = rect("Label", canvasGo, {0.5f, 0.5f}, {0.f, 0.f}, {400.f, 400.f})->gameObject()->AddComponent<Text>();
    // Without a loaded font the glyphs have no advance, and the widths below would mean nothing.
    ASSERT_TRUE(text->font()->valid());
    text->setFontSize(40);
    std::vector<float> widths;
    for (const char* s : {"I", "II", "FISH", "TOURNAMENT 1"}) {
        text->setText(s);
        widths.push_back(text->preferredWidth());
    }
    for (std::size_t i = 1; i < widths.size(); ++i) EXPECT_GT(widths[i], widths[i - 1]);
    // A larger size is wider by the same ratio.
    const float at40 = text->preferredWidth();
    text->setFontSize(80);
    EXPECT_NEAR(text->preferredWidth(), at40 * 2.f, 0.5f);

    // A long line wraps into several inside the 400-unit width, every glyph inside it.
    text->setFontSize(40);
    text->setText("CATCH THE BIGGEST FISH OF THE LAKE BEFORE TIME RUNS OUT");
    frames();
    const auto& v = text->mesh().vertices();
    ASSERT_FALSE(v.empty());
    float lo = 1e9f, hi = -1e9f, bottom = 1e9f;
    for (const auto& p : v) {
        lo = std::min(lo, p.position.x);
        hi = std::max(hi, p.position.x);
        bottom = std::min(bottom, p.position.y);
    }
    // The box is 400 wide around its pivot, so its sides are at -200 and 200, with half a unit of
    // slack for glyph edges.
    EXPECT_GE(lo, -200.5f);
    EXPECT_LE(hi, 200.5f);
    EXPECT_LT(bottom, 100.f);  // several lines down from the top
    // The preferred width is that of the unwrapped line, so it exceeds the box even though the
    // drawn text stays inside.
    EXPECT_GT(text->preferredWidth(), 400.f);
    EXPECT_EQ(UI::drawList().commands.back().texture, text->font()->atlas().get());

    // Best fit shrinks the size until one line fits.
    text->setHorizontalOverflow(HorizontalWrapMode::Overflow);
    text->setResizeTextForBestFit(true);
    text->setResizeTextMaxSize(80);
    frames();
    // The maximum of 80 would let the text grow, but this line is wider than 400 units at size 40,
    // so the fitted size must be smaller.
    EXPECT_LT(text->fontSizeUsedForBestFit(), 40);
    EXPECT_GE(text->fontSizeUsedForBestFit(), 10);
}

TEST(Font, AMissingFileGivesOneErrorLineAndTextWithoutGlyphs) {
    std::vector<std::string> errors;
    const int id = Debug::AddListener([&errors](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    auto font = Font::Load("/no/such/font.ttf");
    // The listener writes to a local vector, so it goes before the ASSERT below, which can leave
    // the test early.
    Debug::RemoveListener(id);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/no/such/font.ttf"), std::string::npos);
    // A failed load still returns a font object that can be asked for glyphs; they just take no
    // space.
    EXPECT_FALSE(font->valid());
    EXPECT_EQ(font->GetGlyph(U'A').advance, 0.f);
}

TEST(Font, DecodesUtf8AndReplacesBrokenBytes) {
    EXPECT_EQ(Font::DecodeUtf8("A\xD0\x96z"), std::u32string(U"A\u0416z"));
    // E2 opens a three-byte sequence that ends after two bytes. Each of the two gets its own
    // replacement character, not one for the pair.
    EXPECT_EQ(Font::DecodeUtf8("\xE2\x82"), std::u32string(U"\uFFFD\uFFFD"));
}

}  // namespace

}  // namespace uitest
