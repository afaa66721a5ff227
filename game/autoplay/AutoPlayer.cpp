#include "game/autoplay/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/autoplay/KeptElement.h"
#include "game/core/FlagRules.h"
#include "game/core/LocationsData.h"
#include "game/core/PlayerData.h"
#include "game/fishing/FishZone.h"
#include "game/fishing/FishZonesData.h"
#include "game/fishing/GameController.h"
#include "game/fishing/PlayerController.h"
#include "game/scenes/GameScene.h"
#include "game/tournament/PlayerTableController.h"
#include "game/ui/LangLabel.h"
#include "game/ui/MenuController.h"

using engine::Vector2;
using engine::Vector3;

namespace {

// The look control turns the view this much per pixel dragged (FirstPersonLook's default).
constexpr float kDegreesPerPixel = 0.15f;
// A drag of more pixels than this is split into several.
constexpr float kMaxDragPixels = 360.f;
constexpr float kDragSeconds = 0.25f;
// Close enough: the spot is wide, the throw is not exact either.
constexpr float kYawTolerance = 0.6f;
constexpr float kPitchTolerance = 0.12f;
constexpr int kMaxTurns = 5;
// The aiming ray's reach (PlayerController's), so the player never aims past it.
constexpr float kMarkerReach = 34.f;

float Degrees(float radians) {
    return radians * 180.f / 3.14159265f;
}

// The open screen where a drag or a swipe touches no control: a little below the middle.
Vector2 OpenScreen() {
    return {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.42f};
}

// The text key of a label on show; empty when it shows none or is not shown.
std::string ShownKey(const std::string& path) {
    engine::RectTransform* rt = engine::UI::FindRect(path) ? engine::UI::Find(path) : nullptr;
    return LangLabel::KeyOf(rt ? rt->gameObject()->GetComponent<engine::Text>() : nullptr);
}

}  // namespace

void AutoPlayer::Configure(const game::GameOptions& o) {
    attempts = o.attempts;
    games = o.games;
    skill = std::clamp(o.skill, 0.f, 1.f);
    report = o.report;
    mode = o.mode == "tournament" ? o.mode : "free";
    location = o.location;
    level = o.level;
    holdFight = o.holdFight;
    shopping = o.shopping;
    shopVisit_.ladder = shopping == "ladder";
    shopVisit_.location = location;
    fromMenu = !o.direct;
    level_ = level;
    // A weak player is weak throughout: slower to answer the tension gauge, and now and then
    // swiping the wrong way. From the default skill (0.8) up the hand never swipes wrongly.
    gripReaction = 0.18f + (0.8f - skill) * 0.5f;
    wrongSwipeChance = std::max(0.f, 0.8f - skill) * 0.5f;
    wheel_.spins = o.spins;
    training_.kind = o.training;
    if (!o.training.empty()) {
        mode = "free";
        attempts = 0;
    }
}

void AutoPlayer::Awake() {
    // Its own generator: the player's hand never shifts the game's random sequence.
    rng_ = HandState(engine::Random::seed());
    engine::Input::AddSource(&input_);
}

void AutoPlayer::OnDestroy() {
    engine::Input::RemoveSource(&input_);
}

std::uint64_t AutoPlayer::HandState(std::uint64_t seed) {
    // The seed is mixed first: the generator steps by the very constant a seed's neighbour would
    // start at, so seed s + 1 would play seed s's hand one draw later.
    std::uint64_t z = seed ^ 0x2545F4914F6CDD1Dull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float AutoPlayer::HandDraw(std::uint64_t& state, float lo, float hi) {
    // splitmix64
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const float u = static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    return lo + (hi - lo) * u;
}

float AutoPlayer::Uniform(float lo, float hi) {
    return HandDraw(rng_, lo, hi);
}

float AutoPlayer::Gaussian() {
    // Irwin–Hall: the sum of twelve uniforms less six, near enough to a normal draw.
    float s = 0.f;
    for (int i = 0; i < 12; ++i) s += Uniform(0.f, 1.f);
    return s - 6.f;
}

void AutoPlayer::Update() {
    if (done_) return;
    const double now = engine::Time::unscaledTime();
    if (lastProgress_ == 0.0) lastProgress_ = now;
    GameController* gc = GameController::insctance;
    if (gc) {
        log_.Watch(gc);
        log_.Step();
        claims_.Watch(gc);
        if (log_.finished() != lastFinished_) {
            lastFinished_ = log_.finished();
            lastProgress_ = now;
        }
        // A fight under way is progress: a slow hand's fish, sent back prompt after prompt, can
        // stay on the line for more than a minute and a half.
        if (gc->isFishPeck) lastProgress_ = now;
    }
    if (now - lastProgress_ > patience) {
        Finish(true);
        return;
    }
    if (now < busyUntil_) return;
    if (Advert(now)) return;
    if (dailyReward_.Step(input_, now, tapHold, busyUntil_)) return;
    if (MenuController::instance) {
        Menu(now);
        return;
    }
    if (!gc) return;  // the loading screen

    // Free fishing has no end: it stops after its attempts. A tournament ends at its clock.
    if (mode != "tournament" && log_.finished() >= attempts && !log_.attemptOpen() && !training_.wanted()) {
        if (!fromMenu) {
            Finish(false);
            return;
        }
        leaving_ = true;
    }
    const HudView v = HudView::Read();
    if (v.tutorialButton) {
        // Read the page, then turn it.
        if (tutorialSeenAt_ < 0.0) tutorialSeenAt_ = now;
        if (now - tutorialSeenAt_ > 1.0) {
            input_.Tap(now, v.tutorialButton->center(), tapHold);
            busyUntil_ = now + tapHold + 0.1;
            tutorialSeenAt_ = -1.0;
        }
        lastProgress_ = now;
        return;
    }
    if (v.endMenu || v.loseMenu) {
        EndOfGame(v, now);
        return;
    }
    if (!v.pauseMenu && training_.Step(input_, now)) return;
    if (leaving_) {
        Leave(v, now);
        return;
    }
    if (v.pauseMenu) return;
    if (holdFight && (v.fighting || v.prompt >= 0))
        Fight(v, now);
    else if (v.prompt >= 0)
        Prompt(v, now);
    else if (v.fighting)
        Fight(v, now);
    else if (v.aiming)
        Aim(v, now);
    else if (v.markerShown)
        Ready(v, now);
    else
        LookForWater(v, now);

    // Where the last cast came down teaches how far a throw carries.
    if (!landingSeen_ && v.fighting && markerDistance_ > 1.f && gc->player && gc->player->bobberTransform) {
        const Vector3 b = gc->player->bobberTransform->position();
        const Vector3 rig = gc->player->transform()->position();
        const float landed = glm::length(Vector2(b.x - rig.x, b.z - rig.z));
        reach_ = std::clamp(0.5f * reach_ + 0.5f * landed / markerDistance_, 0.5f, 1.2f);
        landingSeen_ = true;
    }
}

float AutoPlayer::SpotWorth(const FishZonesData::Zone& zone, int rod, int line, int hook) {
    const FishData* fd = FishData::instance.get();
    const std::vector<int> ids = FishZone::GetFish(zone.fish);
    if (!fd || ids.empty() || rod < 0 || rod >= fd->chanceToFish.rows()) return 0.f;
    int reach = -1;
    for (int i = 0; i < fd->chanceToFish.columns(); ++i)
        if (fd->chanceToFish(rod, i) > 0.f) reach = i;
    float worth = 0.f;
    for (int id : ids)
        if (id >= 0 && id <= reach && id < static_cast<int>(fd->Fishes.size()))
            worth += fd->chanceToFishLines(line, id) * fd->chanceToFishHooks(hook, id) * fd->Fishes[id].minWeight;
    return worth / static_cast<float>(ids.size());
}

void AutoPlayer::PickSpot() {
    // The spots a player who knows the water fishes: those that pay best for the gear in hand (what
    // its rod reaches, its line and hook hold, as the shop's statistics tell), taken in turn; any
    // spot that holds fish when the gear lands none of them.
    const auto& zones = FishZonesData::ZonesOf(location);
    const PlayerData* pd = PlayerData::instance.get();
    std::vector<float> worth;
    float best = 0.f;
    for (const auto& z : zones) {
        worth.push_back(pd ? SpotWorth(z, pd->selectedRodId, pd->selectedLineId, pd->selectedHookId) : 0.f);
        best = std::max(best, worth.back());
    }
    std::vector<const FishZonesData::Zone*> good;
    for (std::size_t i = 0; i < zones.size(); ++i)
        if (best > 0.f ? worth[i] >= 0.95f * best : zones[i].fish != FishData::FishFlag::Ersh)
            good.push_back(&zones[i]);
    if (good.empty()) {
        spot_ = Vector3(0.f, 0.f, 15.f);
    } else {
        const FishZonesData::Zone& z = *good[static_cast<std::size_t>(spotIndex_++) % good.size()];
        spot_ = Vector3(z.center.x + Uniform(-0.25f, 0.25f) * z.size.x, 0.f,
                        z.center.z + Uniform(-0.25f, 0.25f) * z.size.z);
    }
    spotChosen_ = true;
    turns_ = 0;
}

void AutoPlayer::Ready(const HudView& v, double now) {
    noMarkerSince_ = -1.0;
    if (!v.fishingButton) return;
    promptSeen_ = -1;
    if (holding_) Hold(now, false);
    // A tap that brought no casting bar (the rig was still resetting) is simply tried again.
    if (tapAt_ >= 0.0 && now - tapAt_ < 1.0) return;
    if (!spotChosen_) PickSpot();

    // Where the marker must stand for the bobber to come down on the spot.
    const Vector3 eye = v.cameraPosition;
    Vector2 toSpot(spot_.x - eye.x, spot_.z - eye.z);
    const float spotDistance = std::max(glm::length(toSpot), 3.f);
    const float markerDistance = std::min(spotDistance / reach_, kMarkerReach);
    const Vector2 flat(v.cameraForward.x, v.cameraForward.z);
    const float yawNow = Degrees(std::atan2(flat.x, flat.y));
    const float yawWanted = Degrees(std::atan2(toSpot.x, toSpot.y));
    float yawErr = yawWanted - yawNow;
    while (yawErr > 180.f) yawErr -= 360.f;
    while (yawErr < -180.f) yawErr += 360.f;
    const float pitchNow = Degrees(std::asin(std::clamp(-v.cameraForward.y, -1.f, 1.f)));
    const float pitchWanted = Degrees(std::atan2(std::max(eye.y, 0.1f), markerDistance));
    const float pitchErr = pitchWanted - pitchNow;

    if (turns_ < kMaxTurns && (std::fabs(yawErr) > kYawTolerance || std::fabs(pitchErr) > kPitchTolerance)) {
        // Drag the view: right turns right, up looks up (so a downward look drags down).
        Vector2 d(yawErr / kDegreesPerPixel, -pitchErr / kDegreesPerPixel);
        const float len = glm::length(d);
        if (len > kMaxDragPixels) d *= kMaxDragPixels / len;
        const Vector2 from = OpenScreen() - d * 0.5f;
        const Vector2 to = from + d;
        input_.Press(now, from);
        input_.Drag(now, now + kDragSeconds, from, to);
        input_.Release(now + kDragSeconds, to);
        busyUntil_ = now + kDragSeconds + 0.1;
        ++turns_;
        return;
    }

    markerDistance_ = v.markerShown ? glm::length(Vector2(v.marker.x - eye.x, v.marker.z - eye.z)) : markerDistance;
    input_.Tap(now, v.fishingButton->center(), tapHold);
    tapAt_ = now;
    aimSeenAt_ = -1.0;
    busyUntil_ = now + tapHold + 0.05;
}

void AutoPlayer::EndOfGame(const HudView& v, double now) {
    if (holding_) Hold(now, false);
    if (endSeenAt_ < 0.0) {
        endSeenAt_ = now;
        AttemptLog::Game g;
        g.place = v.placeText;
        g.reward = v.rewardText;
        // For the report only: the table and the profile as the game left them.
        if (const GameController* gc = GameController::insctance) {
            if (const PlayerTableController* table = gc->playerTableCompetition.get())
                for (int i = 0; i < table->rowCount() && i < static_cast<int>(gc->playerNames.size()); ++i)
                    g.competitors.push_back(
                        {Lang::In(Lang::kEnglish, gc->playerNames[static_cast<std::size_t>(i)]), table->weight(i)});
        }
        if (PlayerData* pd = PlayerData::instance.get()) {
            g.level = pd->selectedLevelId + 1;
            g.playerLevel = pd->GetPlayerLevel();
            g.playerExp = pd->GetExp();
            g.money = pd->gold();
        }
        log_.EndGame(g);
    }
    lastProgress_ = now;
    // Read the result, then go on.
    if (now - endSeenAt_ < 1.5) return;
    const bool more = static_cast<int>(log_.games().size()) < games;
    const std::string card = v.loseMenu ? "HUD/LoseContinueMenu/Card/" : "HUD/EndGameMenu/Card/";
    std::string next;
    if (!more) {
        if (!fromMenu) {
            Finish(false);
            return;
        }
        leaving_ = true;
        next = card + "Menu";
    } else if (v.loseMenu) {
        // Three losses in a row: take the skip the game offers.
        next = card + "AutoComplete";
    } else if (v.nextLevelButton) {
        next = card + "NextLevel";
        ++level_;
    } else {
        // Lost (or the location's last mission won): the same mission again, chosen in the menu.
        next = fromMenu ? card + "Menu" : card + "Replay";
    }
    if (!TapPath(next, now)) {
        Finish(true);
        return;
    }
    busyUntil_ = now + 1.0;
    endSeenAt_ = -1.0;
    spotChosen_ = false;
    tapAt_ = -1.0;
}

bool AutoPlayer::TapPath(const std::string& path, double now) {
    const auto r = engine::UI::FindRect(path);
    if (!r) return false;
    input_.Tap(now, r->center(), tapHold);
    busyUntil_ = now + tapHold + 0.5;
    lastProgress_ = now;
    return true;
}

bool AutoPlayer::Advert(double now) {
    // The house advert, the development build's stand-in, and the rate-us window after a win:
    // each covers the screen until a person closes it (the rate-us one with "Later").
    // Looked at every frame, so kept between frames.
    static struct {
        KeptElement root;
        const char* close;
    } kModals[] = {{KeptElement("HouseAdCanvas"), "HouseAdCanvas/CloseButton"},
                   {KeptElement("AdCanvas"), "AdCanvas/CloseButton"},
                   {KeptElement("RateUsDialog"), "RateUsDialog/Card/LaterButton"}};
    for (auto& m : kModals) {
        if (!m.root.shown()) continue;
        if (holding_) Hold(now, false);
        lastProgress_ = now;
        if (screen_ != m.close) {
            screen_ = m.close;
            screenSeenAt_ = now;
        }
        // A rewarded advert asked for the wheel is watched until it has paid.
        if (wheel_.wantsReward() && ShownKey("HouseAdCanvas/CountdownText") == "ads.reward_in") return true;
        if (now - screenSeenAt_ > 0.5) TapPath(m.close, now);
        return true;
    }
    return false;
}

void AutoPlayer::Leave(const HudView& v, double now) {
    if (holding_) Hold(now, false);
    if (v.pauseMenu) {
        TapPath("HUD/PauseMenu/Card/Menu", now);
        return;
    }
    TapPath(GameScene::kPauseButton, now);
}

void AutoPlayer::Menu(double now) {
    using engine::UI;
    // Each screen is taken in for a moment before its choice is made.
    std::string screen = UI::FindRect("Menu/Missions")    ? "missions"
                         : UI::FindRect("Menu/Locations") ? "locations"
                         : UI::FindRect("Menu/Main")      ? "main"
                                                          : "";
    if (UI::FindRect("Menu/RareFishPoppup")) screen = "rare";
    if (UI::FindRect("Menu/Shop")) screen = "shop";
    if (screen != screen_) {
        screen_ = screen;
        screenSeenAt_ = now;
        lastProgress_ = now;
    }
    // The gear shop first, before the first game.
    if (shopping != "none" && !leaving_ && !shopVisit_.done() && log_.finished() == 0) {
        if (screen.empty() || now - screenSeenAt_ < 0.5) return;
        if (shopVisit_.Step([&](const std::string& path) { return TapPath(path, now); }, log_)) return;
    }
    if (screen.empty() || now - screenSeenAt_ < 0.5) return;
    if (leaving_) {
        if (screen == "main" && claims_.Step([&](const std::string& path) { return TapPath(path, now); }))
            Finish(false);
        return;
    }
    // Before the first game: the reward wheel's spins, when asked for.
    if (screen == "main" && wheel_.Step([&](const std::string& path) { return TapPath(path, now); })) {
        lastProgress_ = now;
        return;
    }
    const bool tournament = mode == "tournament";
    const std::string tile = "Menu/Locations/Tiles/Location" + std::to_string(location);
    if (screen == "rare") {
        TapPath("Menu/RareFishPoppup/Card/Ok", now);
    } else if (screen == "main") {
        TapPath(tournament ? "Menu/Main/Tournament" : "Menu/Main/FreeFishing", now);
    } else if (screen == "locations") {
        // The screen says which mode it was opened for; the other one is left by its back button.
        std::string shownMode;
        if (engine::RectTransform* rt = UI::Find("Menu/Locations/Mode"))
            shownMode = LangLabel::KeyOf(rt->gameObject()->GetComponent<engine::Text>());
        if (shownMode != (tournament ? "mode.tournament" : "mode.free")) {
            TapPath("Menu/Locations/Back", now);
        } else if (UI::FindRect(tile + "/RequiredLevel") || UI::FindRect(tile + "/RareFish")) {
            const std::string why = UI::FindRect(tile + "/RequiredLevel") ? "/RequiredLevel" : "/RareFish";
            std::string text;
            if (engine::RectTransform* rt = UI::Find(tile + why))
                text = LangLabel::English(rt->gameObject()->GetComponent<engine::Text>());
            locked_ = "location " + std::to_string(location) + " is locked: " + text;
            Finish(false);
        } else if (!TapPath(tile, now)) {
            locked_ = "location " + std::to_string(location) + " is not on the location screen";
            Finish(false);
        }
    } else if (screen == "missions") {
        const std::string path = "Menu/Missions/Grid/Mission" + std::to_string(level_);
        engine::RectTransform* rt = UI::Find(path);
        engine::RectTransform* lockRt = UI::Find(path + "/Picture/Lock");
        const engine::Image* lock = lockRt ? lockRt->gameObject()->GetComponent<engine::Image>() : nullptr;
        if (!rt || !UI::FindRect(path)) {
            locked_ = "tournament " + std::to_string(level_) + " is not on the mission screen";
            Finish(false);
        } else if (lock && lock->enabled()) {
            locked_ = "tournament " + std::to_string(level_) + " is locked";
            Finish(false);
        } else {
            TapPath(path, now);
        }
    }
}

void AutoPlayer::LookForWater(const HudView& v, double now) {
    promptSeen_ = -1;
    if (holding_) Hold(now, false);
    // With the button reading START and no marker for a long while, the view is on the sky or the
    // shore: look down at the water. (The marker is also away for the seconds of a reel-in.)
    if (v.buttonLabel != "hud.start") {
        noMarkerSince_ = -1.0;
        return;
    }
    if (noMarkerSince_ < 0.0) noMarkerSince_ = now;
    if (now - noMarkerSince_ < 8.0) return;
    const Vector2 from = OpenScreen();
    const Vector2 to = from + Vector2(0.f, -80.f);
    input_.Press(now, from);
    input_.Drag(now, now + kDragSeconds, from, to);
    input_.Release(now + kDragSeconds, to);
    busyUntil_ = now + kDragSeconds + 0.2;
    noMarkerSince_ = now;
}

void AutoPlayer::Aim(const HudView& v, double now) {
    if (aimSeenAt_ < 0.0) {
        aimSeenAt_ = now;
        hasLastNeedle_ = false;
        // A steady hand stops the needle where it means to; a shaky one misses by up to a target.
        aimOffset_ = Gaussian() * (1.f - skill) * v.targetHalfWidth * 2.f;
    }
    const float dt = std::max(engine::Time::unscaledDeltaTime(), 1e-4f);
    const float x = v.needleX;
    if (!hasLastNeedle_) {
        lastNeedle_ = x;
        hasLastNeedle_ = true;
        return;
    }
    const float vx = (x - lastNeedle_) / dt;  // pixels per second
    lastNeedle_ = x;
    // A person needs a moment to take the bar in before stopping it.
    const bool settled = now - aimSeenAt_ > 0.35;
    // The press lands next frame and the click on the release, a hold later: the needle moves on
    // meanwhile, bouncing at the bar's ends.
    const int lead = std::max(1, static_cast<int>(std::ceil(tapHold / dt - 1e-4f)));
    auto predict = [&](int frames) {
        float p = x + vx * dt * static_cast<float>(frames);
        if (p > v.barMax) p = 2.f * v.barMax - p;
        if (p < v.barMin) p = 2.f * v.barMin - p;
        return p;
    };
    const float aim = v.targetX + aimOffset_;
    const float a = predict(lead) - aim, b = predict(lead + 1) - aim;
    const bool crossing = (a <= 0.f && b > 0.f) || (a >= 0.f && b < 0.f);
    const bool closer = std::fabs(a) <= std::fabs(b);
    if ((settled && crossing && closer && vx != 0.f) || now - aimSeenAt_ > 8.0) {
        input_.Tap(now, v.fishingButton ? v.fishingButton->center() : OpenScreen(), tapHold);
        busyUntil_ = now + tapHold + 0.05;
        aimSeenAt_ = -1.0;
        tapAt_ = -1.0;
        spotChosen_ = false;
        landingSeen_ = false;
        gripLow_ = 0.42f + Uniform(-0.03f, 0.03f);
        gripHigh_ = 0.6f + Uniform(-0.03f, 0.03f);
    }
}

void AutoPlayer::Hold(double t, bool down) {
    const HudView v = HudView::Read();
    const Vector2 p = v.fishingButton ? v.fishingButton->center() : OpenScreen();
    if (down)
        input_.Press(t, p);
    else
        input_.Release(t, p);
    holding_ = down;
}

void AutoPlayer::Fight(const HudView& v, double now) {
    promptSeen_ = -1;
    // Hold to pull the line tight, let go before it snaps; the hand follows the eye a little late,
    // and not always equally late.
    if (!holding_ && v.tension < gripLow_) {
        const float late = gripReaction * Uniform(0.7f, 1.3f);
        Hold(now + late, true);
        busyUntil_ = now + late;
    } else if (holding_ && v.tension > gripHigh_) {
        const float late = gripReaction * Uniform(0.7f, 1.3f);
        Hold(now + late, false);
        busyUntil_ = now + late;
    }
}

void AutoPlayer::Prompt(const HudView& v, double now) {
    if (promptSeen_ != v.prompt) {
        promptSeen_ = v.prompt;
        promptAt_ = now + Uniform(swipeReactionMin, swipeReactionMax);
        swiped_ = false;
        // The hand comes off the button to swipe.
        if (holding_) Hold(now, false);
        return;
    }
    // A swipe the game did not take is made again.
    if (swiped_ && now > promptAt_ + 0.8) {
        swiped_ = false;
        promptAt_ = now;
    }
    if (swiped_ || now < promptAt_) return;
    const Vector2 dirs[4] = {{-1.f, 0.f}, {1.f, 0.f}, {0.f, 1.f}, {0.f, -1.f}};
    int way = v.prompt;
    // A slip of the hand: one of the other directions (no draw at all for a steady hand, so its
    // games stay as they were).
    if (wrongSwipeChance > 0.f && Uniform(0.f, 1.f) < wrongSwipeChance)
        way = (way + 1 + static_cast<int>(Uniform(0.f, 2.999f))) % 4;
    const Vector2 dir = dirs[way];
    const float travel = std::min(static_cast<float>(engine::Screen::height()) * 0.35f, 320.f);
    const Vector2 from = OpenScreen() - dir * (travel * 0.5f);
    const double duration = 0.14;
    input_.Swipe(now, from, from + dir * travel, duration);
    busyUntil_ = now + duration + 0.05;
    swiped_ = true;
}

std::string AutoPlayer::Report() const {
    AttemptLog::Summary s;
    s.mode = mode;
    s.location = location;
    const auto& entries = LocationsData::entries();
    s.locationName = location >= 0 && location < static_cast<int>(entries.size())
                         ? entries[static_cast<std::size_t>(location)].name
                         : std::string("?");
    s.level = level;
    s.seed = engine::Random::seed();
    s.skill = skill;
    if (PlayerData* pd = PlayerData::instance.get()) {
        s.playerLevel = pd->GetPlayerLevel();
        s.playerExp = pd->GetExp();
        s.money = pd->gold();
        if (location >= 0 && location < static_cast<int>(pd->locationInfos.size()))
            s.rareFishHere = pd->locationInfos[static_cast<std::size_t>(location)].countOfGreatFishs;
    }
    s.stuck = stuck_;
    s.locked = locked_;
    s.spins = wheel_.results();
    s.dailyRewardDay = dailyReward_.day();
    s.dailyRewardAmount = dailyReward_.amount();
    std::string text = claims_.AddToReport(log_.Report(report, s), report);
    training_.AddTo(text, report);
    return text;
}

void AutoPlayer::Finish(bool stuck) {
    done_ = true;
    stuck_ = stuck;
    std::string text = Report();
    if (stuck) {
        engine::Debug::LogWarning("autoplay: no attempt ended for " + std::to_string(static_cast<int>(patience)) +
                                  " s; reporting what was played");
    }
    if (output)
        output(text);
    else {
        std::fwrite(text.data(), 1, text.size(), stdout);
        std::fflush(stdout);
    }
    // A script must tell "the menu showed it locked" from a bad flag and from a played game.
    if (!locked_.empty()) engine::Application::SetExitCode(FlagRules::kLockedChoice);
    if (quitWhenDone) engine::Application::Quit();
}
