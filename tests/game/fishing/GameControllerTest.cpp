#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Modules.h"
#include "tests/game/fishing/FishingSceneFixture.h"

namespace fishing_test {
namespace {

using GameControllerTest = FishingScene;

// Keeps the tension inside the good band the way a player would: hold below 0.45, else release.
void HoldInBand(GameController* gc) {
    if (gc->tension() < 0.45f)
        gc->OnFishingButtonDown();
    else
        gc->OnFishingButtonUp();
}

TEST_F(GameControllerTest, AnAttemptGoesFromReadyThroughTheFightToLandedAndBackToReady) {
    Build();
    int caught = 0;
    gc->OnFishCatched.Add([&caught] { ++caught; });

    // Ready.
    EXPECT_FALSE(rig->isFishing);
    EXPECT_TRUE(rig->isBobberInRod);
    EXPECT_FALSE(gc->isCast);

    // Aiming.
    gc->OnFishingButtonClick();
    EXPECT_TRUE(castSlider->isAiming());
    EXPECT_EQ(ButtonLabel(), "hud.throw");
    Frames(3);

    // Cast: the second click ends aiming.
    gc->OnFishingButtonClick();
    EXPECT_FALSE(castSlider->isAiming());
    EXPECT_EQ(ButtonLabel(), "");
    EXPECT_TRUE(gc->isCast);
    EXPECT_TRUE(rig->isFishing);
    EXPECT_FALSE(gc->isFishPeck);
    rig->AddPosibleFish(0);
    // Clicking during the cast does nothing.
    gc->OnFishingButtonClick();
    EXPECT_FALSE(castSlider->isAiming());

    // Hooked, 3 s of game time after the end of aiming (the bite's draw is its lower end).
    const int toBite = FramesUntil([this] { return gc->isFishPeck; });
    EXPECT_NEAR(toBite, 180, 2);
    EXPECT_FALSE(rig->isBobberInRod);
    EXPECT_FLOAT_EQ(gc->tension(), 0.5f);
    EXPECT_TRUE(hud->tensionSliderGO->activeSelf());
    EXPECT_TRUE(PoppupShown(5));

    // Prompt, answered right each time, until the final up prompt lands the fish.
    int prompts = 0;
    for (int frame = 0; frame < 3600 && rig->isFishing; ++frame) {
        HoldInBand(gc);
        Frames(1);
        if (gc->swipeShowNow) {
            ++prompts;
            EXPECT_EQ(swipes->swipeTurn == 2, gc->endSwipe);
            gc->OnFishingButtonClick();  // clicks during the fight do nothing
            EXPECT_FALSE(castSlider->isAiming());
            Answer(true);
        }
    }
    EXPECT_EQ(prompts, 3);

    // Landed.
    EXPECT_EQ(caught, 1);
    EXPECT_FALSE(gc->isFishPeck);
    EXPECT_FALSE(rig->isFishing);
    EXPECT_FALSE(rig->isBobberInRod);
    EXPECT_EQ(ButtonLabel(), "hud.start");
    EXPECT_TRUE(PoppupShown(1));
    EXPECT_FALSE(hud->tensionSliderGO->activeSelf());
    gc->OnFishingButtonClick();  // nor during the reset
    EXPECT_FALSE(castSlider->isAiming());

    // Ready again 3 s of game time later, at half speed.
    RealSeconds(6.1f);
    EXPECT_TRUE(rig->isBobberInRod);
    EXPECT_FALSE(gc->isCast);
    gc->OnFishingButtonClick();
    EXPECT_TRUE(castSlider->isAiming());
}

// From the start value the tension reaches an end after (1 - 0.5) / 0.3 s held or 0.5 / 0.2 s
// released, and the fish is lost; a prompt on show meanwhile does not stop the tension.
TEST_F(GameControllerTest, TensionAtEitherEndLosesTheFish) {
    struct Case {
        bool held;
        float seconds;
    };
    for (const Case c : {Case{true, 0.5f / 0.3f}, Case{false, 0.5f / 0.2f}}) {
        SCOPED_TRACE(c.held ? "held" : "released");
        engine::ResetEngineForTests();
        Physics::Install();
        Tweens::Install();
        Build();
        CastUntilBite(false);
        if (c.held) gc->OnFishingButtonDown();
        const int frames = FramesUntil([this] { return !gc->isFishPeck; });
        EXPECT_NEAR(frames * kFrame, c.seconds, 1.5f * kFrame);
        EXPECT_TRUE(PoppupShown(2));
        EXPECT_FLOAT_EQ(gc->tension(), gc->startTensionValue);
        EXPECT_FALSE(rig->isFishing);
    }
}

// The good band excludes both edges: there the fill is red and the fish swims away; inside it
// comes closer at 3 units a second, 6 while the button is held.
TEST_F(GameControllerTest, GoodBandExcludesItsEdges) {
    Build();
    CastUntilBite(false);
    struct Case {
        float tension;
        bool held;
        Color fill;
        float perSecond;  // distance won each second
    };
    const Color green(0.f, 1.f, 0.f, 1.f), red(1.f, 0.f, 0.f, 1.f);
    for (const Case c : {Case{0.3f, false, red, 0.f}, Case{0.7f, false, red, 0.f}, Case{0.5f, false, green, 3.f},
                         Case{0.31f, false, green, 3.f}, Case{0.69f, false, green, 3.f}, Case{0.2f, true, red, -2.f},
                         Case{0.5f, true, green, 6.f}}) {
        SCOPED_TRACE(testing::Message() << "tension " << c.tension << (c.held ? " held" : ""));
        // Released, the tension stays where it is set for the frame; held it moves (by 0.005).
        gc->tensionModifFish = c.held ? -0.2f : 0.f;
        gc->tensionModifPlayer = 0.3f;
        if (c.held)
            gc->OnFishingButtonDown();
        else
            gc->OnFishingButtonUp();
        gc->setTension(c.tension);
        gc->SetBobberAtStartPositionAgain();
        const float before = gc->currentDistanceToFish();
        Frames(1);
        EXPECT_EQ(hud->tensionFillZoneImage->color(), c.fill);
        if (c.perSecond != 0.f) {
            EXPECT_NEAR((before - gc->currentDistanceToFish()) / kFrame, c.perSecond, 1e-3f);
        }
    }
    // Outside the band with the default release rate the fish swims away at 2 a second.
    gc->tensionModifFish = -0.2f;
    gc->OnFishingButtonUp();
    gc->setTension(0.25f);
    const float before = gc->currentDistanceToFish();
    Frames(1);
    EXPECT_NEAR((gc->currentDistanceToFish() - before) / kFrame, 2.f, 1e-3f);
}

TEST_F(GameControllerTest, AFrameThatJumpsPastSeveralStagesShowsOnlyTheFirstPrompt) {
    Build();
    CastUntilBite(false);
    gc->changeDistanceModif = 1000.f;  // one frame wins far more than the whole distance
    Frames(1);
    EXPECT_TRUE(gc->swipeShowNow);
    EXPECT_TRUE(gc->firstSwipeReached());
    EXPECT_FALSE(gc->secondSwipeReached());
    EXPECT_FALSE(gc->endSwipe);
    EXPECT_NE(swipes->swipeTurn, 2);

    // The others follow on later frames, one per answer.
    Answer(true);
    Frames(1);
    EXPECT_TRUE(gc->secondSwipeReached());
    EXPECT_FALSE(gc->endSwipe);
    Answer(true);
    Frames(1);
    EXPECT_TRUE(gc->endSwipe);
    EXPECT_EQ(swipes->swipeTurn, 2);
}

TEST_F(GameControllerTest, APromptHaltsTheFishButNotTheTension) {
    Build();
    CastUntilBite(false);
    gc->changeDistanceModif = 1000.f;
    Frames(1);
    ASSERT_TRUE(gc->swipeShowNow);
    const float distance = gc->currentDistanceToFish();
    const float tension = gc->tension();
    Frames(30);
    EXPECT_FLOAT_EQ(gc->currentDistanceToFish(), distance);
    EXPECT_NEAR(tension - gc->tension(), 30 * kFrame * 0.2f, 1e-4f);
}

TEST_F(GameControllerTest, AWrongAnswerRestoresEveryStageAndTheFullDistance) {
    Build();
    CastUntilBite(false);
    gc->changeDistanceModif = 1000.f;
    for (int stage = 0; stage < 3; ++stage) {
        Frames(1);
        ASSERT_TRUE(gc->swipeShowNow);
        if (stage < 2) Answer(true);
    }
    ASSERT_TRUE(gc->endSwipe);
    Answer(false);

    EXPECT_FALSE(gc->swipeShowNow);
    EXPECT_FALSE(gc->firstSwipeReached());
    EXPECT_FALSE(gc->secondSwipeReached());
    EXPECT_FALSE(gc->endSwipe);
    EXPECT_TRUE(PoppupShown(8));
    const Vector3 back = gc->bobberPositionAtBite() + Vector3(0.f, 0.1f, 0.f);
    EXPECT_NEAR(Vec3::Distance(bobber->transform()->position(), back), 0.f, 1e-5f);
    const float full = Vec3::Distance(rig->transform()->position(), back);
    EXPECT_FLOAT_EQ(gc->distanceToFish, full);
    EXPECT_FLOAT_EQ(gc->currentDistanceToFish(), full);
    EXPECT_TRUE(rig->isFishing);  // the fight goes on
}

// What is on screen of the messages: the pop-up texts and the prompt pictures.
std::vector<std::string> MessagesShown(const GameMenuController* hud, const Swipes* swipes) {
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < hud->poppupTextGOs.size(); ++i)
        if (hud->poppupTextGOs[i]->activeSelf()) shown.push_back("popup " + std::to_string(i));
    for (std::size_t i = 0; i < swipes->swipes.size(); ++i)
        if (swipes->swipes[i]->activeSelf()) shown.push_back("prompt " + std::to_string(i));
    return shown;
}

// One message at a time, the newest: a prompt takes the last answer's banner away, a lost fish
// takes the prompt away (its timeout then judges nothing), and the reset leaves nothing behind.
TEST_F(GameControllerTest, OneMessageAtATimeAndNoneLeftAfterTheReset) {
    using Shown = std::vector<std::string>;
    Build();
    CastUntilBite(false);
    EXPECT_EQ(MessagesShown(hud, swipes), Shown{"popup 5"});  // "Strike!"
    gc->changeDistanceModif = 1000.f;
    Frames(1);
    ASSERT_TRUE(gc->swipeShowNow);
    EXPECT_EQ(MessagesShown(hud, swipes), Shown{"prompt " + std::to_string(swipes->swipeTurn)});
    Answer(true);
    EXPECT_EQ(MessagesShown(hud, swipes), Shown{"popup 7"});  // "Excellent swipe!"
    Frames(1);
    ASSERT_TRUE(gc->swipeShowNow);
    EXPECT_EQ(MessagesShown(hud, swipes), Shown{"prompt " + std::to_string(swipes->swipeTurn)});

    gc->setTension(0.f);  // the fish gets away during the prompt
    EXPECT_FALSE(gc->swipeShowNow);
    EXPECT_EQ(MessagesShown(hud, swipes), Shown{"popup 2"});  // "The fish got away"
    Answer(false);                                            // a late swipe judges nothing
    RealSeconds(2.6f);                                        // the prompt's own timeout passes too
    EXPECT_FALSE(PoppupShown(8));
    EXPECT_TRUE(rig->isReelingIn());

    // A banner still up at the reset goes with it.
    hud->ShowPoppupInfo(0, 60.f);
    FramesUntil([this] { return !rig->isReelingIn(); });
    EXPECT_EQ(MessagesShown(hud, swipes), Shown{});
}

// Weight = min + (max - min) / tries for a nice cast + a spread of ±0.1 × (id + 1); rare × 1.25.
TEST_F(GameControllerTest, LandedFishAreWeighedByCastSpreadAndRarity) {
    struct Case {
        int fish;
        bool nice;
        bool rare;
        float spread;  // the spread draw
        float weight;
    };
    const float step0 = (1.7f - 1.3f) / 3.f;
    for (const Case c :
         {Case{0, true, false, -0.1f, 1.3f + step0 - 0.1f}, Case{0, true, false, 0.1f, 1.3f + step0 + 0.1f},
          Case{0, false, false, 0.f, 1.3f}, Case{0, true, true, 0.f, (1.3f + step0) * 1.25f},
          Case{19, false, false, -2.f, 29.5f}, Case{19, false, false, 2.f, 33.5f}}) {
        SCOPED_TRACE(testing::Message() << "fish " << c.fish << " nice " << c.nice << " rare " << c.rare << " spread "
                                        << c.spread);
        engine::ResetEngineForTests();
        Physics::Install();
        Tweens::Install();
        Build();
        CastUntilBite(c.nice, {c.fish});
        // Line and hook hold, then the rare draw (free fishing), then the spread.
        draws = {0.f, 0.f, c.rare ? 0.25f : 0.26f, c.spread};
        gc->StopFishing(true);
        EXPECT_TRUE(draws.empty());
        EXPECT_NEAR(gc->lastFishWeight(), c.weight, 1e-5f);
        ASSERT_TRUE(gc->lastFish().has_value());
        EXPECT_EQ(gc->lastFish()->name, catalogue->Fishes[static_cast<std::size_t>(c.fish)].name);
    }
}

// A draw equal to the table value passes; the rod's reach comes first.
TEST_F(GameControllerTest, GearChecksPassADrawEqualToTheChance) {
    Build({.levelId = 0, .rodId = 4, .lineId = 0, .hookId = 0});
    ASSERT_EQ(rig->maxFishLevel, 5);
    // Row 0 of both tables: fish 4 holds with 0.6 on the line and 0.8 on the hook.
    const float line = catalogue->chanceToFishLines(0, 4);
    const float hook = catalogue->chanceToFishHooks(0, 4);
    ASSERT_FLOAT_EQ(line, 0.6f);
    ASSERT_FLOAT_EQ(hook, 0.8f);
    struct Case {
        int fish;
        float lineDraw, hookDraw;
        bool holds;
        int poppup;  // shown when it does not hold
    };
    for (const Case c : {Case{4, line, hook, true, -1}, Case{4, std::nextafter(line, 1.f), 0.f, false, 3},
                         Case{4, 0.f, std::nextafter(hook, 1.f), false, 4}, Case{6, 0.f, 0.f, false, 0},
                         Case{5, 0.f, 0.f, true, -1}}) {
        SCOPED_TRACE(testing::Message() << "fish " << c.fish << " line " << c.lineDraw << " hook " << c.hookDraw);
        for (GameObject* p : hud->poppupTextGOs) p->SetActive(false);
        draws = {c.lineDraw, c.hookDraw};
        EXPECT_EQ(gc->CheckFishPossible(c.fish), c.holds);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(PoppupShown(i), i == c.poppup) << "pop-up " << i;
        // Beyond the rod's reach: its note says so.
        if (c.poppup == 0) {
            EXPECT_EQ(hud->noFishNote(), GameMenuController::kBeyondRodNote);
        }
    }
}

TEST_F(GameControllerTest, NoPossibleFishLandsNothing) {
    Build();
    CastUntilBite(false, {});
    int caught = 0;
    gc->OnFishCatched.Add([&caught] { ++caught; });
    gc->StopFishing(true);
    EXPECT_EQ(caught, 0);
    EXPECT_TRUE(PoppupShown(0));
    // The rod is not to blame: the note under the message says the water holds nothing.
    EXPECT_EQ(hud->noFishNote(), GameMenuController::kNoFishHereNote);
    EXPECT_FALSE(PoppupShown(1));
    EXPECT_FALSE(rig->isFishing);  // the attempt still ends normally
    EXPECT_TRUE(rig->isReelingIn());
}

// A rare fish raises its event, then the level-up of its experience, then the catch; its count
// and the experience are stored with the landing.
TEST_F(GameControllerTest, ARareFishRaisesItsEventsInOrder) {
    Build();
    profile->AddExp(profile->GetExpToNextLevel() - 5);  // 10 more is a level-up
    profile->SaveData();
    const int expBefore = Prefs::GetInt("playerExp", -1);
    const int loc = profile->selectLocationId;
    const int rareBefore = profile->locationInfos[static_cast<std::size_t>(loc)].countOfGreatFishs;

    std::vector<std::string> order;
    gc->OnRareFishCatched.Add([&] { order.push_back("rare"); });
    profile->OnAddLevel.Add([&] { order.push_back("level"); });
    gc->OnFishCatched.Add([&] { order.push_back("catch"); });

    CastUntilBite(true, {4});
    GameObject* badge = GameObject::Create("RareBadge");
    badge->SetActive(false);
    gc->fishInfo->rareBadge = badge;
    draws = {0.f, 0.f, profile->greatFishChance, 0.f};
    gc->StopFishing(true);

    EXPECT_EQ(order, (std::vector<std::string>{"rare", "level", "catch"}));
    EXPECT_TRUE(gc->fishInfo->isRareShown()) << "the catch card marks the rare fish";
    EXPECT_EQ(message->text(), "Unbelivable! You have catched this rare fish!");
    const std::string key = "locationInfos" + std::to_string(loc) + "countOfGreatFishs";
    EXPECT_EQ(Prefs::GetInt(key, -1), rareBefore + 1);
    EXPECT_NE(expBefore, profile->GetExp());
    EXPECT_EQ(Prefs::GetInt("playerExp", -1), profile->GetExp());
    EXPECT_EQ(Prefs::GetInt("playerLevel", -1), 2);
}

TEST_F(GameControllerTest, TournamentsHaveNoRareFish) {
    Build({.levelId = 2});
    EXPECT_FALSE(gc->isFreeFishing);
    int rare = 0;
    gc->OnRareFishCatched.Add([&rare] { ++rare; });
    CastUntilBite(false, {0});
    // Left up from an earlier catch, the mark goes with an ordinary one.
    GameObject* badge = GameObject::Create("RareBadge");
    gc->fishInfo->rareBadge = badge;
    draws = {0.f, 0.f, 0.f};  // line, hook, spread: no rare draw is taken
    gc->StopFishing(true);
    EXPECT_EQ(rare, 0);
    EXPECT_FALSE(gc->fishInfo->isRareShown());
    EXPECT_TRUE(draws.empty());
    EXPECT_NEAR(gc->lastFishWeight(), 1.3f, 1e-6f);
}

TEST_F(GameControllerTest, GameStartMountsTheChosenGearAndDrawsDistinctNames) {
    Build();
    EXPECT_EQ(rod->transform()->parent(), rodPlace);
    EXPECT_EQ(rod->transform()->localPosition(), Vec3::zero);
    EXPECT_EQ(rig->AnchorOnRod.get(), rod->transform()->Find("LineAnchor"));
    EXPECT_EQ(rig->bobber.get(), bobbers[1]);
    EXPECT_EQ(rig->AnchorOnBobber.get(), bobbers[1]->transform());
    EXPECT_TRUE(gc->isFreeFishing);
    EXPECT_EQ(GameController::insctance.get(), gc);

    ASSERT_EQ(gc->playerNames.size(), 5u);
    EXPECT_EQ(gc->playerNames[0], "You");
    EXPECT_EQ(gc->possiblePlayerNames.size(), 16u);
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_FALSE(gc->playerNames[i].empty());
        for (std::size_t j = 1; j < i; ++j) EXPECT_NE(gc->playerNames[i], gc->playerNames[j]);
    }
}

// Each landing goes into the profile's journal before the card shows, and the card tells what
// was new: the species' first catch, then only a catch heavier than any of its kind before.
TEST_F(GameControllerTest, TheCatchCardTellsANewSpeciesAndANewRecord) {
    Build({.levelId = 0});  // a tournament: no rare draw
    GameObject* tag = GameObject::Create("NewsTag");
    tag->SetActive(false);
    gc->fishInfo->newsTag = tag;
    gc->fishInfo->newsText = GameObject::Create("NewsText", tag)->AddComponent<Text>();
    const struct {
        bool nice;
        float spread;
        std::string news;
        int count;
    } landings[] = {
        {false, 0.f, FishInfoController::kNewSpecies, 1},
        {false, -0.1f, "", 2},  // lighter
        {false, 0.f, "", 3},    // as heavy
        {true, 0.f, FishInfoController::kNewRecord, 4},
    };
    for (const auto& l : landings) {
        SCOPED_TRACE(l.count);
        ASSERT_LT(FramesUntil([this] { return !gc->isCast && rig->isBobberInRod; }), 3600);
        CastUntilBite(l.nice, {0});
        draws = {0.f, 0.f, l.spread};
        gc->StopFishing(true);
        EXPECT_EQ(gc->fishInfo->newsShown(), l.news);
        EXPECT_EQ(profile->journal.entries[0].count, l.count);
        EXPECT_FLOAT_EQ(profile->journal.entries[0].heaviest, l.nice ? gc->lastFishWeight() : 1.3f);
    }
}

}  // namespace
}  // namespace fishing_test
