/*
 * Checks the component that swaps one location's scenery for another. The fixture fills a switcher
 * with four distinct locations and leaves it inactive, so a test can still adjust it before
 * switching it on and running a frame. The result is compared with the expected entry: landscape,
 * sky, ambient colour, materials and sun. A logging component on the landscapes records the order
 * in which they come and go, which the end state alone would not show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/RenderSettings.h"
#include "game/core/PlayerData.h"
#include "game/ui/Switcher.h"

namespace {

using engine::Material;
using engine::MaterialKind;

// Writes "<name> on" / "<name> off" to a shared log as its landscape is shown and hidden.
class ShownLog : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    void OnEnable() override { log->push_back(gameObject()->name() + " on"); }
    void OnDisable() override { log->push_back(gameObject()->name() + " off"); }
};

// Four locations of scenery, each with its own landscape (hidden at first), sky, ambient colour,
// materials and sun; a shore mesh, a water mesh with its collider and an empty water entry; and
// a profile whose selected location is 2.
class SwitcherTest : public ::testing::Test {
protected:
    void Build() {
        using engine::GameObject;
        engine::ResetEngineForTests();
        engine::Prefs::UseMemoryOnly();

        GameObject* profileGo = GameObject::Create("Profile");
        profileGo->SetActive(false);
        profile = profileGo->AddComponent<PlayerData>();
        profileGo->SetActive(true);
        // Set before a test switches the switcher on, because the location is picked up from the
        // profile at start.
        profile->selectLocationId = 2;

        sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
        dirt = GameObject::Create("Shore")->AddComponent<engine::MeshRenderer>();
        GameObject* waterGo = GameObject::Create("Water");
        water = waterGo->AddComponent<engine::MeshRenderer>();
        waterGo->AddComponent<engine::BoxCollider>();

        switcherGo = GameObject::Create("Scenery");
        switcherGo->SetActive(false);
        switcher = switcherGo->AddComponent<Switcher>();
        for (int i = 0; i < 4; ++i) {
            LocationInfo info;
            GameObject* land = GameObject::Create("Land" + std::to_string(i));
            land->SetActive(false);
            // The landscape is already inactive here, so OnEnable cannot run before the log
            // pointer is set.
            land->AddComponent<ShownLog>()->log = &log;
            info.terrainGO = land;
            info.skybox = Material::Create(MaterialKind::Sky);
            // The index goes into the colour and the sun so that a mix-up between entries shows:
            // location 2 has red 0.2 and intensity 1.0, location 3 has 0.3 and 1.25.
            info.ambientSkyColor = engine::Color(0.1f * static_cast<float>(i), 0.5f, 0.5f);
            info.dirtMaterial = Material::Create(MaterialKind::Lit);
            info.waterMaterial = Material::Create(MaterialKind::Water);
            info.directionalLightIntensity = 0.5f + 0.25f * static_cast<float>(i);
            switcher->terrains.push_back(info);
        }
        switcher->dirtsMeshRenderers.emplace_back(dirt);
        switcher->waterMeshRenderers = {engine::Ref<engine::MeshRenderer>(water), {}};
        switcher->directionalLight = sun;
        // Cleared last, since on a second Build the log still holds the first case's entries and
        // the reset above may add to them.
        log.clear();
    }
    // The engine is emptied while the log member still exists, as the landscapes hold a plain
    // pointer to it.
    void TearDown() override { engine::ResetEngineForTests(); }

    void ExpectShown(int id) {
        const LocationInfo& info = switcher->terrains[static_cast<std::size_t>(id)];
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(switcher->terrains[static_cast<std::size_t>(i)].terrainGO->activeSelf(), i == id) << i;
        EXPECT_EQ(engine::RenderSettings::skybox, info.skybox);
        EXPECT_EQ(engine::RenderSettings::ambientSkyColor, info.ambientSkyColor);
        EXPECT_EQ(dirt->material, info.dirtMaterial);
        EXPECT_EQ(water->material, info.waterMaterial);
        EXPECT_EQ(sun->intensity, info.directionalLightIntensity);
    }

    PlayerData* profile = nullptr;
    engine::Light* sun = nullptr;
    engine::MeshRenderer* dirt = nullptr;
    engine::MeshRenderer* water = nullptr;
    engine::GameObject* switcherGo = nullptr;
    Switcher* switcher = nullptr;
    std::vector<std::string> log;
};

// With the default first, location 0 is shown and hidden again before the profile's location 2
// appears; without it, location 2 is the only one that is ever shown.
TEST_F(SwitcherTest, AtStartTheSelectedLocationIsWhatRemains) {
    const struct {
        bool defaultFirst;
        std::vector<std::string> shown;
    } cases[] = {
        {true, {"Land0 on", "Land0 off", "Land2 on"}},
        {false, {"Land2 on"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.defaultFirst);
        Build();
        switcher->isNeedSetDefaultAtStart = c.defaultFirst;
        switcherGo->SetActive(true);
        engine::Application::Frame(1 / 60.f);
        EXPECT_EQ(log, c.shown);
        ExpectShown(2);
    }
}

TEST_F(SwitcherTest, TheSceneryButtonsShowTheirLocation) {
    Build();
    switcherGo->SetActive(true);
    engine::Application::Frame(1 / 60.f);
    // The order makes each press a real change: the start shows 2, then come 0, 1, 2 and 3, so no
    // check can pass on scenery left over from the step before.
    const struct {
        void (Switcher::*action)();
        int id;
    } cases[] = {{&Switcher::OnClickLakeButton, 0},
                 {&Switcher::OnClickWinterButton, 1},
                 {&Switcher::OnClickForestButton, 2},
                 {&Switcher::OnClickBoatButton, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        (switcher->*c.action)();
        ExpectShown(c.id);
    }

    int errors = 0;
    const int listener = engine::Debug::AddListener(
        [&](engine::LogLevel level, const std::string&) { errors += level == engine::LogLevel::Error; });
    // Valid ids run from 0 to 3, so 4 is the first past the end. It has to log one error and leave
    // location 3, from the last press, on show.
    switcher->ActivateTerrain(4);
    engine::Debug::RemoveListener(listener);
    EXPECT_EQ(errors, 1);
    ExpectShown(3);
}

}  // namespace
