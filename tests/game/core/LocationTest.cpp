/*
 * Checks PrizeForLevel on both sides of each band's end.
 */
#include <gtest/gtest.h>

#include "game/core/Location.h"

namespace {

TEST(LocationTest, PrizeIsTheFirstBandEndingAboveTheLevel) {
    Location l;
    // Each pair is an end level and its prize. Level 5 is already past the first band, so it pays
    // 150.
    l.rewards = {{5, 100}, {10, 150}, {20, 300}};
    const struct {
        int level, prize;
    } cases[] = {{0, 100}, {4, 100}, {5, 150}, {9, 150}, {10, 300}, {19, 300}, {20, 0}, {35, 0}};
    for (const auto& c : cases) EXPECT_EQ(l.PrizeForLevel(c.level), c.prize) << "level " << c.level;

    EXPECT_EQ(Location{}.PrizeForLevel(0), 0);  // no bands, no prize
}

}  // namespace
