/*
 * Runs a SliderController inside a ChallengeScene through its whole series: SpawnSlides lays out
 * nine good or bad zones and starts a delay, then the marker moves and each OnCatchButtonClick
 * judges the zone under it. The third press ends the series and adds one to the scene's endSlides.
 * Zone layouts are random, so the tests either fix goodChance at 0 or 1 or check what holds for
 * any layout, such as the sum of good and bad tries.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "game/fishing/ChallengeScene.h"

namespace {

int GoodCount(const SliderController& s) {
    const auto& g = s.zonesGoodness();
    return static_cast<int>(std::count(g.begin(), g.end(), true));
}

// At chance 0 a layout still gets one good zone, the last; at chance 1 all nine are good. In
// between the number varies, so only the minimum of one is checked, over 20 layouts.
TEST(StrikeSlider, ZonesSpreadEvenlyAndAlwaysHoldAGoodOne) {
    const struct {
        float goodChance;
        int goodZones;  // -1: any number, at least one
    } cases[] = {{0.f, 1}, {1.f, 9}, {0.3f, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.goodChance);
        ChallengeScene s;
        s.slides->goodChance = c.goodChance;
        for (int layout = 0; layout < 20; ++layout) {
            s.slides->SpawnSlides();
            if (c.goodZones >= 0) {
                EXPECT_EQ(GoodCount(*s.slides), c.goodZones);
            }
            EXPECT_GE(GoodCount(*s.slides), 1);
        }
        if (c.goodChance == 0.f) {
            EXPECT_TRUE(s.slides->zonesGoodness()[8]) << "the last zone is the good one";
        }
        // Nine zones share 600 units centred on 0, each about 66.7 wide: the first is centred at
        // -266.7, the fifth at 0, the last at 266.7. This looks at the last of the 20 layouts.
        for (int i = 0; i < 9; ++i) {
            EXPECT_NEAR(s.zones[static_cast<std::size_t>(i)]->localPosition().x, -300.f + 600.f / 9.f * (i + 0.5f),
                        1e-3f);
            EXPECT_NEAR(s.zones[static_cast<std::size_t>(i)]->sizeDelta().x, 600.f / 9.f, 1e-3f);
            const engine::Color colour =
                s.zones[static_cast<std::size_t>(i)]->gameObject()->GetComponent<engine::Image>()->color();
            EXPECT_FLOAT_EQ(colour.a, 0.6f);
            // Full green marks a good zone, and a bad one must have less, so the colour shows the
            // verdict in advance.
            EXPECT_EQ(colour.g == 1.f, s.slides->zonesGoodness()[static_cast<std::size_t>(i)]);
        }
        // The end zones fade in from transparent on their left to their own colour on the right.
        for (int end : {0, 8}) {
            auto* image = s.zones[static_cast<std::size_t>(end)]->gameObject()->GetComponent<engine::Image>();
            auto* grad = image->gameObject()->GetComponent<GradientLeftRight>();
            EXPECT_EQ(grad->rightColor, engine::Color32::From(image->color()));
            EXPECT_EQ(grad->leftColor.a, 0);
            // The green matches on both sides, so the fade changes opacity and not the hue's green
            // part.
            EXPECT_EQ(grad->leftColor.g, grad->rightColor.g);
        }
    }
}

TEST(StrikeSlider, APressJudgesTheZoneUnderTheMarker) {
    // With no chance of a good zone only the last of the nine is good.
    const struct {
        float value;
        // The last zone starts at 8/9, about 0.889, and the two values 0.001 either side of it
        // fall in different zones. A value of 1 times nine would give index 9, past the end, and
        // must still count as the last zone.
        bool good;
    } cases[] = {{1.f, true}, {0.99f, true}, {8.f / 9.f + 0.001f, true}, {8.f / 9.f - 0.001f, false}, {0.f, false}};
    std::map<bool, std::set<std::tuple<float, float, float>>> colours;  // by verdict
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        ChallengeScene s;
        s.slides->goodChance = 0.f;
        s.slides->SpawnSlides();
        s.marker->setValue(c.value);
        // No time has run since SpawnSlides, so the marker still stands where the test put it.
        s.slides->OnCatchButtonClick();
        EXPECT_EQ(s.slides->goodTries, c.good ? 1 : 0);
        EXPECT_EQ(s.slides->badTries, c.good ? 0 : 1);
        s.Frame();
        EXPECT_EQ(s.Labels(), std::vector<std::string>{c.good ? "Good" : "Bad"});
        const engine::Color k = s.LabelTexts().at(0)->color();
        colours[c.good].insert({k.r, k.g, k.b});
    }
    // One colour per verdict, and a bad try never in a good one's.
    ASSERT_EQ(colours[true].size(), 1u);
    // Both sets must hold a colour before their first elements are compared below; begin() of an
    // empty set can't be dereferenced.
    ASSERT_EQ(colours[false].size(), 1u);
    EXPECT_NE(*colours[true].begin(), *colours[false].begin());
}

// The waits add up to just under and just over the delay: 2.9 s with the marker still at 0.4, then
// 3.1 s with it moving and the button shown.
TEST(StrikeSlider, ASeriesWaitsThreeSecondsThenTakesThreePressesAndEndsOnce) {
    ChallengeScene s;
    s.marker->setValue(0.4f);
    s.slides->SpawnSlides();
    s.Frame();
    EXPECT_TRUE(s.panel->activeSelf());
    EXPECT_FALSE(s.catchButton->activeSelf()) << "no press during the start delay";
    EXPECT_NEAR(s.slides->startDelayLeft(), 3.f, 0.05f);
    s.Seconds(2.0);
    EXPECT_NEAR(s.slides->startDelayLeft(), 1.f, 0.05f) << "what the countdown shows";
    s.Seconds(0.9);
    EXPECT_FALSE(s.slides->isMarkerMoving());
    EXPECT_FLOAT_EQ(s.marker->value(), 0.4f);
    s.Seconds(0.2);
    EXPECT_TRUE(s.catchButton->activeSelf());
    EXPECT_TRUE(s.slides->isMarkerMoving());
    EXPECT_EQ(s.slides->startDelayLeft(), 0.f);

    // The marker runs one end to the other in a second, rests at the end and turns back.
    s.Seconds(1.0);
    EXPECT_LT(s.marker->value(), 1.f);
    EXPECT_GT(s.marker->value(), 0.5f);

    for (int press = 1; press <= 3; ++press) {
        s.slides->OnCatchButtonClick();
        s.Frame();
        EXPECT_EQ(s.endSlides, press == 3 ? 1 : 0) << press;
    }
    // The marker moves over a random layout, so how many of the three were good isn't known, just
    // that each press counted once.
    EXPECT_EQ(s.slides->goodTries + s.slides->badTries, 3);
    EXPECT_FALSE(s.panel->activeSelf());
    EXPECT_FALSE(s.catchButton->activeSelf());
    EXPECT_FLOAT_EQ(s.marker->value(), 0.f);
    s.Seconds(1.0);
    EXPECT_FLOAT_EQ(s.marker->value(), 0.f) << "the marker rests between series";

    // Counters run on across series until cleared.
    s.slides->SpawnSlides();
    s.Seconds(3.1);
    for (int press = 0; press < 3; ++press) s.slides->OnCatchButtonClick();
    // No frame runs between these presses and the check, so the series ends within the third press
    // itself.
    EXPECT_EQ(s.endSlides, 2);
    EXPECT_EQ(s.slides->goodTries + s.slides->badTries, 6);
    s.slides->ZeroTries();
    EXPECT_EQ(s.slides->goodTries + s.slides->badTries, 0);
}

TEST(StrikeSlider, PausingHoldsTheDelayAndTheMarker) {
    ChallengeScene s;
    s.slides->SpawnSlides();
    s.Seconds(1.0);
    engine::Time::setTimeScale(0.f);
    // Longer than the 2 s left, so a delay that went on during the pause would have run out.
    s.Seconds(5.0);
    EXPECT_FALSE(s.slides->isMarkerMoving());
    EXPECT_NEAR(s.slides->startDelayLeft(), 2.f, 0.05f) << "the countdown holds too";
    engine::Time::setTimeScale(1.f);
    s.Seconds(2.1);
    // Must stop here if the marker is at rest, as the comparison below would then pass without
    // showing anything.
    ASSERT_TRUE(s.slides->isMarkerMoving());
    const float value = s.marker->value();
    engine::Time::setTimeScale(0.f);
    s.Seconds(1.0);
    EXPECT_FLOAT_EQ(s.marker->value(), value);
    // The time scale belongs to the engine and not to this scene, so it is left at normal speed.
    engine::Time::setTimeScale(1.f);
}

}  // namespace
