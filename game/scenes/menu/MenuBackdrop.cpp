#include "game/scenes/menu/MenuBackdrop.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/art/LakeArt.h"
#include "game/art/PropArt.h"
#include "game/scenes/menu/MenuFlyOver.h"
#include "game/ui/RandomHorseActivate.h"
#include "game/ui/RandomizeIslands.h"

using namespace engine;
using game::art::LakeArt;
using game::art::PropArt;

namespace {

// The middle of the lake the camera flies round.
constexpr Vector3 kLakeCentre{0.f, 0.f, 40.f};

// Islands round the flight, where they stand and how big. The near ones stand just off the loop,
// where the flight heads straight at them before it turns away, so that each in turn passes
// through the middle of the view, big enough to stand out round the menu's buttons; none so near
// that the camera would fly through one. They are always there and always wooded. The far ones
// are scattered and thinned at random, across the water from every point of the flight.
struct IslandPlace {
    float angle;     // degrees round the lake's middle
    float distance;  // metres from it
    float radius;
    float height;
    bool near;
};
constexpr IslandPlace kIslands[] = {
    {10.f, 64.f, 11.f, 9.f, true},   {62.f, 140.f, 24.f, 6.f, false},  {118.f, 80.f, 11.f, 3.f, false},
    {170.f, 64.f, 12.f, 10.f, true}, {215.f, 88.f, 13.f, 3.5f, false}, {262.f, 150.f, 28.f, 7.f, false},
    {280.f, 74.f, 12.f, 9.f, true},  {318.f, 105.f, 15.f, 4.f, false},
};

// The island's height at `r` from its middle, near enough to stand trees on.
float IslandHeightAt(const IslandPlace& p, float r) {
    const float d = r / (p.radius * 0.8f);
    const float dome = std::max(0.f, 1.f - d * d);
    return p.height * dome * dome - 0.6f;
}

// Draws in [0, 1] from the game's seed, apart from the game's own generator: the same seed gives
// the same lake, and the lake takes nothing from the play that follows.
std::function<float()> SceneryDraws() {
    auto state = std::make_shared<std::uint64_t>(Random::seed() * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull);
    return [state] {
        std::uint64_t z = (*state += 0x9E3779B97F4A7C15ull);  // splitmix64
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / static_cast<float>(1u << 24);
    };
}

void BuildIslands(const std::shared_ptr<Material>& lit) {
    GameObject* holder = GameObject::Create("Islands");
    holder->SetActive(false);
    const std::function<float()> draws = SceneryDraws();
    auto* scatter = holder->AddComponent<RandomizeIslands>();
    scatter->chance = 0.85f;
    scatter->draw = draws;
    auto* thin = holder->AddComponent<RandomHorseActivate>();
    thin->random = 0.7f;
    thin->draw = draws;
    std::uint32_t seed = 11;
    for (const IslandPlace& p : kIslands) {
        const float a = p.angle * Mathf::Deg2Rad;
        GameObject* island = GameObject::Create("Island", holder);
        island->transform()->setPosition(kLakeCentre + Vector3(std::sin(a), 0.f, std::cos(a)) * p.distance);
        island->AddComponent<MeshRenderer>(std::make_shared<Mesh>(LakeArt::Island(p.radius, p.height, seed)), lit);
        if (!p.near) scatter->islands.emplace_back(island->transform());

        // A stand of trees on its crown, which the scatter may leave out.
        Mesh trees;
        const int count = (p.near ? 6 : 3) + static_cast<int>(p.radius / 5.f);
        for (int t = 0; t < count; ++t) {
            const float ta = 2.4f * static_cast<float>(t) + static_cast<float>(seed);
            const float tr = p.radius * 0.45f * std::sqrt(static_cast<float>(t + 1) / static_cast<float>(count));
            const Vector3 at{std::cos(ta) * tr, IslandHeightAt(p, tr), std::sin(ta) * tr};
            const float h = (p.near ? 6.f : 4.f) + static_cast<float>((seed + t * 7) % 5);
            if (t % 3 == 0)
                PropArt::AddBroadleaf(trees, MeshBuilder::TRS(at), h, seed + t, true);
            else
                PropArt::AddPine(trees, MeshBuilder::TRS(at), h + 2.f, false, seed + t, true);
        }
        GameObject* stand = GameObject::Create("Trees", island);
        stand->AddComponent<MeshRenderer>(std::make_shared<Mesh>(std::move(trees)), lit);
        if (!p.near) thin->Objects.emplace_back(stand);
        seed += 17;
    }
    holder->SetActive(true);
}

}  // namespace

void BuildMenuBackdrop(const std::vector<LocationsData::Entry>& catalogue) {
    const LocationInfo* first = catalogue.empty() ? nullptr : &catalogue.front().scenery;
    auto sky = Material::Create(MaterialKind::Sky);
    if (first && first->skybox) {
        sky->skyTop = first->skybox->skyTop;
        sky->skyHorizon = first->skybox->skyHorizon;
        sky->skyBottom = first->skybox->skyBottom;
    }
    // Open water to the horizon: the fog takes it into the sky's horizon colour.
    RenderSettings::UseSkyWithHorizonFog(sky, Color::FromBytes(140, 150, 170), 40.f, 320.f);
    Camera* cam = Camera::CreateMain({0.f, 6.f, 0.f}, {8.f, 0.f, 0.f}, 55.f, sky->skyHorizon);
    Light* light = Light::CreateSun({38.f, 125.f, 0.f}, Color::FromBytes(255, 244, 222), 1.05f);

    // One cheap opaque layer instead of the sky under a see-through surface.
    LakeArt::Look look;
    if (first && first->waterMaterial) {
        look.deep = first->waterMaterial->waterDeep;
        look.shallow = first->waterMaterial->waterShallow;
    }
    look.eye = {0.f, 6.f, 0.f};
    look.toSun = -light->direction();
    look.sun = light->color * light->intensity;
    look.ambient = RenderSettings::ambientSkyColor;
    look.sky = sky.get();
    auto water = Material::Create(MaterialKind::Unlit);
    GameObject* waterGo = GameObject::Create("Water");
    waterGo->AddComponent<MeshRenderer>(std::make_shared<Mesh>(LakeArt::OpenWater(look, kLakeCentre, 900.f, 35.f)),
                                        water);

    auto lit = Material::Create(MaterialKind::Lit);
    BuildIslands(lit);
    // Far hills on two sides, half in the haze: the lake has shores, and the horizon stays open
    // between them.
    const Color shore = first && first->dirtMaterial ? first->dirtMaterial->color : Color::FromBytes(107, 142, 58);
    auto hills = std::make_shared<Mesh>(LakeArt::Shore(shore));
    for (const float angle : {35.f, 215.f}) {
        const float a = angle * Mathf::Deg2Rad;
        GameObject* hillsGo = GameObject::Create("Shore");
        hillsGo->transform()->setPosition(kLakeCentre + Vector3(std::sin(a), 0.f, std::cos(a)) * 260.f);
        hillsGo->transform()->setEulerAngles({0.f, angle, 0.f});
        hillsGo->AddComponent<MeshRenderer>(hills, lit);
    }

    BuildMenuFlyOver(cam, kLakeCentre);
}
