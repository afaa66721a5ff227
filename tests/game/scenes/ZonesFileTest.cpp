#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/core/FishData.h"
#include "game/core/LocationsData.h"
#include "game/fishing/FishZone.h"
#include "game/fishing/FishZonesData.h"

namespace {

// Order and number both count: a document must list the locations just as they stand here, so one
// with Sea first is refused.
const std::vector<std::string> kNames{"Lake", "Sea"};

// The default Sea part is valid, so an error must come from the Lake part. Its box has center y -2
// and height 4 and spans -4 to 0, which just touches the surface and is accepted.
std::string Doc(const std::string& lakeZones,
                const std::string& seaZones =
                    R"([{"name": "Deep", "center": [0, -2, 20], "size": [10, 4, 8], "fish": ["ReefShark"]}])") {
    return R"({"locations": [{"location": "Lake", "zones": )" + lakeZones + R"(}, {"location": "Sea", "zones": )" +
           seaZones + "}]}";
}

std::string Zone(const std::string& fields) {
    return "[{" + fields + "}]";
}

// Kept without braces so that it can fill one zone or be repeated to make two zones of the same
// name.
constexpr const char* kGood =
    R"("name": "Shallows", "center": [-6, -1, 9], "size": [8, 2, 6], "fish": ["Chekhon", "Lesch"])";

// The first problem of a file, as one line: the file, the field and what to do.
TEST(ZonesFile, RefusesABadFileWithTheFileTheFieldAndTheReason) {
    // `error` is a fragment looked for anywhere in the message, so a case can leave out the path
    // or the tail.
    struct Case {
        std::string text;
        std::string error;
    };
    // In the case about the surface, center y -3 and height 2 give -3 - 1 = -4 to -3 + 1 = -2, all
    // below 0. For the cut-off JSON just the file prefix is pinned.
    const Case cases[] = {
        {"{\"locations\": [", "zones.json: "},
        {R"({"locations": []})", "zones.json: locations: must be a list"},
        {R"({"locations": [{"location": "Lake", "zones": []}]})",
         "zones.json: locations: lists 1 locations but locations.json has 2"},
        {R"({"locations": [{"location": "Sea", "zones": []}, {"location": "Lake", "zones": []}]})",
         "locations[0].location: is \"Sea\" but location 0 of locations.json is \"Lake\""},
        {Doc("[]"), "locations[0].zones: must be a list of at least one zone"},
        {Doc(Zone(R"("name": "A", "center": [0, 0], "size": [1, 1, 1], "fish": ["Lesch"])")),
         "locations[0].zones[0].center: must be three numbers"},
        {Doc(Zone(R"("name": "A", "center": [0, 0, 9], "size": [1, 0, 1], "fish": ["Lesch"])")),
         "locations[0].zones[0].size: must be three sizes in metres [x, y, z], each above 0"},
        {Doc(Zone(R"("name": "A", "center": [0, 0, 9], "size": [1, 1, 1], "fish": [])")),
         "locations[0].zones[0].fish: must be a list of at least one fish"},
        {Doc(Zone(R"("name": "A", "center": [0, 0, 9], "size": [1, 1, 1], "fish": ["Carp"])")),
         "locations[0].zones[0].fish[0]: \"Carp\" is not a fish; the fish are Ersh, Chekhon,"},
        {Doc(Zone(R"("name": "A", "center": [0, 0, 9], "size": [1, 1, 1], "fish": ["Lesch", "Lesch"])")),
         "locations[0].zones[0].fish[1]: \"Lesch\" is listed twice"},
        {Doc(Zone(R"("name": "A", "center": [0, -3, 9], "size": [4, 2, 4], "fish": ["Lesch"])")),
         "locations[0].zones[0].center: the box spans y from -4 to -2 and so never reaches the water surface"},
        {Doc(Zone(R"("name": "A", "center": [0, 0, 9], "size": [1, 1, 1], "fish": ["Lesch"], "depth": 3)")),
         "locations[0].zones[0].depth: unknown field; the fields are name, center, size, fish"},
        {Doc(std::string("[{") + kGood + "}, {" + kGood + "}]"),
         "locations[0].zones[1].name: \"Shallows\" is used by an earlier zone here"},
        // Above 0 as a double, 0 as the float it becomes.
        {Doc(Zone(R"("name": "A", "center": [0, 0, 9], "size": [1e-320, 1, 1], "fish": ["Lesch"])")),
         "locations[0].zones[0].size: must be three sizes in metres"},
        // What the file says comes back short and with its control bytes escaped.
        {Doc(Zone(R"("name": "A", "center": [0, 0, 9], "size": [1, 1, 1], "fish": ["\u001b[2J)" +
                  std::string(100000, 'x') + R"("])")),
         "locations[0].zones[0].fish[0]: \"\\x1b[2Jxxxxxxxxxx"},
    };
    for (const Case& c : cases) {
        std::vector<FishZonesData::LocationZones> out;
        std::string error;
        EXPECT_FALSE(FishZonesData::Parse(c.text, "zones.json", kNames, out, error)) << c.text;
        EXPECT_NE(error.find(c.error), std::string::npos) << "got: " << error;
        // The fish name of 100000 letters has to be cut for its message to stay under this.
        EXPECT_LT(error.size(), 400u);
        // char may be signed, which makes bytes from 0x80 up negative; without the first test they
        // would count as control characters.
        EXPECT_TRUE(std::none_of(error.begin(), error.end(), [](char ch) { return ch >= 0 && ch < 0x20; }))
            << error.substr(0, 400);
        // Nothing is handed out on failure, even if an earlier zone was good, as in the case with
        // two zones named Shallows.
        EXPECT_TRUE(out.empty());
    }
}

TEST(ZonesFile, ReadsBoxesAndFlagsByName) {
    std::vector<FishZonesData::LocationZones> out;
    std::string error;
    ASSERT_TRUE(FishZonesData::Parse(Doc(Zone(kGood)), "zones.json", kNames, out, error)) << error;
    ASSERT_EQ(out.size(), 2u);
    ASSERT_EQ(out[0].zones.size(), 1u);
    const FishZonesData::Zone& z = out[0].zones[0];
    EXPECT_EQ(z.name, "Shallows");
    EXPECT_EQ(z.center, engine::Vector3(-6.f, -1.f, 9.f));
    EXPECT_EQ(z.size, engine::Vector3(8.f, 2.f, 6.f));
    // GetFish turns the stored flags back into a list of ids, here 0 and 1 for the two names.
    EXPECT_EQ(FishZone::GetFish(z.fish), (std::vector<int>{0, 1}));
}

// The shipped locations and zones, loaded as the game loads them, and let go after each test.
class ShippedZones : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(LocationsData::Load(TL_SOURCE_DIR "/data/locations.json", error)) << error;
        for (const auto& e : LocationsData::entries()) names.push_back(e.name);
        ASSERT_TRUE(FishZonesData::Load(TL_SOURCE_DIR "/data/zones.json", names, error)) << error;
    }
    void TearDown() override {
        FishZonesData::Clear();
        LocationsData::Clear();
    }
    std::vector<std::string> names;
};

// What the shipped file promises a player: each water has its own fish, the Lake the small ones
// and the Sea the large ones, the far water the bigger fish, and some water holds nothing.
TEST_F(ShippedZones, GiveEachLocationItsOwnFishBiggerFarOut) {
    FishData fd;
    fd.Initialize();
    int previousTop = -1;
    float previousMean = 0.f;
    bool someEmptyWater = false;
    for (int loc = 0; loc < static_cast<int>(names.size()); ++loc) {
        SCOPED_TRACE(names[static_cast<std::size_t>(loc)]);
        const auto& zones = FishZonesData::ZonesOf(loc);
        int nearest = -1, farthest = -1, top = -1;
        std::set<int> species;
        float near = 1e9f, far = -1.f;
        for (const auto& z : zones) {
            const std::vector<int> ids = FishZone::GetFish(z.fish);
            const int best = *std::max_element(ids.begin(), ids.end());
            if (best < 0) {
                someEmptyWater = true;
                continue;
            }
            for (int id : ids)
                if (id >= 0) species.insert(id);
            top = std::max(top, best);
            const float d = std::hypot(z.center.x, z.center.z);
            if (d < near) near = d, nearest = best;
            if (d > far) far = d, farthest = best;
            // Within a throw of the boat: the aiming ray reaches 35 m and the bobber lands short.
            EXPECT_LT(d, 28.f) << z.name;
        }
        EXPECT_LT(nearest, farthest);
        // Each location's catch runs heavier than the one before: its heaviest species, and its
        // species on average (a stray lighter one, like the Forest's eels, is no step back).
        float mean = 0.f;
        for (int id : species) mean += fd.Fishes[static_cast<std::size_t>(id)].minWeight;
        mean /= static_cast<float>(species.size());
        EXPECT_GT(mean, previousMean);
        EXPECT_GT(top, previousTop);
        previousTop = top;
        previousMean = mean;
    }
    EXPECT_TRUE(someEmptyWater);
}

// Every species lives somewhere a player can land it: some zone offers it, some rod reaches it and
// some line and hook can hold it. A species in no water, or only beyond every rod, leaves the
// journal with a gap and the achievement for landing all of them out of anyone's reach.
TEST_F(ShippedZones, OfferEverySpeciesToSomeRod) {
    FishData fd;
    fd.Initialize();

    std::vector<std::string> offeredAt(fd.Fishes.size());
    for (int loc = 0; loc < static_cast<int>(names.size()); ++loc)
        for (const auto& z : FishZonesData::ZonesOf(loc))
            for (int id : FishZone::GetFish(z.fish))
                if (id >= 0) offeredAt[static_cast<std::size_t>(id)] = names[static_cast<std::size_t>(loc)];
    int bestReach = -1;
    for (int rod = 0; rod < fd.chanceToFish.rows(); ++rod)
        for (int id = 0; id < fd.chanceToFish.columns(); ++id)
            if (fd.chanceToFish(rod, id) > 0.f) bestReach = std::max(bestReach, id);
    auto heldBySome = [](const FishData::ChanceTable& t, int id) {
        for (int row = 0; row < t.rows(); ++row)
            if (t(row, id) > 0.f) return true;
        return false;
    };
    // The ling, the triggerfish and the blackfin icefish (10-12) have no water yet: rod 8 is the
    // only rod whose reach ends at them, so any water of theirs makes it a step a climbing player
    // buys before the Sea, and with it the Sea's first tournament is lost. They wait for the Sea's
    // gear to be tuned with them; once one of them gets a water, take it off this list.
    const std::set<int> noWaterYet = {10, 11, 12};
    for (int id = 0; id < static_cast<int>(fd.Fishes.size()); ++id) {
        SCOPED_TRACE(fd.Fishes[static_cast<std::size_t>(id)].name);
        EXPECT_EQ(offeredAt[static_cast<std::size_t>(id)].empty(), noWaterYet.count(id) == 1)
            << "fish " << id
            << (noWaterYet.count(id) ? " has a water now: take it off the list" : " is offered by no zone");
        EXPECT_LE(id, bestReach) << "no rod reaches fish " << id;
        EXPECT_TRUE(heldBySome(fd.chanceToFishLines, id) && heldBySome(fd.chanceToFishHooks, id));
    }
}

}  // namespace
