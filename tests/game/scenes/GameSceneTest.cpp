#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "TempFolder.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/UI.h"
#include "game/art/GameSounds.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/fishing/AimMarker.h"
#include "game/fishing/AudioController.h"
#include "game/fishing/BobberInteraction.h"
#include "game/fishing/BobbersController.h"
#include "game/fishing/FirstPersonLook.h"
#include "game/fishing/FishZone.h"
#include "game/fishing/FishZonesData.h"
#include "game/fishing/GameController.h"
#include "game/fishing/PlayerController.h"
#include "game/fishing/Swipes.h"
#include "game/fishing/WaterFlow.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SceneFixture.h"
#include "game/services/AmbiencePlayer.h"
#include "game/services/HouseAdsSdk.h"
#include "game/tournament/FishInfoController.h"
#include "game/tournament/Timer.h"
#include "game/ui/GameMenuController.h"
#include "game/ui/LangLabel.h"
#include "game/ui/MenuController.h"
#include "game/ui/Poppup.h"
#include "game/ui/PoppupController.h"
#include "game/ui/RateUsDialog.h"
#include "game/ui/Switcher.h"
#include "game/ui/Tutorial.h"

namespace {

using engine::GameObject;

class GameSceneTest : public SceneFixture {
protected:
    GameController* StartAt(int location) {
        Start(Free(location));
        Frames(3);
        return GameController::insctance.get();
    }
};

class GameSceneAtLocation : public GameSceneTest, public ::testing::WithParamInterface<int> {};

// Started straight from the command line, the profile says free fishing at the asked location
// and the scene shows that location's scenery and zones.
TEST_P(GameSceneAtLocation, OpensFreeFishingThereWithItsSceneryAndZones) {
    const int location = GetParam();
    {
        GameController* gc = StartAt(location);
        ASSERT_NE(gc, nullptr);
        EXPECT_EQ(engine::SceneManager::GetActiveScene()->name(), GameScene::kName);
        ASSERT_NE(PlayerData::instance.get(), nullptr);
        EXPECT_EQ(PlayerData::instance->selectedLevelId, -1);
        EXPECT_EQ(PlayerData::instance->selectLocationId, location);
        EXPECT_TRUE(gc->isFreeFishing);

        auto* switcher = engine::FindObjectOfType<Switcher>();
        ASSERT_NE(switcher, nullptr);
        ASSERT_EQ(switcher->terrains.size(), 4u);
        for (int i = 0; i < 4; ++i) {
            const auto& land = switcher->terrains[static_cast<std::size_t>(i)].terrainGO;
            EXPECT_EQ(land && land->activeInHierarchy(), i == location) << i;
        }
        ASSERT_NE(engine::RenderSettings::skybox, nullptr);
        EXPECT_EQ(engine::RenderSettings::skybox, switcher->terrains[static_cast<std::size_t>(location)].skybox);

        const auto zones = engine::FindObjectsOfType<FishZone>();
        EXPECT_EQ(zones.size(), FishZonesData::ZonesOf(location).size());
        for (FishZone* z : zones) EXPECT_TRUE(z->GetComponent<engine::BoxCollider>()->isTrigger());
    }
}
INSTANTIATE_TEST_SUITE_P(EveryLocation, GameSceneAtLocation, ::testing::Values(0, 1, 2, 3));

// The parts the fishing loop relies on are where it looks for them.
// The arrow keys move the aim over the water: Up farther, Down nearer, and held either way the
// aim never leaves the water for the sky or the boat.
TEST_F(GameSceneTest, ArrowKeysMoveTheAimOverTheWaterAndNoFurther) {
    GameController* gc = StartAt(0);
    ASSERT_NE(gc, nullptr);
    // The first start's tutorial holds the game: read through it.
    if (auto* tutorial = engine::FindObjectOfType<Tutorial>())
        for (std::size_t i = 0; i < Tutorial::kPages.size(); ++i) tutorial->OnCloseButtonClick();
    PlayerController* rig = gc->player;
    engine::ScriptedInput input;
    engine::Input::AddSource(&input);
    const auto reach = [rig] {
        const engine::Vector3 d = rig->MarkerTransform->position() - rig->transform()->position();
        return glm::length(engine::Vector2(d.x, d.z));
    };
    Frames(2);
    ASSERT_TRUE(rig->markerHasHit());
    const float start = reach();
    struct Step {
        engine::KeyCode key;
        bool farther;
    };
    for (const Step step : {Step{engine::KeyCode::UpArrow, true}, Step{engine::KeyCode::DownArrow, false}}) {
        SCOPED_TRACE(engine::KeyName(step.key));
        input.KeyPress(engine::Time::unscaledTime(), step.key, 4.0);
        for (int i = 0; i < 4 * 60 + 10; ++i) {
            Frames(1);
            ASSERT_TRUE(rig->markerHasHit()) << "frame " << i;
            ASSERT_TRUE(rig->MarkerGO->activeSelf());
        }
        if (step.farther)
            EXPECT_GT(reach(), start + 10.f);
        else
            EXPECT_LT(reach(), start - 2.f);
        // Past the bow, which is 3.25 m ahead of the angler's seat.
        EXPECT_GT(reach(), 4.5f);
    }
    engine::Input::RemoveSource(&input);
}

TEST_F(GameSceneTest, WiresTheRigGearWaterAndHudAsTheFishingLoopExpects) {
    GameController* gc = StartAt(0);
    ASSERT_NE(gc, nullptr);
    PlayerController* rig = gc->player;
    ASSERT_NE(rig, nullptr);
    ASSERT_NE(engine::Camera::main(), nullptr);

    // Twelve rods, each with its line anchor on a body for the reel-in spring; the chosen one
    // mounted and shown, the others hidden.
    ASSERT_EQ(gc->rods.size(), 12u);
    for (std::size_t i = 0; i < gc->rods.size(); ++i) {
        engine::Transform* tip = gc->rods[i]->transform()->Find("LineAnchor");
        ASSERT_NE(tip, nullptr) << i;
        EXPECT_NE(tip->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_EQ(gc->rods[i]->activeSelf(), static_cast<int>(i) == PlayerData::instance->selectedRodId);
    }
    EXPECT_EQ(rig->rodTransform.get(), gc->rods[PlayerData::instance->selectedRodId]->transform());
    EXPECT_EQ(rig->rodTransform->parent(), gc->rodPlace.get());

    // Three floats: a tagged body with a sphere and a kinematic body, its effects, and one child,
    // so that a landed fish becomes its second.
    ASSERT_EQ(gc->bobbers.size(), 3u);
    for (const auto& b : gc->bobbers) {
        EXPECT_EQ(b->tag(), "Player");
        ASSERT_NE(b->GetComponent<engine::SphereCollider>(), nullptr);
        ASSERT_NE(b->GetComponent<engine::Rigidbody>(), nullptr);
        EXPECT_TRUE(b->GetComponent<engine::Rigidbody>()->isKinematic());
        EXPECT_NE(b->GetComponent<BobbersController>(), nullptr);
        EXPECT_NE(b->GetComponent<BobberInteraction>(), nullptr);
        EXPECT_EQ(b->transform()->childCount(), 1);
        EXPECT_NE(b->GetComponentInParent<WaterFlow>(), nullptr);
    }
    EXPECT_EQ(rig->bobber.get(), gc->bobbers[PlayerData::instance->selectedBobberId].get());
    ASSERT_NE(rig->FishingLine.get(), nullptr);
    EXPECT_EQ(rig->FishingLine->positionCount(), 3);

    GameObject* water = GameObject::FindWithTag("Water");
    ASSERT_NE(water, nullptr);
    EXPECT_EQ(water->layer(), engine::LayerMask::NameToLayer("Water"));
    EXPECT_FALSE(water->GetComponent<engine::BoxCollider>()->isTrigger());
    // Looking a little down at the start, the aiming ray finds the water.
    EXPECT_NE(GameObject::Find(GameScene::kMarker), nullptr);

    GameMenuController* menu = gc->gameMenu;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->poppupTextGOs.size(), 9u);
    for (const auto& p : menu->poppupTextGOs) EXPECT_FALSE(p->activeSelf());
    ASSERT_NE(menu->swipes.get(), nullptr);
    EXPECT_EQ(menu->swipes->swipes.size(), 3u);
    EXPECT_FALSE(menu->tensionSliderGO->activeSelf());
    for (const char* path : {GameScene::kFishingButton, GameScene::kPauseButton, GameScene::kJoystick})
        EXPECT_TRUE(engine::UI::FindRect(path).has_value()) << path;
    for (const char* path : {GameScene::kCastSlider, GameScene::kTensionGauge, GameScene::kSwipeUp})
        EXPECT_FALSE(engine::UI::FindRect(path).has_value()) << path;

    // One control, its click, press and release bound to the controller.
    auto* button = engine::UI::Find(GameScene::kFishingButton)->gameObject()->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->onClick.listenerCount(), 1);
    EXPECT_EQ(button->onPress.listenerCount(), 1);
    EXPECT_EQ(button->onRelease.listenerCount(), 1);
}

// The sound board plays the game's own sounds, the reel's as a loop.
TEST_F(GameSceneTest, TheSoundBoardPlaysTheGameSounds) {
    ASSERT_NE(StartAt(0), nullptr);
    auto* board = GameObject::Find("Sounds")->GetComponent<AudioController>();
    ASSERT_NE(board, nullptr);
    using game::art::GameSounds;
    using game::art::SoundKind;
    const std::pair<engine::AudioSource*, SoundKind> sources[] = {
        {board->BobberAudio.get(), SoundKind::Splash}, {board->FishAudio.get(), SoundKind::Fish},
        {board->SwipeAudio.get(), SoundKind::Swipe},   {board->JoyAudio.get(), SoundKind::Joy},
        {board->SadAudio.get(), SoundKind::Sad},       {board->ReelAudio.get(), SoundKind::Reel}};
    for (const auto& [source, kind] : sources) {
        SCOPED_TRACE(GameSounds::Name(kind));
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->clip(), GameSounds::MakeSound(kind));
        EXPECT_EQ(source->loop(), kind == SoundKind::Reel);
    }
}

// One player for the run: the menu asks it for the menu's loop, the loading screen leaves it be, a
// game asks for the loop of its place.
TEST_F(GameSceneTest, EachSceneAsksTheOnePlayerForItsOwnAmbience) {
    using game::art::AmbienceKind;
    Start({});
    Frames(3);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "Menu");
    const AmbiencePlayer* player = AmbiencePlayer::instance.get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->wanted(), AmbienceKind::Menu);
    PlayerData::instance->selectedLevelId = -1;
    PlayerData::instance->selectLocationId = 1;
    PlayerData::instance->loadSceneName = GameScene::kName;
    engine::SceneManager::LoadScene("loading");
    Frames(1);
    ASSERT_EQ(engine::SceneManager::GetActiveScene()->name(), "loading");
    EXPECT_EQ(player->wanted(), AmbienceKind::Menu);
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetActiveScene()->name() == GameScene::kName; }, 600));
    EXPECT_EQ(AmbiencePlayer::instance.get(), player);
    EXPECT_EQ(player->wanted(), AmbienceKind::Winter);
}

}  // namespace

// Into a first tournament through the menu, as a player goes, once the adverts have loaded: the
// scene opens under the start-of-game advert with the tutorial up behind it.
class AdvertsInTheGameScene : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        Start(game::GameOptions{});
        Frames(1);
        // A network that serves an interstitial at every ask, whatever the profile's age.
        auto* house = engine::FindObjectOfType<HouseAdsSdk>();
        ASSERT_NE(house, nullptr);
        house->firstInterstitialAfterSeconds = 0.f;
        house->interstitialIntervalSeconds = 0.f;
        Frames(10 * 60);  // time for the advert to load
        auto* menu = engine::FindObjectOfType<MenuController>();
        ASSERT_NE(menu, nullptr);
        menu->SetFreeFishing(false);
        menu->SelectLocation(0);
        menu->OnMissionButtonClick(0);
        ASSERT_TRUE(RunUntil([] { return GameController::insctance.get() != nullptr; }, 600));
        Frames(3);
        ad = engine::FindObjectOfType<HouseAdsSdk>();
        tutorial = engine::FindObjectOfType<Tutorial>();
        gc = GameController::insctance.get();
        ASSERT_TRUE(gc && tutorial && ad);
        ASSERT_TRUE(tutorial->isShowing());
        ASSERT_TRUE(ad->isShowing()) << "the game's start asks for an advert";
    }
    HouseAdsSdk* ad = nullptr;
    Tutorial* tutorial = nullptr;
    GameController* gc = nullptr;
};

// Closing the advert must leave the game held until the last page is read, the countdown included.
TEST_F(AdvertsInTheGameScene, TheTutorialStillHoldsTheCountdownWhenTheAdvertBeforeItCloses) {
    ad->OnCloseClick();
    const std::string shown = gc->timer->timerText->text();
    Frames(5 * 60);
    EXPECT_TRUE(tutorial->isShowing());
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(gc->timer->timerText->text(), shown);
    // Read through, the countdown goes on.
    for (std::size_t i = 0; i < Tutorial::kPages.size(); ++i) tutorial->OnCloseButtonClick();
    EXPECT_EQ(engine::Time::timeScale(), 1.f);
    Frames(2 * 60 + 5);
    EXPECT_NE(gc->timer->timerText->text(), shown);
}

// The end of a tournament asks for an advert and opens its menu under it: once the advert closes the
// game stays still behind the menu (the rivals' catches included), as the end-of-game menu holds it.
TEST_F(AdvertsInTheGameScene, TheEndOfGameMenuStaysStillWhenTheAdvertBeforeItCloses) {
    ad->OnCloseClick();
    for (std::size_t i = 0; i < Tutorial::kPages.size(); ++i) tutorial->OnCloseButtonClick();
    Frames(60);
    ASSERT_TRUE(RunUntil([this] { return ad->isShowing() || !ad->pendingLoads(); }, 600));
    gc->TestWin();
    Frames(2);
    ASSERT_TRUE(ad->isShowing()) << "the end of the game asks for an advert";
    ad->OnCloseClick();
    Frames(2);
    const double held = engine::Time::time();
    Frames(5 * 60);
    EXPECT_EQ(engine::Time::timeScale(), 0.f);
    EXPECT_EQ(engine::Time::time(), held);
}

// A first tournament won: the advert first, then the result on its own for a moment, and only then
// the rate-us request, along the top, where it leaves the result, the standings and NEXT LEVEL in
// view and in reach.
TEST_F(AdvertsInTheGameScene, TheRateUsRequestWaitsForTheAdvertAndCoversNoPartOfTheResult) {
    ad->OnCloseClick();
    for (std::size_t i = 0; i < Tutorial::kPages.size(); ++i) tutorial->OnCloseButtonClick();
    Frames(60);
    ASSERT_TRUE(RunUntil([this] { return !ad->pendingLoads(); }, 600));
    gc->TestWin();
    Frames(2);
    ASSERT_TRUE(ad->isShowing());
    auto* rateUs = engine::FindObjectOfType<RateUsDialog>();
    ASSERT_NE(rateUs, nullptr);
    Frames(5 * 60);
    EXPECT_FALSE(rateUs->isShowing()) << "not while the advert is up";
    ad->OnCloseClick();
    Frames(static_cast<int>((RateUsDialog::kRequestDelay - 0.3f) * 60.f));
    EXPECT_FALSE(rateUs->isShowing()) << "not at once after it";
    Frames(30);
    ASSERT_TRUE(rateUs->isShowing());
    Frames(2);
    const auto strip = engine::UI::FindRect("RateUsDialog/Card");
    ASSERT_TRUE(strip);
    for (const char* part : {"PlaceText", "RewardText", "NextLevel", "Standings", "Replay", "Menu"}) {
        SCOPED_TRACE(part);
        const auto r = engine::UI::FindRect(std::string("HUD/EndGameMenu/Card/") + part);
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->Overlaps(*strip));
    }
    engine::RectTransform* next = engine::UI::Find("HUD/EndGameMenu/Card/NextLevel/Button");
    ASSERT_TRUE(next);
    const auto reachable = engine::FocusNavigator::Reachable();
    EXPECT_NE(std::find(reachable.begin(), reachable.end(), next->gameObject()->GetComponent<engine::Button>()),
              reachable.end())
        << "NEXT LEVEL takes a press while the request is up";
}

// A fight that lands nothing (here the starter rod cannot reach the Forest's fish) reels the float
// in to hang under the rod tip, down by the angler's hands: the camera keeps the seat's view over
// the water meanwhile instead of following the float down into the boat.
TEST_F(GameSceneTest, ReelingInEmptyKeepsTheViewOverTheWater) {
    game::GameOptions o = Free(2);
    o.autoplay = true;
    o.direct = true;
    o.attempts = 1;
    o.shopping = "none";
    Start(o, 5);
    const auto rig = [] {
        GameController* gc = GameController::insctance.get();
        return gc ? gc->player.get() : nullptr;
    };
    const auto reelingIn = [&] {
        PlayerController* p = rig();
        return p && p->bobberTransform && !p->isFishing && !p->isBobberInRod;
    };
    ASSERT_TRUE(RunUntil(reelingIn, 60 * 60));
    float lowest = 1.f;
    int frames = 0;
    while (reelingIn() && frames < 60 * 10) {
        Frames(1);
        ++frames;
        lowest = std::min(lowest, engine::Camera::main()->transform()->forward().y);
    }
    EXPECT_GT(frames, 60) << "the reel-in lasts six seconds";
    // The seat looks a few degrees down; following the float it looked 30 degrees and more down.
    EXPECT_GT(lowest, -std::sin(15.f * engine::Mathf::Deg2Rad)) << lowest;
}

// The HUD's windows draw over everything else on it, the training's button and panels included:
// pausing dims the whole HUD, and nothing under a window can be pressed through it.
TEST_F(GameSceneTest, TheHudsWindowsLieOverItsOtherParts) {
    ASSERT_NE(StartAt(0), nullptr);
    engine::Transform* hud = GameController::insctance->gameMenu->transform();
    const std::vector<std::string> windows = {"PauseMenu",   "Settings",      "EndGameMenu", "LoseContinueMenu",
                                              "FishJournal", "TutorialPanel", "RateUsDialog"};
    std::vector<std::string> order;
    for (int i = 0; i < hud->childCount(); ++i) order.push_back(hud->GetChild(i)->gameObject()->name());
    const auto isWindow = [&](const std::string& n) {
        return std::find(windows.begin(), windows.end(), n) != windows.end();
    };
    const auto first = std::find_if(order.begin(), order.end(), isWindow);
    ASSERT_NE(first, order.end());
    for (auto it = first; it != order.end(); ++it) EXPECT_TRUE(isWindow(*it)) << *it << " lies over a window";
    EXPECT_EQ(std::count_if(order.begin(), order.end(), isWindow), static_cast<long>(windows.size()));
    EXPECT_NE(std::find(order.begin(), order.end(), "TrainingButton"), order.end());
}

// The aim a game starts with, worked out from the zones file: the first cast, thrown straight
// from it, comes down on water holding fish the player's rod can land, and the marker says so.
struct StartAimCase {
    const char* what;
    int location;
    int rod;
    int lineAndHook;
    // The Lake's zones in place of the shipped ones (empty: the shipped file as it is).
    std::string lakeZones;
    // The fish the first cast must collect; -1: the aim stays as the scene sets it (nothing in reach).
    int expectFish;
};

void PrintTo(const StartAimCase& c, std::ostream* os) {
    *os << c.what;
}

class StartAim : public GameSceneTest, public ::testing::WithParamInterface<StartAimCase> {};

TEST_P(StartAim, TheFirstCastFromTheStartingAimCollectsFishTheRodLands) {
    const StartAimCase& c = GetParam();
    Start(Free(c.location));
    if (!c.lakeZones.empty()) {
        std::ifstream in(TL_SOURCE_DIR "/data/zones.json");
        nlohmann::json doc = nlohmann::json::parse(in);
        doc["locations"][0]["zones"] = nlohmann::json::parse(c.lakeZones);
        const std::string dir = testsetup::TempFolder("tl-zones");
        ASSERT_FALSE(dir.empty());
        const std::string path = dir + "/zones.json";
        std::ofstream(path) << doc.dump();
        std::vector<std::string> names;
        for (const auto& e : LocationsData::entries()) names.push_back(e.name);
        std::string error;
        ASSERT_TRUE(FishZonesData::Load(path, names, error)) << error;
        std::filesystem::remove_all(dir);
    }
    // The profile's gear, chosen before the rig starts.
    ASSERT_TRUE(RunUntil([] { return GameController::insctance.get() != nullptr; }, 10));
    PlayerData::instance->selectedRodId = c.rod;
    PlayerData::instance->selectedLineId = PlayerData::instance->selectedHookId = c.lineAndHook;
    Frames(3);
    if (auto* tutorial = engine::FindObjectOfType<Tutorial>())
        for (std::size_t i = 0; i < Tutorial::kPages.size(); ++i) tutorial->OnCloseButtonClick();
    GameController* gc = GameController::insctance.get();
    PlayerController* rig = gc->player;
    Frames(2);
    ASSERT_TRUE(rig->markerHasHit());
    const engine::Vector3 look = engine::Camera::main()->transform()->forward();
    if (c.expectFish < 0) {
        // Looking straight ahead and a little down, as the seat is built.
        EXPECT_NEAR(look.x, 0.f, 1e-3f);
        EXPECT_FALSE(rig->markerShowsFishInReach());
        return;
    }
    EXPECT_TRUE(rig->markerShowsFishInReach());

    gc->OnFishingButtonClick();
    Frames(30);
    gc->OnFishingButtonClick();
    ASSERT_TRUE(RunUntil([gc] { return gc->isFishPeck; }, 6 * 60));
    const std::vector<int>& fish = rig->posibleFish();
    ASSERT_FALSE(fish.empty()) << "the bobber came down outside every zone";
    EXPECT_NE(std::find(fish.begin(), fish.end(), c.expectFish), fish.end())
        << "the cast collected " << ::testing::PrintToString(fish);
}

INSTANTIATE_TEST_SUITE_P(
    ShippedAndRetunedZones, StartAim,
    ::testing::Values(
        // The Lake's lily pads, off to the right, hold the starter rod's bream.
        StartAimCase{"LakeStarterRod", 0, 0, 0, "", 2},
        // The reef edge holds the sharks the best gear lands.
        StartAimCase{"SeaBestGear", 3, 11, 3, "", 15},
        // Nothing in Winter or the Forest is within the starter rod's reach.
        StartAimCase{"WinterStarterRod", 1, 0, 0, "", -1}, StartAimCase{"ForestStarterRod", 2, 0, 0, "", -1},
        // Retuned: straight ahead only ruffe; the fish are off to the right, near the boat.
        StartAimCase{"RetunedLake", 0, 0, 0,
                     R"([{"name": "Ahead", "center": [0, -1, 16], "size": [14, 2.5, 8], "fish": ["Ersh"]},
                         {"name": "Right", "center": [9, -0.75, 8], "size": [6, 2, 5], "fish": ["Chekhon"]}])",
                     0}),
    [](const auto& param) { return std::string(param.param.what); });

// The aiming ring reads wherever it stands: far out it is tilted up to be seen from at least 35
// degrees and stays a good size; next to the boat it is drawn on the same line of sight nearer
// than the bow, so the boat never hides it. The label under it says what the water holds, and only
// while the game runs.
TEST_F(GameSceneTest, TheMarkerReadsFarAndNearAndItsLabelSaysWhatTheWaterHolds) {
    GameController* gc = StartAt(0);
    ASSERT_NE(gc, nullptr);
    if (auto* tutorial = engine::FindObjectOfType<Tutorial>())
        for (std::size_t i = 0; i < Tutorial::kPages.size(); ++i) tutorial->OnCloseButtonClick();
    PlayerController* rig = gc->player;
    auto* aim = rig->GetComponent<AimMarker>();
    ASSERT_NE(aim, nullptr);
    ASSERT_NE(aim->ring.get(), nullptr);
    engine::Camera* cam = engine::Camera::main();
    engine::ScriptedInput input;
    engine::Input::AddSource(&input);

    // The ring's width and height on the 1280 × 720 screen, and its middle.
    struct OnScreen {
        float width, height;
        engine::Vector2 middle;
    };
    const auto onScreen = [&] {
        engine::Transform* r = aim->ring.get();
        const float radius = aim->ringRadius * r->localScale().x;
        const auto at = [&](const engine::Vector3& p) {
            const engine::Vector3 s = cam->WorldToScreenPoint(p);
            return engine::Vector2(s.x, s.y);
        };
        const engine::Vector2 nearSide = at(r->position() - r->forward() * radius);
        const engine::Vector2 farSide = at(r->position() + r->forward() * radius);
        const engine::Vector2 left = at(r->position() - r->right() * radius);
        const engine::Vector2 right = at(r->position() + r->right() * radius);
        return OnScreen{glm::length(right - left), glm::length(farSide - nearSide), at(r->position())};
    };
    struct Spot {
        const char* what;
        engine::KeyCode key;  // held 4 s to get there
        const char* label;
    };
    // The aim starts on water the rod lands fish in (the Lake's lily pads); far beyond them, and by
    // the bow, there are none.
    Frames(2);
    ASSERT_TRUE(aim->isLabelShown());
    EXPECT_EQ(LangLabel::KeyOf(aim->labelText.get()), AimMarker::kFishHere);
    EXPECT_TRUE(rig->markerShowsFishInReach());
    for (const Spot spot : {Spot{"far out", engine::KeyCode::UpArrow, AimMarker::kNoFish},
                            Spot{"by the bow", engine::KeyCode::DownArrow, AimMarker::kNoFish}}) {
        SCOPED_TRACE(spot.what);
        input.KeyPress(engine::Time::unscaledTime(), spot.key, 4.0);
        Frames(4 * 60 + 10);
        const OnScreen s = onScreen();
        EXPECT_GT(s.width, 60.f);
        EXPECT_GT(s.height, std::sin(30.f * engine::Mathf::Deg2Rad) * s.width);
        // Drawn within arm's length, where the marker stands on screen (the middle of the view).
        EXPECT_LE(engine::Vec3::Distance(aim->ring->position(), cam->transform()->position()),
                  aim->drawnWithin + 1e-3f);
        EXPECT_NEAR(s.middle.x, 640.f, 4.f);
        ASSERT_TRUE(aim->isLabelShown());
        EXPECT_EQ(LangLabel::KeyOf(aim->labelText.get()), spot.label);
        EXPECT_EQ(rig->markerShowsFishInReach(), spot.label == AimMarker::kFishHere);
    }
    // Nor while the look is held (a practice series), nor while the game is paused.
    rig->fpsController->SetActiveControl(false);
    Frames(1);
    EXPECT_FALSE(aim->isLabelShown());
    rig->fpsController->SetActiveControl(true);
    Frames(1);
    EXPECT_TRUE(aim->isLabelShown());
    gc->gameMenu->OnPauseButtonClick();
    Frames(1);
    EXPECT_FALSE(aim->isLabelShown());
    engine::Input::RemoveSource(&input);
}

// The message window (an achievement's or a rare fish's news) covers neither the score at the top
// left, the clock, nor the catch card it may come with.
TEST_F(GameSceneTest, TheMessageWindowLiesClearOfTheScoreTheClockAndTheCatchCard) {
    for (const char* mode : {"free", "tournament"}) {
        SCOPED_TRACE(mode);
        engine::ResetEngineForTests();
        SetUp();
        game::GameOptions o = Free(0);
        o.mode = mode;
        Start(o);
        Frames(3);
        GameController* gc = GameController::insctance.get();
        ASSERT_NE(gc, nullptr);
        gc->poppupController->poppup->poppupGO->SetActive(true);
        gc->fishInfo->gameObject()->SetActive(true);
        gc->fishInfo->SetRare(true);
        Frames(1);
        const auto rect = [](engine::GameObject* go) {
            return go->GetComponent<engine::RectTransform>()->screenRect();
        };
        const engine::Rect window = rect(gc->poppupController->poppup->poppupGO.get());
        const bool free = std::string(mode) == "free";
        std::vector<std::pair<const char*, engine::Rect>> others = {
            {"catch card", rect(gc->fishInfo->gameObject())},
            {"rare badge", rect(gc->fishInfo->rareBadge.get())},
            {"score", rect(free ? gc->gameMenu->PlayerTableForFreeFishing.get()
                                : gc->gameMenu->PlayerTableForCompetition.get())}};
        if (!free) others.push_back({"clock", rect(gc->timer->gameObject())});
        for (const auto& [what, r] : others) {
            const bool apart = window.xMax() <= r.xMin() || r.xMax() <= window.xMin() || window.yMax() <= r.yMin() ||
                               r.yMax() <= window.yMin();
            EXPECT_TRUE(apart) << what;
        }
    }
}
