#include "game/scenes/menu/MenuFlyOver.h"

#include <cmath>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/art/FishArt.h"
#include "game/camerapath/CameraPathAnimator.h"
#include "game/ui/LakeLife.h"

using namespace engine;

namespace {

// One lap: slow enough to read the menu over, quick enough to see it move.
constexpr float kLapSeconds = 80.f;

}  // namespace

CameraPathAnimator* BuildMenuFlyOver(Camera* camera, Vector3 centre) {
    GameObject* fly = GameObject::Create("FlyOver");
    fly->transform()->setPosition(centre);
    GameObject* target = GameObject::Create("LookAt", fly);
    target->transform()->setLocalPosition({0.f, 3.f, 0.f});

    CameraPathAnimator* path = fly->AddComponent<CameraPathAnimator>();
    CameraPathAnimatorLibrary& lib = path->CameraPathAnimatorLibrary;
    // Six points on a wide oval, rising and dipping between 5 and 9 metres.
    lib.ControlPointArray.clear();
    for (int i = 0; i < 6; ++i) {
        const float a = static_cast<float>(i) * Mathf::PI / 3.f;
        lib.ControlPointArray.emplace_back(
            Vector3{std::sin(a) * 46.f, 7.f + 2.f * std::sin(2.f * a), std::cos(a) * 38.f});
    }
    lib.SetSplinePointArray();
    lib.ControlledObject = camera->gameObject();
    lib.TargetSceneObject = target;
    // Along the flight, level with the world: a look-at turn keeps the camera's own up and lets the
    // horizon roll as the heading goes round.
    lib.DirectionMode = CameraPathAnimatorLibrary::DIRECTION::SplineTangent;
    lib.PlayMode = CameraPathAnimatorLibrary::PLAYMODE::ClosedCurveForward;
    lib.LoopFlag = true;
    lib.PlayTime = kLapSeconds;

    // Three leaps a lap, the first soon after the menu opens.
    const float leaps[] = {0.06f, 0.4f, 0.73f};
    for (int i = 0; i < 3; ++i) {
        lib.TimerPointArray[static_cast<std::size_t>(i)].Time = leaps[i];
        lib.TimerPointArray[static_cast<std::size_t>(i)].Flag = true;
    }

    GameObject* lifeGo = GameObject::Create("LakeLife");
    LakeLife* life = lifeGo->AddComponent<LakeLife>();
    GameObject* fish = game::art::FishArt::BuildFish(6, lifeGo);
    fish->transform()->setLocalScale({5.f, 5.f, 5.f});
    life->fish = fish;
    GameObject* splashGo = GameObject::Create("Splash", lifeGo);
    auto* ps = splashGo->AddComponent<ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0.f;
    ps->startLifetime = 0.8f;
    ps->startSpeed = 4.f;
    ps->startSize = 0.16f;
    ps->endSizeFactor = 0.4f;
    ps->gravityModifier = 1.f;
    ps->shapeAngle = 30.f;
    ps->shapeRadius = 0.4f;
    ps->startColor = Color::FromBytes(240, 250, 255, 235);
    ps->endColor = Color::FromBytes(240, 250, 255, 0);
    life->splash = ps;
    Ref<LakeLife> l = life;
    path->AddTimerEvent([l](int id) {
        if (l) l->OnTimerEvent(id);
    });
    return path;
}
