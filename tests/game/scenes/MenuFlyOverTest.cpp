#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/camerapath/CameraPathAnimator.h"
#include "game/scenes/SceneFixture.h"
#include "game/ui/LakeLife.h"

namespace {

using engine::Vector3;

// Height is left out: points 3 apart in x and 4 in z are 5 apart, however far one lies above the
// other.
float Horizontal(const Vector3& a, const Vector3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

// The widest a mesh reaches from its object's place, on the water's plane.
float Reach(engine::MeshRenderer* r) {
    float reach = 0.f;
    // Vertices are in the mesh's own space, so each is scaled first: one at x 2, z 0 under a scale
    // of 3 reaches 6. Rotation is not applied.
    for (const Vector3& v : r->mesh->vertices)
        reach = std::max(reach, std::hypot(v.x * r->transform()->lossyScale().x, v.z * r->transform()->lossyScale().z));
    return reach;
}

class MenuFlyOverTest : public SceneFixture {
protected:
    void OpenMenu() {
        game::GameOptions o;
        o.scene = "Menu";
        Start(o);
        // The boot scene's frame, then two of the menu's.
        Frames(3);
        path = engine::FindObjectOfType<CameraPathAnimator>();
        ASSERT_NE(path, nullptr);
    }
    CameraPathAnimator* path = nullptr;
};

TEST_F(MenuFlyOverTest, TheCameraFliesALevelLoopOverOpenWaterClearOfTheIslands) {
    OpenMenu();
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    const CameraPathAnimatorLibrary& lib = path->CameraPathAnimatorLibrary;
    EXPECT_TRUE(lib.IsPlaying());

    engine::MeshRenderer* water = engine::GameObject::Find("Water")->GetComponent<engine::MeshRenderer>();
    std::vector<engine::MeshRenderer*> islands;
    for (engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>())
        if (r->gameObject()->name() == "Island") islands.push_back(r);
    // Without this, a renamed island would leave the clearance loop below with nothing to check,
    // and it would pass.
    ASSERT_FALSE(islands.empty());

    // One lap in steps of a second: every view keeps water out past the fog to the horizon, and no
    // island comes within a few metres.
    const Vector3 start = camera->transform()->position();
    float travelled = 0.f;
    Vector3 last = start;
    for (int second = 0; second < 80; ++second) {
        Frames(60);
        const Vector3 p = camera->transform()->position();
        // Adds straight lines between samples a second apart, so the sum never exceeds the true
        // length flown.
        travelled += glm::length(p - last);
        last = p;
        EXPECT_GT(p.y, 4.f);
        EXPECT_LT(p.y, 10.f);
        // Reach less the camera's offset from the lake's centre is the water left on the nearest
        // side: a reach of 500 seen from 100 off centre leaves 400, which must not be less than
        // the fog's end.
        EXPECT_GE(Reach(water) - Horizontal(p, water->transform()->position()), engine::RenderSettings::fogEndDistance)
            << "the lake ends before the fog does, seen from " << second << " s";
        for (engine::MeshRenderer* island : islands)
            EXPECT_GT(Horizontal(p, island->transform()->position()) - Reach(island), 10.f) << second;
        // Looking ahead along the flight, over the water, with the horizon level.
        EXPECT_LT(std::fabs(camera->transform()->right().y), 0.02f) << second;
        // The forward vector's y is the sine of the pitch, so these two bounds allow about 11
        // degrees up and 17 down.
        EXPECT_LT(camera->transform()->forward().y, 0.2f) << second;
        EXPECT_GT(camera->transform()->forward().y, -0.3f) << second;
    }
    EXPECT_GT(travelled, 200.f);
    EXPECT_LT(Horizontal(camera->transform()->position(), start), 15.f) << "a closed loop comes back round";
}

TEST_F(MenuFlyOverTest, AFishLeapsInViewAtThePathsTimerPoints) {
    OpenMenu();
    LakeLife* life = engine::FindObjectOfType<LakeLife>();
    ASSERT_NE(life, nullptr);
    EXPECT_FALSE(life->fish->activeSelf());
    bool seen = false;
    for (int frame = 0; frame < 60 * 8 && !seen; ++frame) {
        Frames(1);
        if (!life->fish->activeSelf()) continue;
        // Above the water, in front of the camera.
        engine::Transform* view = engine::Camera::main()->transform();
        const Vector3 to = life->fish->transform()->position() - view->position();
        // A dot product above 0.7 puts the fish within about 45 degrees of the view's centre. The
        // loop stops at the first frame that meets both conditions, so the leap count below is
        // taken during that leap.
        seen = life->fish->transform()->position().y > 0.5f && glm::dot(glm::normalize(to), view->forward()) > 0.7f;
    }
    EXPECT_TRUE(seen);
    EXPECT_EQ(life->leaps, 1);
    Frames(120);
    EXPECT_FALSE(life->fish->activeSelf()) << "back under";
}

// An island and its trees, as one box in the world.
engine::Bounds IslandBox(engine::MeshRenderer* island) {
    engine::Bounds b = island->bounds();
    for (engine::MeshRenderer* part : island->gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        const engine::Bounds p = part->bounds();
        b = engine::Bounds::FromMinMax(glm::min(b.min(), p.min()), glm::max(b.max(), p.max()));
    }
    return b;
}

// Over one lap the flight heads at islands: several in turn stand in the middle third of the view,
// near enough that their trees rise well above the middle of the frame, over the menu's buttons,
// rather than lying low on the horizon or only at the edges.
TEST_F(MenuFlyOverTest, IslandsPassThroughTheMiddleOfTheView) {
    OpenMenu();
    engine::Camera* camera = engine::Camera::main();
    std::vector<engine::MeshRenderer*> islands;
    for (engine::MeshRenderer* r : engine::FindObjectsOfType<engine::MeshRenderer>())
        if (r->gameObject()->name() == "Island") islands.push_back(r);
    std::set<engine::MeshRenderer*> passed;
    for (int step = 0; step < 80 * 4; ++step) {
        Frames(15);
        for (engine::MeshRenderer* island : islands) {
            const engine::Bounds box = IslandBox(island);
            const Vector3 middle = camera->WorldToViewportPoint(box.center);
            if (middle.z <= 0.f || middle.z > 90.f || middle.x < 1.f / 3.f || middle.x > 2.f / 3.f) continue;
            const Vector3 top = camera->WorldToViewportPoint({box.center.x, box.max().y, box.center.z});
            if (top.y > 0.62f) passed.insert(island);
        }
    }
    EXPECT_GE(passed.size(), 2u);
}

}  // namespace
