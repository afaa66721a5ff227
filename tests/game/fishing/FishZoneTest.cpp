/*
 * Checks how a set of fish flags turns into a list of fish ids, and how those ids gather in the
 * rig as the bobber enters zones on the water. The flag tests call the static conversion directly
 * and need no scene. The water tests build the fishing scene first, then place trigger boxes and
 * move the bobber between them, running frames so that the physics can report each entry. What
 * they examine is the rig's list of possible fish, which keeps duplicates, and the last test
 * measures that random draws follow them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/fishing/FishZone.h"
#include "tests/game/fishing/FishingSceneFixture.h"

namespace fishing_test {
namespace {

using Flag = FishData::FishFlag;
using FishZoneTest = FishingScene;

TEST(FishZoneFlags, FlagOfValueTwoToTheKGivesFishKMinusOne) {
    struct Case {
        Flag flags;
        std::vector<int> ids;
    };
    // The lists are compared element by element, so order counts: Lesch with Gar must give 6
    // before 1, not ascending ids. The lowest flag, Ersh, gives -1, while no flags at all give an
    // empty list.
    for (const Case& c : {Case{Flag::None, {}}, Case{Flag::Ersh, {-1}}, Case{Flag::Chekhon, {0}},
                          Case{Flag::Chekhon | Flag::Lesch, {0, 1}}, Case{Flag::Lesch | Flag::Gar, {6, 1}},
                          Case{Flag::Gruper | Flag::Ling | Flag::DONTSELECT, {8, 19, 9}},
                          Case{Flag::HailbutAtlantic, {18}}, Case{Flag::DONTSELECT, {19}}}) {
        SCOPED_TRACE(testing::Message() << "flags " << static_cast<unsigned>(c.flags));
        EXPECT_EQ(FishZone::GetFish(c.flags), c.ids);
    }
}

TEST(FishZoneFlags, HalibutZonesAreLogged) {
    std::vector<std::string> lines;
    // The listener writes to a local vector, so it is removed before that vector goes out of
    // scope. The comparison is exact: one extra log line fails the test.
    const int id = engine::Debug::AddListener([&lines](engine::LogLevel, const std::string& s) { lines.push_back(s); });
    FishZone::GetFish(Flag::Chekhon | Flag::HailbutAtlantic);
    engine::Debug::RemoveListener(id);
    EXPECT_EQ(lines, (std::vector<std::string>{"Chekhon, HailbutAtlantic", "find hailbut zone", "tempI.Count 2"}));
}

class ZonesOnTheWater : public FishingScene {
protected:
    // The box reaches one unit each way from its centre, so a zone at x = 10 covers 9 to 11 and
    // does not touch the one at x = -10.
    FishZone* Zone(const std::string& name, Flag flags, const Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform()->setPosition(at);
        auto* box = go->AddComponent<BoxCollider>();
        box->setSize({2.f, 2.f, 2.f});
        box->setIsTrigger(true);
        auto* zone = go->AddComponent<FishZone>();
        zone->fish = flags;
        return zone;
    }
    // The bobber, held by a script, passes through a point.
    void Visit(const Vector3& at) {
        bobber->transform()->setPosition(at);
        // Moving the transform is not enough: frames must pass for the physics to notice the
        // overlap before the next move.
        Frames(2);
    }
    static constexpr Vector3 kAway{50.f, 5.f, 50.f};
};

TEST_F(ZonesOnTheWater, EachEntryOfTheBobberAddsTheZonesFish) {
    Build();
    Zone("Shallows", Flag::Chekhon | Flag::Lesch, {10.f, 0.f, 0.f});
    Zone("Reeds", Flag::Chekhon, {-10.f, 0.f, 0.f});
    rig->isBobberInRod = false;  // keep the bobber where the test puts it
    Visit(kAway);
    Visit({10.f, 0.f, 0.f});
    Visit(kAway);
    Visit({10.f, 0.f, 0.f});  // the same zone again
    Visit({-10.f, 0.f, 0.f});
    // The two entries into Shallows add 0, 1 each time and the entry into Reeds adds 0; leaving a
    // zone adds nothing.
    EXPECT_EQ(rig->posibleFish(), (std::vector<int>{0, 1, 0, 1, 0}));

    // Anything without the bobber's tag adds nothing.
    GameObject* stick = GameObject::Create("Stick");
    // It has a sphere collider and a kinematic body as the bobber has, and stands inside Reeds,
    // which leaves the tag as the difference that matters.
    stick->AddComponent<SphereCollider>()->setRadius(0.1f);
    stick->AddComponent<Rigidbody>()->setIsKinematic(true);
    stick->transform()->setPosition({-10.f, 0.f, 0.f});
    Frames(2);
    EXPECT_EQ(rig->posibleFish().size(), 5u);

    // The next throw starts an empty list.
    rig->StartFishing();
    EXPECT_TRUE(rig->posibleFish().empty());
    EXPECT_FALSE(rig->GetIsHavePosibleFish());
    EXPECT_EQ(rig->GetRandomPosibleFishId(), -1);
}

// Two zones sharing a fish: {0} and {0, 1} give fish 0 two times in three.
TEST_F(ZonesOnTheWater, RepeatedIdsAreDrawnProportionallyMoreOften) {
    Build();
    Zone("Reeds", Flag::Chekhon, {-10.f, 0.f, 0.f});
    Zone("Shallows", Flag::Chekhon | Flag::Lesch, {10.f, 0.f, 0.f});
    rig->isBobberInRod = false;
    Visit({-10.f, 0.f, 0.f});
    Visit({10.f, 0.f, 0.f});
    ASSERT_EQ(rig->posibleFish(), (std::vector<int>{0, 0, 1}));
    Debug::SetQuiet(true);
    const int n = 6000;
    int zeros = 0;
    for (int i = 0; i < n; ++i) {
        const int id = rig->GetRandomPosibleFishId();
        ASSERT_TRUE(id == 0 || id == 1);
        zeros += id == 0;
    }
    // For 6000 independent draws the standard deviation of the share is about 0.006, so the
    // tolerance of 0.02 is a little over three of them.
    EXPECT_NEAR(static_cast<double>(zeros) / n, 2.0 / 3.0, 0.02);
}

}  // namespace
}  // namespace fishing_test
