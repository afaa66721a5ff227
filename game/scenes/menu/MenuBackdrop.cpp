#include "game/scenes/menu/MenuBackdrop.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/art/LakeArt.h"

using namespace engine;
using game::art::LakeArt;

void BuildMenuBackdrop(const std::vector<LocationsData::Entry>& catalogue) {
    const LocationInfo* first = catalogue.empty() ? nullptr : &catalogue.front().scenery;
    auto sky = Material::Create(MaterialKind::Sky);
    if (first && first->skybox) {
        sky->skyTop = first->skybox->skyTop;
        sky->skyHorizon = first->skybox->skyHorizon;
        sky->skyBottom = first->skybox->skyBottom;
    }
    RenderSettings::UseSkyWithHorizonFog(sky, Color::FromBytes(140, 150, 170), 30.f, 260.f);
    Camera* cam = Camera::CreateMain({0.f, 3.f, -10.f}, {6.f, 0.f, 0.f}, 55.f, sky->skyHorizon);
    Light* light = Light::CreateSun({38.f, 125.f, 0.f}, Color::FromBytes(255, 244, 222), 1.05f);

    // One cheap opaque layer instead of the sky under a see-through surface.
    LakeArt::Look look;
    if (first && first->waterMaterial) {
        look.deep = first->waterMaterial->waterDeep;
        look.shallow = first->waterMaterial->waterShallow;
    }
    look.eye = cam->transform()->position();
    look.toSun = -light->direction();
    look.sun = light->color * light->intensity;
    look.ambient = RenderSettings::ambientSkyColor;
    look.sky = sky.get();
    auto water = Material::Create(MaterialKind::Unlit);
    water->fog = false;  // faded in the colours already
    constexpr float kLakeFar = 210.f;
    GameObject* waterGo = GameObject::Create("Water");
    waterGo->AddComponent<MeshRenderer>(std::make_shared<Mesh>(LakeArt::Lake(look, kLakeFar)), water);

    // Far shores, so the lake has an edge.
    auto lit = Material::Create(MaterialKind::Lit);
    const Color shore = first && first->dirtMaterial ? first->dirtMaterial->color : Color::FromBytes(107, 142, 58);
    GameObject* hillsGo = GameObject::Create("Shore");
    hillsGo->transform()->setPosition({0.f, 0.f, 150.f});
    hillsGo->AddComponent<MeshRenderer>(std::make_shared<Mesh>(LakeArt::Shore(shore)), lit);
}
