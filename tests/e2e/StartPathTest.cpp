#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/FishData.h"
#include "game/core/PlayerData.h"
#include "game/fishing/GameController.h"
#include "game/fishing/PlayerController.h"
#include "game/scenes/SceneFixture.h"
#include "game/services/VelkAdsManager.h"
#include "game/services/Velk_Notifications.h"
#include "game/ui/MenuController.h"

namespace {

// The screen box (pixels, origin bottom left) round everything drawn under `root`, as the main
// camera projects it; `inFront` is false when any of it lies behind the camera.
struct ScreenBox {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    bool inFront = true;
    bool any = false;
    float area() const { return any ? std::max(0.f, x1 - x0) * std::max(0.f, y1 - y0) : 0.f; }
    bool inside(float w, float h) const { return any && inFront && x0 >= 0.f && y0 >= 0.f && x1 <= w && y1 <= h; }
};

ScreenBox Project(const engine::Transform* root) {
    ScreenBox box;
    const engine::Camera* cam = engine::Camera::main();
    if (!cam || !root) return box;
    for (engine::MeshRenderer* r : engine::MeshRenderer::all()) {
        if (!r->isActiveAndEnabled() || !r->transform()->IsChildOf(root)) continue;
        const engine::Bounds b = r->bounds();
        for (int i = 0; i < 8; ++i) {
            const engine::Vector3 corner =
                b.center + engine::Vector3(i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f) * b.extents;
            const engine::Vector3 p = cam->WorldToScreenPoint(corner);
            box.inFront = box.inFront && p.z > cam->nearClipPlane();
            box.x0 = std::min(box.x0, p.x), box.x1 = std::max(box.x1, p.x);
            box.y0 = std::min(box.y0, p.y), box.y1 = std::max(box.y1, p.y);
            box.any = true;
        }
    }
    return box;
}

// Runs started as the program starts them: no scene named (a normal run), or the one asked for.
class StartPath : public SceneFixture {
protected:
    // The built-in player, from a normal start, fishes once at the Lake without shopping; it is
    // left in the program once done (back in the menu).
    AutoPlayer* PlayFromNormalStart(int seed) {
        game::GameOptions o;
        o.scene = "Menu";
        o.autoplay = true;
        o.attempts = 1;
        o.report = "json";
        o.shopping = "none";
        Start(o, seed, false);
        EXPECT_TRUE(RunUntil([] { return engine::FindObjectOfType<AutoPlayer>() != nullptr; }, 10))
            << "the built-in player is not brought in when the run starts in the menu";
        AutoPlayer* p = engine::FindObjectOfType<AutoPlayer>();
        if (!p) return nullptr;
        p->output = [](const std::string&) {};
        p->quitWhenDone = false;
        return p;
    }
};

// Whatever scene the run starts in, the services are the same: the fish catalogue with a model for
// every fish, the profile, the ads manager and the notification scheduler.
TEST_F(StartPath, EveryFirstSceneFindsTheSameServices) {
    struct Case {
        const char* name;
        game::GameOptions options;
    };
    game::GameOptions menu, game, free = Free(0), autoplay;
    menu.scene = "Menu";
    game.scene = "game";
    autoplay.autoplay = true;
    for (const Case& c : std::vector<Case>{{"a normal run", {}},
                                           {"--scene Menu", menu},
                                           {"--scene game", game},
                                           {"--mode free", free},
                                           {"--autoplay", autoplay}}) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Start(c.options, 1, false);
        Frames(5);
        ASSERT_TRUE(FishData::instance);
        const auto& models = FishData::instance->fishTemplates;
        ASSERT_EQ(models.size(), static_cast<std::size_t>(FishData::kFishCount));
        EXPECT_TRUE(std::all_of(models.begin(), models.end(), [](const engine::Template& t) { return bool(t); }));
        EXPECT_TRUE(PlayerData::instance);
        EXPECT_TRUE(VelkAdsManager::Instance);
        EXPECT_TRUE(Velk_Notifications::instance);
    }
}

// Started in the menu, as a normal run is, the built-in player lands a fish, and through the
// reel-in the fish hangs in the middle of the view, whole and large.
TEST_F(StartPath, TheLandedFishIsFramedInTheViewAfterANormalStart) {
    AutoPlayer* p = PlayFromNormalStart(5);
    ASSERT_TRUE(p);
    const auto showing = [] {
        const GameController* gc = GameController::insctance.get();
        return gc && gc->player && gc->player->isShowingLandedFish() && gc->player->landedFishModel();
    };
    ASSERT_TRUE(RunUntil(showing, 60 * 60 * 4)) << "no fish was landed and shown";
    // The camera comes round to the fish over its first second; then the fish stays framed.
    Frames(90);
    const float w = 1280.f, h = 720.f;
    int framed = 0, looked = 0;
    for (int i = 0; i < 120 && showing(); ++i, Frames(1)) {
        const ScreenBox box = Project(GameController::insctance->player->landedFishModel());
        ++looked;
        if (box.inside(w, h) && box.area() >= 0.02f * w * h) ++framed;
    }
    ASSERT_GT(looked, 60);
    EXPECT_EQ(framed, looked);
}

// After a game, back in the menu, the gear shop's showroom stands in the middle of the view: the
// plinth and the rod on show are drawn by the menu's camera, in front of it.
TEST_F(StartPath, TheGearShopShowsThePlinthAndTheRodAfterAGame) {
    AutoPlayer* p = PlayFromNormalStart(2);
    ASSERT_TRUE(p);
    ASSERT_TRUE(RunUntil([p] { return p->done(); }, 60 * 60 * 5));
    ASSERT_TRUE(RunUntil([] { return engine::UI::FindRect("Menu/Main").has_value(); }, 600));
    Frames(30);
    engine::RectTransform* shop = engine::UI::Find("Menu/Main/Shop");
    ASSERT_TRUE(shop);
    shop->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    Frames(30);
    const float w = 1280.f, h = 720.f;
    // The showroom is found through the rod on show, as the shop holds it.
    ASSERT_TRUE(MenuController::instance && !MenuController::instance->rodModels.empty());
    const engine::GameObject* rod = MenuController::instance->rodModels[0].get();
    ASSERT_TRUE(rod && rod->transform()->parent());
    engine::Transform* room = rod->transform()->parent()->parent();
    ASSERT_TRUE(room && room->gameObject()->activeInHierarchy());
    for (const char* part : {"Plinth", "Turntable/Rod0"}) {
        SCOPED_TRACE(part);
        const engine::Transform* t = room->Find(part);
        ASSERT_TRUE(t && t->gameObject()->activeInHierarchy());
        const ScreenBox box = Project(t);
        EXPECT_TRUE(box.inside(w, h));
        // In the middle third across, between the item card and the table.
        EXPECT_GT(0.5f * (box.x0 + box.x1), w / 3.f);
        EXPECT_LT(0.5f * (box.x0 + box.x1), 2.f * w / 3.f);
        EXPECT_GT(box.area(), 0.005f * w * h);
    }
}

}  // namespace
