// The smallest game scene the fishing loop runs in: profile and catalogue, a rig with rod, bobber,
// line, marker and camera over a sheet of water, the HUD parts the loop writes to, the casting
// slider, the time-scale keeper, and the fishing controller wired to them. Float draws of the
// controller can be scripted.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/platform/Modules.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/FishData.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/fishing/ArrowController.h"
#include "game/fishing/BobbersController.h"
#include "game/fishing/GameController.h"
#include "game/fishing/PlayerController.h"
#include "game/fishing/SliderController.h"
#include "game/fishing/StartFishingSliderController.h"
#include "game/fishing/Swipes.h"
#include "game/fishing/TimeScaleController.h"
#include "game/fishing/TouchController.h"
#include "game/tournament/BotController.h"
#include "game/tournament/FishInfoController.h"
#include "game/tournament/PlayerTableController.h"
#include "game/tournament/Timer.h"
#include "game/ui/GameMenuController.h"
#include "game/ui/LangLabel.h"
#include "game/ui/PoppupController.h"

namespace fishing_test {

using namespace engine;

// Gives fishing tests a fixture that runs the real controllers frame by frame under fixed time
// steps. SetUp installs the engine modules and loads the locations, then Build, which each test
// calls itself, creates the objects, wires them by raw pointer and runs the first frame. After
// that a test drives the controller through helpers that end aiming, answer prompts or step
// frames, and reads results from the shared pointers. The draws queue replaces the controller's
// float randomness, so its order has to match the order in which the controller asks.
inline constexpr float kFrame = 1.f / 60.f;

// The ids are copied into the profile before the first frame. Tests override single fields with
// designated initializers, so field order matters: C++ wants them named in declaration order.
struct SceneOptions {
    int levelId = -1;  // -1: free fishing
    int rodId = 11;    // reaches every fish
    int lineId = 3;
    int hookId = 3;
};

// Build is not part of SetUp because tests choose different options, and some build several scenes
// in one test. A rebuild needs an engine reset and the modules installed again first.
class FishingScene : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetEngineForTests();
        Physics::Install();
        Tweens::Install();
        Input::Install();
        // Comes before DeleteAll so that the wipe hits the in-memory store and not preferences
        // saved on the machine.
        Prefs::UseMemoryOnly();
        Prefs::DeleteAll();
        std::string error;
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on missing
        // location data.
        ASSERT_TRUE(LocationsData::Load(TL_SOURCE_DIR "/data/locations.json", error)) << error;
    }
    void TearDown() override {
        engine::ResetEngineForTests();
        Prefs::UseMemoryOnly();
    }

    // Builds the scene and runs its first frame (every Start).
    void Build(const SceneOptions& o = SceneOptions{}) {
        // On a rebuild these still hold pointers and unread draws from the previous scene. Without
        // the clear, bobbers[1] would go on naming an old object and old draws would be served
        // first.
        bobbers.clear();
        draws.clear();
        profile = GameObject::Create("Profile")->AddComponent<PlayerData>();
        // The choices have to be in the profile before the frame at the end of Build, where the
        // Start methods run.
        profile->selectedLevelId = o.levelId;
        profile->selectedRodId = o.rodId;
        profile->selectedLineId = o.lineId;
        profile->selectedHookId = o.hookId;
        catalogue = GameObject::Create("Fish catalogue")->AddComponent<FishData>();
        // Each slot gets a factory rather than a finished object, so a model is created only when
        // a slot is called.
        catalogue->fishTemplates.assign(FishData::kFishCount, [] { return GameObject::Create("Fish model"); });
        catalogue->Initialize();

        // Water: a sheet whose top is at y = 0.
        GameObject* water = GameObject::Create("Water");
        water->setLayer(LayerMask::NameToLayer("Water"));
        water->setTag("Water");
        water->transform()->setPosition({0.f, -0.5f, 0.f});
        // The box is 1 high and centred at -0.5, so it spans y from -1 to 0; sideways it reaches
        // 200 from the origin.
        water->AddComponent<BoxCollider>()->setSize({400.f, 1.f, 400.f});

        GameObject* rigGo = GameObject::Create("Rig");
        rig = rigGo->AddComponent<PlayerController>();
        rig->FishingLine = rigGo->AddComponent<LineRenderer>();
        rodPlace = GameObject::Create("RodPlace", rigGo)->transform();
        rodPlace->setLocalPosition({0.3f, 1.f, 0.3f});
        rodPlaceGO = GameObject::Create("RodPlaceGO", rigGo);
        rodPlaceGO->SetActive(false);
        rig->RodPlaceGO = rodPlaceGO;
        GameObject* marker = GameObject::Create("Marker");
        rig->MarkerTransform = marker->transform();
        rig->MarkerGO = marker;

        // The camera looks ahead and down at the water, 2 m up.
        GameObject* camMount = GameObject::Create("CameraMount", rigGo);
        camMount->transform()->setLocalPosition({0.f, 2.f, 0.f});
        GameObject* camGo = GameObject::Create("Camera", camMount);
        camGo->setTag("MainCamera");
        camera = camGo->AddComponent<Camera>();
        camGo->transform()->setLocalEulerAngles({15.f, 0.f, 0.f});

        rod = GameObject::Create("Rod");
        GameObject* anchor = GameObject::Create("LineAnchor", rod);
        anchor->transform()->setLocalPosition({0.f, 1.f, 1.f});
        // Kinematic, so gravity and the line's pull cannot move the anchor; it follows its
        // transform under the rod.
        anchor->AddComponent<Rigidbody>()->setIsKinematic(true);
        for (int i = 0; i < 2; ++i) {
            GameObject* b = GameObject::Create("Bobber" + std::to_string(i));
            b->setTag("Player");
            b->AddComponent<SphereCollider>()->setRadius(0.05f);
            b->AddComponent<Rigidbody>()->setIsKinematic(true);
            auto* effects = b->AddComponent<BobbersController>();
            GameObject* label = GameObject::Create("Label", b);
            effects->textMesh = label->AddComponent<TextMesh>();
            bobbers.push_back(b);
        }
        bobber = bobbers[1];  // the profile's default bobber
        rig->bobberController = bobber->GetComponent<BobbersController>();

        timeScale = GameObject::Create("TimeScale")->AddComponent<TimeScaleController>();

        BuildHud();

        GameObject* gcGo = GameObject::Create("GameController");
        gc = gcGo->AddComponent<GameController>();
        // Twelve entries make indices 0 to 11 valid, which covers the default rodId of 11.
        gc->rods.assign(12, rod);  // every rod of the gear list is the same object here
        gc->rodPlace = rodPlace;
        gc->bobbers = {bobbers[0], bobbers[1]};
        gc->player = rig;
        gc->arrows = gcGo->AddComponent<ArrowController>();
        gc->slides = gcGo->AddComponent<SliderController>();
        gc->touchs = gcGo->AddComponent<TouchController>();
        // This, the HUD and the message text come from BuildHud, which therefore has to run before
        // the controller is wired.
        gc->startFishingSlider = castSlider;
        gc->playerTableCompetition = gcGo->AddComponent<PlayerTableController>();
        gc->playerTableFree = gcGo->AddComponent<PlayerTableController>();
        gc->playerNames = {"You", "", "", "", ""};
        gc->fishInfo = gcGo->AddComponent<FishInfoController>();
        gc->timer = gcGo->AddComponent<Timer>();
        gc->bots = gcGo->AddComponent<BotController>();
        gc->gameMenu = hud;
        auto* popups = gcGo->AddComponent<PoppupController>();
        popups->poppup = gcGo->AddComponent<Poppup>();
        popups->poppup->messageText = message;
        gc->poppupController = popups;
        // The upper bound is ignored and a scripted value is returned unclamped, so a test must
        // keep it in range itself. In free fishing a landing takes line, hook, rare and spread in
        // that order; a tournament skips the rare draw, so one extra value there would stay
        // queued. The lambda captures the fixture, which must outlive its use.
        gc->drawRange = [this](float min, float) {
            if (draws.empty()) return min;
            const float v = draws.front();
            draws.pop_front();
            return v;
        };

        // Stays last: Start methods run in this frame and need every reference above already set.
        Application::Frame(kFrame);
    }

    void BuildHud() {
        GameObject* hudGo = GameObject::Create("HUD");
        hudGo->AddComponent<RectTransform>();
        hud = hudGo->AddComponent<GameMenuController>();
        // The position in the list is the message number tests pass to PoppupShown, so 0 to 8 are
        // valid.
        for (int i = 0; i < 9; ++i) {
            GameObject* p = GameObject::Create("Poppup" + std::to_string(i), hudGo);
            p->SetActive(false);
            hud->poppupTextGOs.push_back(p);
        }
        GameObject* gauge = GameObject::Create("Tension", hudGo);
        gauge->AddComponent<RectTransform>();
        hud->tensionSlider = gauge->AddComponent<Slider>();
        hud->tensionSliderGO = gauge;
        gauge->SetActive(false);
        GameObject* fill = GameObject::Create("Fill", hudGo);
        fill->AddComponent<RectTransform>();
        hud->tensionFillZoneImage = fill->AddComponent<Image>();
        GameObject* label = GameObject::Create("FishingButtonText", hudGo);
        label->AddComponent<RectTransform>();
        hud->fishingButtonText = label->AddComponent<Text>();
        GameObject* msg = GameObject::Create("Message", hudGo);
        msg->AddComponent<RectTransform>();
        message = msg->AddComponent<Text>();

        GameObject* swipesGo = GameObject::Create("Swipes", hudGo);
        swipes = swipesGo->AddComponent<Swipes>();
        for (int i = 0; i < 3; ++i)
            swipes->swipes.push_back(GameObject::Create("Prompt" + std::to_string(i), swipesGo));
        hud->swipes = swipes;

        GameObject* bar = GameObject::Create("CastSlider", hudGo);
        bar->AddComponent<RectTransform>();
        // The component sits on the HUD object, not on the bar, so switching the bar off below
        // leaves the component's own object active.
        castSlider = hudGo->AddComponent<StartFishingSliderController>();
        castSlider->slider = bar->AddComponent<Slider>();
        GameObject* target = GameObject::Create("Target", bar);
        target->AddComponent<RectTransform>()->setAnchoredPosition({0.f, 10.f});
        castSlider->targetImage = target->AddComponent<Image>();
        bar->SetActive(false);
    }

    // Frames of 1/60 s of real time.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Application::Frame(kFrame);
    }
    // The cast truncates, so adding 0.5 rounds to the nearest frame: 6.1 s gives 366 frames. When
    // the game runs at half speed, those cover only about 3.05 s of game time.
    static void RealSeconds(float s) { Frames(static_cast<int>(s * 60.f + 0.5f)); }
    // Runs frames until `done` holds, at most `limit` of them; returns the frames run.
    static int FramesUntil(const std::function<bool()>& done, int limit = 3600) {
        // The condition is tested before each frame, so 0 comes back if it already holds. A result
        // equal to the limit normally means it never held, which is why callers assert a smaller
        // number; 3600 frames are 60 s of real time.
        int n = 0;
        while (!done() && n < limit) {
            Application::Frame(kFrame);
            ++n;
        }
        return n;
    }

    bool PoppupShown(int i) const { return hud->poppupTextGOs[static_cast<std::size_t>(i)]->activeSelf(); }
    // The key of what the fishing button says ("" when it says nothing).
    std::string ButtonLabel() const { return LangLabel::KeyOf(hud->fishingButtonText.get()); }

    // Ends aiming with the given result and runs until the fish bites (the bite's delay draw is
    // the first scripted draw: 3 s unless told otherwise); `fish` becomes the possible-fish list.
    void CastUntilBite(bool nice, const std::vector<int>& fish = {0}) {
        // The bite takes one value from the front of draws, so values meant for the landing are
        // queued after this helper returns.
        gc->EndCasting(nice);
        for (int id : fish) rig->AddPosibleFish(id);
        // A fatal assertion leaves only this helper; the calling test carries on and has to cope
        // with a fish that never bit.
        ASSERT_LT(FramesUntil([this] { return gc->isFishPeck; }), 3600);
    }

    // Answers the prompt on show the way the swipe recognition would.
    void Answer(bool right) {
        // Prompt codes run from 0 to 2, so 4 matches none of them and is wrong whichever prompt is
        // up.
        const int shown = swipes->swipeTurn;
        gc->gameMenu->swipes->CheckSwipe(right ? shown : 4);
    }

    // These pointers are null until Build and do not own their objects; an engine reset leaves
    // them stale until the next Build.
    PlayerData* profile = nullptr;
    FishData* catalogue = nullptr;
    PlayerController* rig = nullptr;
    Transform* rodPlace = nullptr;
    GameObject* rodPlaceGO = nullptr;
    Camera* camera = nullptr;
    GameObject* rod = nullptr;
    std::vector<GameObject*> bobbers;
    GameObject* bobber = nullptr;
    TimeScaleController* timeScale = nullptr;
    GameMenuController* hud = nullptr;
    Swipes* swipes = nullptr;
    Text* message = nullptr;
    StartFishingSliderController* castSlider = nullptr;
    GameController* gc = nullptr;
    // Values the controller's float draws return, in order; an empty queue gives each range's
    // lower end.
    std::deque<float> draws;
};

}  // namespace fishing_test
