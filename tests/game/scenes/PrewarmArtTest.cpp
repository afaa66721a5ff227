#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/achievements/Achievement.h"
#include "game/core/PlayerData.h"
#include "game/scenes/SceneFixture.h"

namespace {

// The art made ahead on a helper thread (as the program does while its window opens) is the art
// the first scene then uses: made with the parameters the scene asks for, it is found in the
// caches, and nothing of it is made again. Textures and meshes are numbered as they are made, so
// anything the scene made for itself is numbered after a marker made once the helper is done.
class PrewarmArtTest : public SceneFixture {
protected:
    void StartPrewarmed(const game::GameOptions& options) {
        engine::AppConfig config;
        config.seed = 1;
        config.developmentBuild = false;
        engine::Application::Init(config);
        ASSERT_EQ(game::Prepare(options), 0);
        const std::string first = game::RegisterScenes(options);
        std::thread helper([&] { game::PrewarmArt(options, first); });
        helper.join();
        textureMark = std::make_shared<engine::Texture>(1, 1)->id();
        meshMark = engine::Mesh().id();
        engine::SceneManager::LoadScene(first);
        Frames(3);
    }

    std::uint64_t textureMark = 0, meshMark = 0;
};

TEST_F(PrewarmArtTest, TheMenuFindsItsMedalsAndWheelFaceMade) {
    StartPrewarmed({});
    int faces = 0;
    for (engine::Image* image : engine::SceneManager::FindObjectsOfType<engine::Image>(true)) {
        const auto& sprite = image->sprite();
        if (!sprite || sprite->name != "WheelFace") continue;
        ++faces;
        EXPECT_LT(sprite->texture->id(), textureMark);
    }
    EXPECT_EQ(faces, 2);  // the wheel, and its button on the first screen
    ASSERT_TRUE(PlayerData::instance && PlayerData::instance->achievementsData);
    ASSERT_FALSE(PlayerData::instance->achievementsData->achievements.empty());
    for (const auto& a : PlayerData::instance->achievementsData->achievements)
        EXPECT_LT(a->sprite->texture->id(), textureMark);
}

TEST_F(PrewarmArtTest, TheGameSceneFindsItsScenery) {
    StartPrewarmed(Free(2));
    int tiles = 0;
    for (engine::MeshRenderer* r : engine::MeshRenderer::all()) {
        if (!r->mesh || r->gameObject()->name().rfind("Tile ", 0) != 0) continue;
        const engine::Transform* holder = r->transform()->parent();
        const engine::Transform* landscape = holder ? holder->parent() : nullptr;
        if (!landscape || landscape->gameObject()->name() != "Landscape Forest") continue;
        const std::string part = holder->gameObject()->name();
        if (part != "Shore" && part != "Props" && part != "Clouds") continue;  // the water is quick to make
        ++tiles;
        EXPECT_LT(r->mesh->id(), meshMark) << holder->gameObject()->name();
    }
    EXPECT_GT(tiles, 0);
}

}  // namespace
