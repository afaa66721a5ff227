#include "game/scenes/GameScene.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/TextMesh.h"
#include "game/achievements/AchievementController.h"
#include "game/art/AnglerArt.h"
#include "game/art/ArtKit.h"
#include "game/art/BoatArt.h"
#include "game/art/BobberArt.h"
#include "game/art/GameSounds.h"
#include "game/art/LandscapeArt.h"
#include "game/art/MarkerArt.h"
#include "game/art/Palette.h"
#include "game/art/RodArt.h"
#include "game/art/SkyArt.h"
#include "game/art/WaterArt.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/fishing/AimMarker.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/AudioController.h"
#include "game/fishing/BoatShaker.h"
#include "game/fishing/BobberInteraction.h"
#include "game/fishing/BobbersController.h"
#include "game/fishing/FirstPersonLook.h"
#include "game/fishing/FishZone.h"
#include "game/fishing/FishZonesData.h"
#include "game/fishing/GameController.h"
#include "game/fishing/PlayerController.h"
#include "game/fishing/SliderController.h"
#include "game/fishing/StartFishingSliderController.h"
#include "game/fishing/TimeScaleController.h"
#include "game/fishing/TouchController.h"
#include "game/fishing/WaterFlow.h"
#include "game/scenes/Boot.h"
#include "game/scenes/GameHud.h"
#include "game/scenes/TrainingHud.h"
#include "game/services/AmbiencePlayer.h"
#include "game/tournament/BotController.h"
#include "game/tournament/FishInfoController.h"
#include "game/tournament/PlayerTableController.h"
#include "game/tournament/Timer.h"
#include "game/ui/GameMenuController.h"
#include "game/ui/PoppupController.h"
#include "game/ui/Switcher.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
namespace art = game::art;

namespace {

// The bobber's body is scaled so that the camera, which rides 0.05 × its scale behind it (along the
// rig's facing, on the boat's side) and 0.02 × its scale above it during a fight, sits a metre
// back and a little above the float, looking out over it at the water beyond. The float's model
// under it undoes the scale.
constexpr Vector3 kBobberScale{20.f, 15.f, 20.f};
// The rig: the angler's seat in the boat; the head turns up and down, the rig left and right.
constexpr Vector3 kRigPosition{0.f, 0.85f, art::BoatArt::kEyePosition.z};
constexpr float kEyeAboveRig = art::BoatArt::kEyePosition.y - 0.85f;
constexpr float kStartPitch = 9.f;  // looking a little down, at the water ahead
// The look's pitch stays where the aim is on the water: up no farther than the aiming ray reaches
// (35 m), down no nearer than the water just past the bow.
constexpr float kFarthestAim = 34.f;
constexpr float kSteepestPitch = 14.f;

int SelectedLocation() {
    const int count = std::max(1, static_cast<int>(LocationsData::entries().size()));
    const PlayerData* pd = PlayerData::instance.get();
    return std::clamp(pd ? pd->selectLocationId : 0, 0, count - 1);
}

// The look of location `index` as its data gives it (the art's defaults for one the data lacks).
art::Palette PaletteOf(int index) {
    const auto& e = LocationsData::entries();
    return index >= 0 && index < static_cast<int>(e.size()) ? art::Palette::Of(e[static_cast<std::size_t>(index)])
                                                            : art::Palette{};
}

std::string LocationName(int index) {
    const auto& e = LocationsData::entries();
    return index >= 0 && index < static_cast<int>(e.size()) ? e[static_cast<std::size_t>(index)].name
                                                            : art::LandscapeArt::Name(index);
}

// The four locations' scenery under the switcher: every location's sky, light and materials, and the
// landscape of the one played. A game scene is loaded for one location and the player cannot change
// it inside, so the others' landscapes are left out: each would cost some 7 MB and a tenth of a
// second of loading for nothing.
Switcher* BuildScenery(int selected, engine::Light* sun) {
    GameObject* root = GameObject::Create("Scenery");
    Switcher* switcher = root->AddComponent<Switcher>();
    std::vector<LocationInfo> terrains = LocationsData::scenery();
    const int count = static_cast<int>(terrains.size());
    for (int i = 0; i < count; ++i) {
        LocationInfo& info = terrains[static_cast<std::size_t>(i)];
        const art::Palette palette = PaletteOf(i);
        // The authored water takes the look's waves; frozen water is an icy sheet, not a wavy one.
        if (palette.isIce) {
            info.waterMaterial = art::WaterArt::MakeWaterMaterial(palette);
        } else if (info.waterMaterial) {
            info.waterMaterial->waveAmplitude = palette.waveAmplitude;
            info.waterMaterial->waveLength = palette.waveLength;
            info.waterMaterial->waveSpeed = palette.waveSpeed;
        }
        if (i != selected) continue;
        GameObject* land = art::LandscapeArt::BuildLandscape(i, root, info.dirtMaterial);
        GameObject* water = art::WaterArt::BuildWater(palette, land, info.waterMaterial);
        if (engine::Transform* shore = land->transform()->Find("Shore"))
            for (engine::MeshRenderer* tile : shore->gameObject()->GetComponentsInChildren<engine::MeshRenderer>())
                switcher->dirtsMeshRenderers.emplace_back(tile);
        for (engine::MeshRenderer* piece : water->GetComponentsInChildren<engine::MeshRenderer>())
            switcher->waterMeshRenderers.emplace_back(piece);
        info.terrainGO = land;
    }
    switcher->terrains = std::move(terrains);
    switcher->directionalLight = sun;
    return switcher;
}

engine::Light* BuildSun(int selected) {
    const art::Palette palette = PaletteOf(selected);
    GameObject* go = GameObject::Create("Sun");
    engine::Light* sun = go->AddComponent<engine::Light>();
    art::SkyArt::ConfigureSun(*sun, palette);
    const auto scenery = LocationsData::scenery();
    art::SkyArt::ApplyAtmosphere(palette, selected < static_cast<int>(scenery.size())
                                              ? scenery[static_cast<std::size_t>(selected)].skybox
                                              : nullptr);
    return sun;
}

// The water's surface for the physics: the bobber lands on it, the aiming ray finds it.
GameObject* BuildWater(engine::Transform* flow) {
    GameObject* water = GameObject::Create("Water");
    water->setTag("Water");
    water->setLayer(engine::LayerMask::NameToLayer("Water"));
    auto* box = water->AddComponent<engine::BoxCollider>();
    box->setCenter({0.f, -0.5f, 0.f});
    box->setSize({2.f * art::WaterArt::kHalfSize, 1.f, 2.f * art::WaterArt::kHalfSize});
    water->AddComponent<WaterFlow>()->dirFlowTransform = flow;
    return water;
}

void BuildFishZones(int location) {
    GameObject* root = GameObject::Create("FishZones");
    for (const FishZonesData::Zone& z : FishZonesData::ZonesOf(location)) {
        GameObject* go = GameObject::Create(z.name, root);
        go->transform()->setPosition(z.center);
        auto* box = go->AddComponent<engine::BoxCollider>();
        box->setSize(z.size);
        box->setIsTrigger(true);
        go->AddComponent<FishZone>()->fish = z.fish;
    }
}

// One float of the shop: the body the rig throws, with its splash, its distance label and the
// reaction to the water. Exactly one child ("Float"): a landed fish hangs from the bobber as its
// second child, where the rig's camera looks for it.
GameObject* BuildBobber(int index, GameObject* parent, const Color& labelColor) {
    GameObject* body = GameObject::Create("Bobber " + std::to_string(index), parent);
    body->setTag("Player");
    body->transform()->setLocalScale(kBobberScale);
    const float radius = art::BobberArt::ColliderRadius(index);
    auto* sphere = body->AddComponent<engine::SphereCollider>();
    sphere->setRadius(radius / kBobberScale.x);
    auto* rb = body->AddComponent<engine::Rigidbody>();
    rb->setIsKinematic(true);

    GameObject* fl = GameObject::Create("Float", body);
    fl->transform()->setLocalScale({1.f / kBobberScale.x, 1.f / kBobberScale.y, 1.f / kBobberScale.z});
    // The float's waterline where the body rests on the water.
    fl->transform()->setLocalPosition({0.f, -radius / kBobberScale.y, 0.f});
    art::BobberArt::BuildBobber(index, fl);

    GameObject* splash = GameObject::Create("Splash", fl);
    auto* ps = splash->AddComponent<engine::ParticleSystem>();
    ps->playOnAwake = false;
    ps->looping = false;
    ps->rateOverTime = 0.f;
    // Small drops: during a fight the camera watches from a metre away.
    ps->startLifetime = 0.45f;
    ps->startSpeed = 1.3f;
    ps->startSize = 0.016f;
    ps->endSizeFactor = 0.5f;
    ps->gravityModifier = 1.f;
    ps->shapeAngle = 35.f;
    ps->shapeRadius = 0.03f;
    ps->startColor = Color::FromBytes(236, 248, 255, 230);
    ps->endColor = Color::FromBytes(236, 248, 255, 0);
    GameObject* wake = GameObject::Create("Wake", fl);

    GameObject* labelGo = GameObject::Create("Distance", fl);
    labelGo->transform()->setLocalPosition({0.f, 0.2f, 0.f});
    auto* label = labelGo->AddComponent<engine::TextMesh>();
    // Read from a metre away during the fight.
    label->characterSize = 0.045f;
    label->color = labelColor;

    auto* effects = body->AddComponent<BobbersController>();
    effects->particleTransform = splash->transform();
    effects->moveParticleTransform = wake->transform();
    effects->textMesh = label;
    body->AddComponent<BobberInteraction>();
    return body;
}

struct Rig {
    PlayerController* player = nullptr;
    FirstPersonLook* look = nullptr;
    engine::Transform* rodMount = nullptr;
    engine::Transform* ring = nullptr;  // the marker's drawn ring
};

Rig BuildRig(engine::Transform* flow, int rodIndex) {
    Rig rig;
    GameObject* go = GameObject::Create("Player");
    go->transform()->setPosition(kRigPosition);
    rig.player = go->AddComponent<PlayerController>();
    rig.look = go->AddComponent<FirstPersonLook>();
    rig.player->fpsController = rig.look;
    rig.player->flowDirectionTransform = flow;
    // The bow is half a boat ahead of its middle; the rig sits at the stern seat.
    rig.player->fishViewMinReach = 0.5f * art::BoatArt::kLength - kRigPosition.z + 0.6f;

    // The head pitches; the camera leaves it for the bobber during a fight, the rod stays.
    GameObject* head = GameObject::Create("Head", go);
    head->transform()->setLocalPosition({0.f, kEyeAboveRig, 0.f});
    head->transform()->setLocalEulerAngles({kStartPitch, 0.f, 0.f});
    rig.look->cameraTransform = head->transform();
    rig.look->minPitch = std::atan(art::BoatArt::kEyePosition.y / kFarthestAim) * engine::Mathf::Rad2Deg;
    rig.look->maxPitch = kSteepestPitch;

    GameObject* camGo = GameObject::Create("Main Camera", head);
    camGo->setTag("MainCamera");
    auto* cam = camGo->AddComponent<engine::Camera>();
    cam->setNearClipPlane(0.05f);
    cam->setFarClipPlane(700.f);
    cam->setFieldOfView(60.f);

    GameObject* mount = GameObject::Create("RodPlace", head);
    mount->transform()->setLocalPosition(art::AnglerArt::kRodMountPosition);
    mount->transform()->setLocalEulerAngles(art::AnglerArt::kRodMountEuler);
    art::AnglerArt::BuildArms(mount);
    auto* animator = mount->AddComponent<engine::Animator>();
    art::AnglerArt::SetupAnglerAnimator(*animator, mount->transform());
    rig.player->anim = animator;
    rig.rodMount = mount->transform();

    // A bead of light at the rod tip while the line is out.
    GameObject* bead = GameObject::Create("LineOut", mount);
    bead->transform()->setLocalPosition({0.f, 0.f, art::RodArt::TipDistance(rodIndex)});
    auto* beadRenderer = bead->AddComponent<engine::MeshRenderer>(
        art::ArtKit::Cached("scene/tip-bead",
                            [] { return engine::MeshBuilder::Sphere(0.022f, 8, 6, Color::FromBytes(255, 120, 40)); }),
        art::ArtKit::UnlitVertexColorMaterial());
    (void)beadRenderer;
    bead->SetActive(false);
    rig.player->RodPlaceGO = bead;

    // The marker stands where the cast is aimed; its ring is drawn by the aim's look (AimMarker).
    GameObject* marker = GameObject::Create(GameScene::kMarker);
    rig.ring = art::MarkerArt::BuildMarker(marker)->transform();
    rig.player->MarkerTransform = marker->transform();
    rig.player->markerFishMesh = art::MarkerArt::MarkerMesh(art::MarkerArt::Look::FishInReach);
    rig.player->markerNoFishMesh = art::MarkerArt::MarkerMesh(art::MarkerArt::Look::NoFishInReach);
    return rig;
}

engine::LineRenderer* BuildLine(const Color& color) {
    GameObject* go = GameObject::Create("FishingLine");
    auto* line = go->AddComponent<engine::LineRenderer>();
    line->setPositionCount(3);
    // Fine: the camera comes within a metre of the bobber's end (the middle point takes the
    // width halfway between the two).
    line->startWidth = 0.006f;
    line->endWidth = 0.003f;
    line->setColor(color);
    return line;
}

AudioController* BuildSoundBoard() {
    GameObject* go = GameObject::Create("Sounds");
    AudioController* board = go->AddComponent<AudioController>();
    art::GameSounds::PrepareAll();
    auto source = [go](const char* name, std::shared_ptr<const engine::AudioClip> clip, float volume, bool loop) {
        GameObject* s = GameObject::Create(name, go);
        auto* src = s->AddComponent<engine::AudioSource>();
        src->setClip(std::move(clip));
        src->setVolume(volume);
        src->setLoop(loop);
        return src;
    };
    board->BobberAudio = source("BobberAudio", art::GameSounds::MakeSound(art::SoundKind::Splash), 0.8f, false);
    board->FishAudio = source("FishAudio", art::GameSounds::MakeSound(art::SoundKind::Fish), 0.8f, false);
    board->SwipeAudio = source("SwipeAudio", art::GameSounds::MakeSound(art::SoundKind::Swipe), 0.6f, false);
    board->JoyAudio = source("JoyAudio", art::GameSounds::MakeSound(art::SoundKind::Joy), 0.7f, false);
    board->SadAudio = source("SadAudio", art::GameSounds::MakeSound(art::SoundKind::Sad), 0.7f, false);
    board->ReelAudio = source("ReelAudio", art::GameSounds::MakeSound(art::SoundKind::Reel), 0.5f, true);
    return board;
}

}  // namespace

std::string GameScene::PopupPath(int index) {
    return std::string(kPopups) + "/Popup" + std::to_string(index);
}

void GameScene::Register() {
    engine::SceneManager::RegisterScene(kName, [](engine::Scene& s) { Build(s); });
}

void GameScene::Build(engine::Scene&) {
    // Loaded straight (a tool, a test), the scene still finds a profile and a catalogue.
    Boot::CreateServices();
    const PlayerData* profile = PlayerData::instance.get();
    const int location = SelectedLocation();
    const int rodId = profile ? profile->selectedRodId : 0;
    const int bobberId = profile ? profile->selectedBobberId : 0;
    const int level = profile && profile->selectedLevelId >= 0 ? profile->selectedLevelId + 1 : 1;

    engine::Light* sun = BuildSun(location);
    BuildScenery(location, sun);

    // The current runs across the view from left to right, a little away from the boat.
    GameObject* flowGo = GameObject::Create("Flow");
    flowGo->transform()->setEulerAngles({0.f, 70.f, 0.f});
    engine::Transform* flow = flowGo->transform();

    GameObject* water = BuildWater(flow);
    BuildFishZones(location);

    GameObject* boat = art::BoatArt::BuildBoat();
    BoatShaker* shaker = boat->AddComponent<BoatShaker>();
    // A gentle swell: the view stays steady, the boat rocks under it.
    shaker->duration = 2.8f;
    shaker->deltaYPos = 0.05f;
    shaker->deltaRot = 1.2f;

    Rig rig = BuildRig(flow, rodId);
    rig.player->FishingLine = BuildLine(PaletteOf(location).lineColor);

    // Started before the fishing controller, so the game it starts is counted.
    GameObject::Create("Achievements")->AddComponent<AchievementController>();
    // The controller and the neighbours it talks to.
    GameObject* systems = GameObject::Create("GameController");
    GameController* gc = systems->AddComponent<GameController>();
    gc->player = rig.player;
    gc->rodPlace = rig.rodMount;
    gc->arrows = systems->AddComponent<ArrowController>();
    gc->slides = systems->AddComponent<SliderController>();
    gc->touchs = systems->AddComponent<TouchController>();
    gc->bots = systems->AddComponent<BotController>();
    gc->playerNames = {"table.you", "", "", "", ""};
    // The fight of this scene: a gauge quick enough that a slow hand overshoots to the line's ends
    // now and then, while the fish comes in as fast as with the default pace (the distance scale
    // shrinks as the gauge's pace grows).
    gc->tensionModifPlayer = 0.42f;
    gc->tensionModifFish = -0.28f;
    gc->changeDistanceModif = 7.14f;

    // Every rod of the shop, the chosen one shown; the controller mounts it on the rod place. The
    // rod cannot change during a game, so only the chosen one gets its model; the others keep their
    // shape (the line anchor at their tip) for whatever reads the list.
    GameObject* rods = GameObject::Create("Rods");
    for (int i = 0; i < art::RodArt::kRodCount; ++i) {
        GameObject* rod = nullptr;
        if (i == rodId) {
            rod = art::RodArt::BuildRod(i, rods);
        } else {
            rod = GameObject::Create("Rod " + std::to_string(i), rods);
            GameObject::Create("LineAnchor", rod)
                ->transform()
                ->setLocalPosition({0.f, 0.f, art::RodArt::TipDistance(i)});
        }
        if (engine::Transform* tip = rod->transform()->Find("LineAnchor")) {
            // The reel-in spring pulls the bobber to this body.
            auto* anchorBody = tip->gameObject()->AddComponent<engine::Rigidbody>();
            anchorBody->setIsKinematic(true);
            anchorBody->setUseGravity(false);
        }
        rod->SetActive(i == rodId);
        // Already in the hand on the first frame; the controller mounts it the same way at its start.
        if (i == rodId) rod->transform()->SetParent(rig.rodMount, false);
        gc->rods.emplace_back(rod);
    }
    // Every float of the shop, the chosen one shown; they float in the current.
    for (int i = 0; i < art::BobberArt::kBobberCount; ++i) {
        GameObject* b = BuildBobber(i, water, PaletteOf(location).labelColor);
        b->SetActive(i == bobberId);
        gc->bobbers.emplace_back(b);
        if (i == bobberId) rig.player->bobberController = b->GetComponent<BobbersController>();
    }

    GameObject* timeGo = GameObject::Create("TimeScale");
    TimeScaleController* time = timeGo->AddComponent<TimeScaleController>();
    BuildSoundBoard();
    AmbiencePlayer::Play(art::AmbienceSounds::ForLocation(location));

    GameHud::Parts hud = GameHud::Build(gc, LocationName(location), level);
    gc->gameMenu = hud.menu;
    gc->startFishingSlider = hud.castSlider;
    gc->playerTableFree = hud.freeTable;
    gc->playerTableCompetition = hud.tournamentTable;
    gc->poppupController = hud.poppupController;
    gc->fishInfo = hud.fishInfo;
    gc->timer = hud.timer;
    // Built for the mode being played, so the first frame already shows the right panels: free
    // fishing has no clock and no opponents.
    const bool free = !profile || profile->selectedLevelId < 0;
    hud.timer->gameObject()->SetActive(!free);
    hud.freeTable->gameObject()->SetActive(free);
    hud.tournamentTable->gameObject()->SetActive(!free);
    time->slowMotionScreenEffectGO = hud.slowMotionEffect;
    rig.look->joystickArea = hud.joystick;
    rig.look->joystickKnob = hud.joystickKnob;
    AimMarker::Build(rig.player, rig.ring, hud.root);
    TrainingHud::Build(hud.root, gc, rig.look);
    // Pausing dims the whole HUD, the training's button and panels included.
    GameHud::RaiseWindows(hud.root);
}
