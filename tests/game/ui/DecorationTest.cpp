/*
 * Checks small visual components by what they leave behind: vertex colours, active flags,
 * headings, text and position. The gradient tests hand a generated vertex list straight to
 * ModifyMesh and compare the colours in vertex order. The others place components on objects and,
 * where settings must be ready at the start, keep the object inactive until they are filled in.
 * Random components run from a fixed seed so that results repeat, and the moving button is stepped
 * frame by frame.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/Modules.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonMove.h"
#include "game/ui/ChangeVision.h"
#include "game/ui/GradientLeftRight.h"
#include "game/ui/GradientUpd.h"
#include "game/ui/RandomHorseActivate.h"
#include "game/ui/RandomizeIslands.h"
#include "game/ui/TextModif.h"

namespace {

using engine::Color32;

// A vertex list of `quads` side by side, each 10 wide, built left to right (4 vertices a quad).
engine::VertexHelper Strip(int quads) {
    engine::VertexHelper vh;
    for (int q = 0; q < quads; ++q) {
        const float x0 = 10.f * static_cast<float>(q), x1 = x0 + 10.f;
        // The corners go lower left, upper left, upper right, lower right, so x reads x0, x0, x1,
        // x1. Neighbouring quads don't share vertices: two quads give x = 0, 0, 10, 10, 10, 10,
        // 20, 20. The expected colour lists depend on this order.
        const engine::UIVertex quad[4] = {
            engine::UIVertex::Make({x0, 0.f}, {}, {}), engine::UIVertex::Make({x0, 10.f}, {}, {}),
            engine::UIVertex::Make({x1, 10.f}, {}, {}), engine::UIVertex::Make({x1, 0.f}, {}, {})};
        vh.AddUIVertexQuad(quad);
    }
    return vh;
}

std::vector<Color32> Colours(const engine::VertexHelper& vh) {
    std::vector<Color32> out;
    for (const auto& v : vh.vertices()) out.push_back(v.color);
    return out;
}

class DecorationTest : public ::testing::Test {
protected:
    // Tweens are installed after the reset, so that they belong to the fresh engine.
    void SetUp() override {
        engine::ResetEngineForTests();
        engine::Tweens::Install();
    }
    void TearDown() override { engine::ResetEngineForTests(); }

    // The object is already active when the component is added. Tests that must set fields before
    // a component wakes therefore build their object by hand instead.
    template <class T>
    T* Make() {
        return engine::GameObject::Create("Graphic")->AddComponent<T>();
    }
};

const Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
// Expected blends go through the engine's own Lerp, so no rounded byte values have to be written
// out here.
Color32 Mix(Color32 a, Color32 b, float t) {
    return Color32::Lerp(a, b, t);
}

// The blend follows x over the full width. With two quads the width is 20, so the four middle
// vertices at x = 10 are halfway between the colours.
TEST_F(DecorationTest, TheLeftRightGradientRunsAcrossTheGraphicsWidth) {
    const struct {
        int quads;
        std::vector<Color32> expected;
    } cases[] = {
        {1, {kRed, kRed, kBlue, kBlue}},
        {2,
         {kRed, kRed, Mix(kRed, kBlue, 0.5f), Mix(kRed, kBlue, 0.5f), Mix(kRed, kBlue, 0.5f), Mix(kRed, kBlue, 0.5f),
          kBlue, kBlue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quads);
        auto* g = Make<GradientLeftRight>();
        g->leftColor = kRed;
        g->rightColor = kBlue;
        engine::VertexHelper vh = Strip(c.quads);
        g->ModifyMesh(vh);
        EXPECT_EQ(Colours(vh), c.expected);
        EXPECT_EQ(vh.vertices()[2].position, engine::Vector3(10.f, 10.f, 0.f)) << "positions stay";
    }
}

// The expected blends fit a factor of x / width times the number of colours, held at 1. In the
// strip of four, x = 10 of 40 with three colours gives 0.75. Which pair of colours is blended
// depends on the vertex index instead: vertices 4 and 5 share x = 10, yet 4 blends red to green
// and 5 green to blue.
TEST_F(DecorationTest, TheMultiColourGradientStepsThroughItsColoursByVertexIndex) {
    const struct {
        const char* what;
        int quads;
        std::vector<Color32> colours;
        std::vector<Color32> expected;
    } cases[] = {
        // Two colours: the blend reaches the second at half the width and holds it.
        {"two colours on a strip of two",
         2,
         {kRed, kGreen},
         {kRed, kRed, kGreen, kGreen, kGreen, kGreen, kGreen, kGreen}},
        // A quad with three: the pair moves on at vertex 2 (4 / 2 <= 3).
        {"three colours on a quad", 1, {kRed, kGreen, kBlue}, {kRed, kRed, kBlue, kBlue}},
        // Sixteen vertices: the pair moves on at vertex 5 (16 / 5 <= 3) and no further.
        {"three colours on a strip of four",
         4,
         {kRed, kGreen, kBlue},
         {kRed, kRed, Mix(kRed, kGreen, 0.75f), Mix(kRed, kGreen, 0.75f), Mix(kRed, kGreen, 0.75f),
          Mix(kGreen, kBlue, 0.75f), kBlue, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* g = Make<GradientUpd>();
        g->Colors = c.colours;
        engine::VertexHelper vh = Strip(c.quads);
        g->ModifyMesh(vh);
        EXPECT_EQ(Colours(vh), c.expected);
    }
}

// Three inputs that must pass through untouched: a list with no vertices, a graphic whose object
// is inactive, and a gradient with a single colour. Untouched vertices keep the default colour
// they were built with.
TEST_F(DecorationTest, GradientsLeaveAnInactiveOrEmptyGraphicAlone) {
    auto* g = Make<GradientLeftRight>();
    engine::VertexHelper empty;
    g->ModifyMesh(empty);
    EXPECT_EQ(empty.currentVertCount(), 0);
    g->gameObject()->SetActive(false);
    engine::VertexHelper vh = Strip(1);
    g->ModifyMesh(vh);
    EXPECT_EQ(Colours(vh), std::vector<Color32>(4, Color32{}));
    auto* u = Make<GradientUpd>();
    u->Colors = {kRed};  // nothing to blend with
    engine::VertexHelper one = Strip(1);
    u->ModifyMesh(one);
    EXPECT_EQ(Colours(one), std::vector<Color32>(4, Color32{}));
}

TEST_F(DecorationTest, IslandsStayByChanceAndTurnToARandomHeading) {
    for (const float chance : {0.f, 1.f}) {
        SCOPED_TRACE(chance);
        // Both chances start from the same seed, so the run repeats exactly.
        engine::Random::InitState(11);
        engine::GameObject* holder = engine::GameObject::Create("Islands");
        // The holder stays inactive while the chance and the island list are filled in, because
        // the choice is made when it is activated.
        holder->SetActive(false);
        auto* r = holder->AddComponent<RandomizeIslands>();
        r->chance = chance;
        std::vector<engine::GameObject*> islands;
        for (int i = 0; i < 20; ++i) {
            engine::GameObject* island = engine::GameObject::Create("Island", holder);
            island->transform()->setLocalEulerAngles({10.f, 0.f, 0.f});
            islands.push_back(island);
            r->islands.emplace_back(island->transform());
        }
        holder->SetActive(true);
        int shown = 0;
        bool turned = false;
        for (engine::GameObject* island : islands) {
            shown += island->activeSelf() ? 1 : 0;
            const engine::Vector3 e = island->transform()->localEulerAngles();
            EXPECT_NEAR(e.x, 10.f, 1e-3f) << "the tilt stays";
            // A single heading may happen to fall near 0, so it is enough that one of the twenty
            // islands has turned.
            turned = turned || e.y > 1.f;
        }
        // With no chance an island stays only on a draw of exactly 0.
        EXPECT_EQ(shown, chance == 1.f ? 20 : 0);
        EXPECT_TRUE(turned);
    }
}

TEST_F(DecorationTest, PropsUpperCaseTogglesAndTheRisingButton) {
    engine::Random::InitState(5);
    engine::GameObject* props = engine::GameObject::Create("Props");
    props->SetActive(false);
    auto* horses = props->AddComponent<RandomHorseActivate>();
    // With 0 the visible prop is switched off. The second object starts hidden and shows that the
    // component doesn't switch anything on.
    horses->random = 0.f;
    engine::GameObject* hidden = engine::GameObject::Create("Hidden", props);
    hidden->SetActive(false);
    horses->Objects = {engine::GameObject::Create("Prop", props), hidden};
    props->SetActive(true);
    engine::Application::Frame(1 / 60.f);
    EXPECT_FALSE(horses->Objects[0]->activeSelf());
    EXPECT_FALSE(hidden->activeSelf()) << "never shown by it";

    // The text is set before the label is activated, since it is converted at that point without a
    // further frame. Digits and punctuation stay as they are.
    engine::GameObject* label = engine::GameObject::Create("Label");
    label->SetActive(false);
    label->AddComponent<engine::RectTransform>();
    label->AddComponent<engine::Text>()->setText("Free fishing: 3 fish");
    label->AddComponent<TextModif>()->modif = TextModifType::Upper;
    label->SetActive(true);
    EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "FREE FISHING: 3 FISH");

    auto* vision = Make<ChangeVision>();
    engine::GameObject* normal = engine::GameObject::Create("Normal");
    engine::GameObject* old = engine::GameObject::Create("Old");
    vision->NormalObjs = {normal};
    vision->OldObjs = {old};
    // Both objects start active, so the first change has to settle them into normal on and old
    // off. From then on each call swaps the two.
    const std::vector<std::pair<bool, bool>> states = {{true, false}, {false, true}, {true, false}};
    for (const auto& [n, o] : states) {
        vision->Change();
        EXPECT_EQ(normal->activeSelf(), n);
        EXPECT_EQ(old->activeSelf(), o);
    }

    engine::GameObject* button = engine::GameObject::Create("Play");
    button->SetActive(false);
    // The starting height and alpha are set before activation, so the rise begins from them.
    button->AddComponent<engine::RectTransform>()->setLocalPosition({0.f, -50.f, 0.f});
    auto* group = button->AddComponent<engine::CanvasGroup>();
    group->setAlpha(0.f);
    button->AddComponent<ButtonMove>();
    button->SetActive(true);
    // After 60 frames, one second, the button is still on its way between -50 and 100. Another 70
    // frames bring the total to about 2.17 s, by which time it has to rest exactly at 100 and be
    // fully opaque.
    for (int i = 0; i < 60; ++i) engine::Application::Frame(1 / 60.f);
    EXPECT_GT(button->transform()->localPosition().y, -50.f);
    EXPECT_LT(button->transform()->localPosition().y, 100.f);
    for (int i = 0; i < 70; ++i) engine::Application::Frame(1 / 60.f);
    EXPECT_FLOAT_EQ(button->transform()->localPosition().y, 100.f);
    EXPECT_FLOAT_EQ(group->alpha(), 1.f);
}

}  // namespace
