/*
 * Drives one LIST of strings through adding, removing and growing, and pins the slot number that
 * comes back from Add. Live() walks the list by position, while Add, Remove and Search deal in
 * slot numbers. The steps build on each other, so a step inserted in the middle shifts the slots
 * expected after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/camerapath/LIST.h"

namespace {

std::vector<std::string> Live(LIST<std::string>& list) {
    std::vector<std::string> out;
    // Positions count occupied slots only, so i can differ from the slot number Add returned.
    for (int i = 0, n = list.GetCount(); i < n; ++i) out.push_back(list[i]);
    return out;
}

TEST(LIST, SlotsAreFreshUntilFullThenRecycledThenTheCapacityGrows) {
    LIST<std::string> list;
    EXPECT_EQ(list.Add("a"), 0);
    EXPECT_EQ(list.ArraySize, 1);
    EXPECT_EQ(list.Add("b"), 1);
    EXPECT_EQ(list.Add("c"), 2);
    EXPECT_EQ(list.ArraySize, 3);
    list.Remove(1);
    list.Remove(1);  // a second removal does nothing
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(Live(list), (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(list.Add("d"), 1) << "full: the freed slot comes back";
    EXPECT_EQ(list.Add("e"), 3) << "full with nothing freed: grows and takes a fresh slot";
    // Capacity has gone 1, 3, 7: twice the old size plus one.
    EXPECT_EQ(list.ArraySize, 7);
    list.Remove(0);
    EXPECT_EQ(list.Add("f"), 4) << "fresh slots go before freed ones while capacity remains";
    EXPECT_EQ(Live(list), (std::vector<std::string>{"d", "c", "e", "f"}));
    EXPECT_EQ(list.Search([](const std::string& s) { return s == "e"; }), 3);
    EXPECT_EQ(list.Search([](const std::string& s) { return s == "a"; }), -1) << "a freed slot is not searched";

    list.RemoveIndex(0);  // position 0 is slot 1 ("d")
    EXPECT_EQ(Live(list), (std::vector<std::string>{"c", "e", "f"}));
    list.RemoveAll();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.Add("g"), 0);
}

}  // namespace
