#include "game/fishing/PlayerController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/art/FishArt.h"
#include "game/core/FishData.h"
#include "game/core/PlayerData.h"
#include "game/fishing/AudioController.h"
#include "game/fishing/BobbersController.h"
#include "game/fishing/FirstPersonLook.h"
#include "game/fishing/FishZone.h"
#include "game/fishing/GameController.h"
#include "game/fishing/TimeScaleController.h"
#include "game/ui/GameMenuController.h"

using engine::Vector3;

namespace {

constexpr float kMarkerRayLength = 35.f;
constexpr float kCastAngle = 30.f;
// The bobber falls somewhat short of the marker.
constexpr float kCastSpeedFactor = 0.9f;
// A marker so close below the rig that no arc reaches it gets this short lob straight ahead.
constexpr float kLobSpeed = 3.f;
constexpr float kReelInTimeScale = 0.5f;
constexpr float kResetDelay = 3.f;
constexpr float kGreatFishFactor = 1.25f;
// Degrees per second of game time a landed fish turns about the line.
constexpr float kFishSpinSpeed = 90.f;
// How far above the float the riding camera aims, as a share of its own height above it.
constexpr float kLookAboveFloat = 0.15f;
// The close-up of a landed fish: the share of the view's height the fish fills (the camera never
// nearer than the minimum, never lower than the height above the water), reached in this much game
// time.
constexpr float kFishViewShare = 0.55f;  // of the view's height
constexpr float kFishViewMinDistance = 0.6f;
constexpr float kFishViewAboveWater = 0.35f;
constexpr float kFishMouthAboveWater = 0.06f;
constexpr float kFishViewMoveTime = 0.5f;

}  // namespace

PlayerController::PlayerController() {
    RegisterMethod("BobberShot", [this] { BobberShot(); });
    RegisterMethod("MoveCameraToFish", [this] { MoveCameraToFish(); });
    RegisterMethod("DestroyJoint", [this] { DestroyJoint(); });
    RegisterMethod("StopReelAudio", [this] { StopReelAudio(); });
}

void PlayerController::Awake() {
    if (MarkerTransform) MarkerGO = MarkerTransform->gameObject();
}

void PlayerController::Start() {
    if (!fpsController) fpsController = GetComponent<FirstPersonLook>();
    cameraMain = engine::Camera::main();
    if (cameraMain) {
        cameraTransform = cameraMain->transform();
        startCamPosition = cameraTransform->localPosition();
        cameraParent = cameraTransform->parent();
    }
    SelectMaxFishLevel();
    for (FishZone* z : engine::SceneManager::FindObjectsOfType<FishZone>()) fishZones_.emplace_back(z);
}

void PlayerController::Update() {
    // A debugging aid: hold B to reel in.
    if (engine::Input::GetKey(engine::KeyCode::B)) StopFishing();

    if (isBobberInRod && bobberTransform && rodTransform) bobberTransform->setPosition(rodTransform->position());

    if (AnchorOnRod && AnchorOnBobber) {
        DrawFishingLine();
        // Once the bobber has splashed down with a fish on the line, the current drags it and the
        // fish hangs beyond it, facing it.
        if (bobberController && !bobberController->isCanEmit && curFishTransform) {
            if (engine::Time::timeScale() > 0.f && bobberRigidbody && flowDirectionTransform)
                bobberRigidbody->AddForce(flowDirectionTransform->forward() * flowForce);
            curFishTransform->setPosition(fishPosition);
            if (fishModel_) {
                // Only the model under the hanger turns: the hanger cancels the bobber's uneven
                // scale, so the fish keeps its proportions whichever way it faces.
                fishSpin_ = std::fmod(fishSpin_ + kFishSpinSpeed * engine::Time::deltaTime(), 360.f);
                fishModel_->LookAt(AnchorOnBobber.get());
                fishModel_->Rotate(engine::Vec3::forward, fishSpin_, engine::Space::Self);
            }
        }
    }

    if (!isFishing && isBobberInRod) {
        // Once, on the first frame: by then the fishing controller has mounted the rod the throw
        // starts from.
        if (!aimedAtFish_) AimAtFish();
        UpdateMarker();
    }
}

// The camera is placed and turned after the frame's moves of the bobber (the physics step, the
// fishing controller's pull, the tweens), so it never trails the float by a frame.
void PlayerController::LateUpdate() {
    PlaceCamera();
}

Vector3 PlayerController::HangPoint(const Vector3& bobberEnd, const Vector3& rodEnd) const {
    // The landed fish hangs 0.2 beyond the bobber, away from the rod; while the bobber is dragged
    // over the water that spot is under it, and the fish is held at the surface instead, where it
    // can be seen.
    Vector3 p = bobberEnd + 0.2f * engine::Vec3::Normalized(bobberEnd - rodEnd);
    p.y = std::max(p.y, waterLevel + kFishMouthAboveWater);
    return p;
}

Vector3 PlayerController::LandedFishCentre() const {
    if (!curFishTransform) return AnchorOnBobber ? AnchorOnBobber->position() : engine::Vec3::zero;
    Vector3 c = curFishTransform->position();
    if (fishModel_) c -= fishModel_->forward() * fishHalfLength_;
    return c;
}

Vector3 PlayerController::FishViewOffset() const {
    // From the right of the line and a little above: the fish broadside, the water behind it. As far off as makes the
    // fish about half the height of the view, whatever the zoom is at.
    const Vector3 f = engine::Vec3::Normalized(Vector3(transform()->forward().x, 0.f, transform()->forward().z));
    const Vector3 r = engine::Vec3::Normalized(Vector3(transform()->right().x, 0.f, transform()->right().z));
    const float fov = cameraMain ? cameraMain->fieldOfView() : 60.f;
    const float frameHeightPerMetre = 2.f * std::tan(0.5f * fov * engine::Mathf::Deg2Rad);
    const float distance =
        std::max(kFishViewMinDistance, 2.f * fishHalfLength_ / (kFishViewShare * frameHeightPerMetre));
    return distance * engine::Vec3::Normalized(0.1f * f + 0.9f * r + 0.35f * engine::Vec3::up);
}

void PlayerController::PlaceCamera() {
    if (!cameraTransform) return;
    if (showingFish_ && curFishTransform) {
        const Vector3 centre = LandedFishCentre();
        Vector3 at = centre + glm::mix(rideFrom_, FishViewOffset(), ride_);
        // While the fish is still in the water the camera stays above it, on the float and the
        // line, until the spring lifts the fish out.
        at.y = std::max(at.y, waterLevel + kFishViewAboveWater);
        // And outside the boat when the spring has pulled the fish in to the rod tip.
        const Vector3 f = engine::Vec3::Normalized(Vector3(transform()->forward().x, 0.f, transform()->forward().z));
        const float reach = glm::dot(at - transform()->position(), f);
        if (reach < fishViewMinReach) at += f * (fishViewMinReach - reach);
        cameraTransform->setPosition(at);
        cameraTransform->LookAt(centre);
        return;
    }
    if (riding_ && bobberTransform)
        cameraTransform->setPosition(bobberTransform->position() + glm::mix(rideFrom_, rideTo_, ride_));
    if (!isNeedLookToFish || !AnchorOnBobber) return;
    // While reeling in, the landed fish (the bobber's second child) is what the camera follows:
    // the middle of its body, which hangs from its mouth.
    if (!isFishing && AnchorOnBobber->childCount() >= 2) {
        engine::Transform* fish = AnchorOnBobber->GetChild(1);
        cameraTransform->LookAt(fish == curFishTransform.get() ? LandedFishCentre() : fish->position());
        return;
    }
    // Riding, the camera aims a little above the float, so the float sits below the middle of the
    // view with the water it is fought over, and the far shore, beyond it.
    const float lift = riding_ ? ride_ * kLookAboveFloat * rideTo_.y : 0.f;
    // Reeled in empty, the float swings in to hang a couple of metres under the rod tip, by the
    // angler's hands: following it would fill the view with hands and planks, so the camera keeps
    // the seat's view over the water, which the reel-in gave it back, while the line comes in.
    if (!isFishing) return;
    cameraTransform->LookAt(AnchorOnBobber->position() + engine::Vec3::up * lift);
}

void PlayerController::UpdateMarker() {
    if (!cameraTransform) return;
    engine::RaycastHit h;
    if (engine::Physics::Raycast(cameraTransform->position(), cameraTransform->forward(), kMarkerRayLength,
                                 engine::LayerMask::GetMask({"Water"}), h)) {
        hit = h;
        if (MarkerTransform) MarkerTransform->setPosition(hit.point);
        SetActiveMarker(true);
        // Its colour tells, before the cast, whether the rod can land anything where it comes down.
        markerFishInReach_ = FishInReachAt(PredictedLanding());
        if (MarkerGO && markerFishMesh && markerNoFishMesh)
            if (auto* r = MarkerGO->GetComponentInChildren<engine::MeshRenderer>())
                r->mesh = markerFishInReach_ ? markerFishMesh : markerNoFishMesh;
    } else {
        // The marker keeps its last position, so a cast then flies there.
        hit = engine::RaycastHit{};
        SetActiveMarker(false);
    }
}

Vector3 PlayerController::PredictedLanding() const {
    return LandingFor(MarkerTransform ? MarkerTransform->position() : transform()->position());
}

Vector3 PlayerController::LandingFor(const Vector3& marker) const {
    // At rest the bobber hangs at the rod, where the frame step puts it.
    const Vector3 start = isBobberInRod && rodTransform ? rodTransform->position()
                          : bobberTransform             ? bobberTransform->position()
                                                        : transform()->position();
    const Vector3 v = BallisticVelTo(marker, kCastAngle) * kCastSpeedFactor;
    const float g = std::max(std::fabs(engine::Physics::gravity().y), 1e-3f);
    const float h = std::max(start.y - waterLevel, 0.f);
    // The fall from the release height to the water: h + vy t - g t² / 2 = 0.
    const float t = (v.y + std::sqrt(v.y * v.y + 2.f * g * h)) / g;
    return {start.x + v.x * t, waterLevel, start.z + v.z * t};
}

std::vector<int> PlayerController::FishIdsAt(const Vector3& p) const {
    std::vector<int> ids;
    for (const auto& zone : fishZones_) {
        if (!zone || !zone->gameObject()->activeInHierarchy()) continue;
        const auto* box = zone->GetComponent<engine::BoxCollider>();
        if (!box) continue;
        const Vector3 c = zone->transform()->position() + box->center();
        const Vector3 half = 0.5f * box->size();
        if (std::fabs(p.x - c.x) > half.x || std::fabs(p.z - c.z) > half.z) continue;
        for (int id : FishZone::GetFish(zone->fish)) ids.push_back(id);
    }
    return ids;
}

bool PlayerController::FishInReachAt(const Vector3& p) const {
    for (int id : FishIdsAt(p))
        if (id >= 0 && id <= maxFishLevel) return true;
    return false;
}

float PlayerController::LandingChanceAt(const Vector3& p) const {
    const std::vector<int> ids = FishIdsAt(p);
    if (ids.empty()) return 0.f;
    const FishData* fd = FishData::instance.get();
    const PlayerData* pd = PlayerData::instance.get();
    const auto holds = [](const FishData::ChanceTable& t, int row, int id) {
        return row >= 0 && row < t.rows() && id < t.columns() ? t(row, id) : 1.f;
    };
    float sum = 0.f;
    for (int id : ids) {
        if (id < 0 || id > maxFishLevel) continue;
        float chance = 1.f;
        if (fd && pd)
            chance = holds(fd->chanceToFishLines, pd->selectedLineId, id) *
                     holds(fd->chanceToFishHooks, pd->selectedHookId, id);
        sum += chance;
    }
    return sum / static_cast<float>(ids.size());
}

void PlayerController::AimAtFish() {
    aimedAtFish_ = true;
    FirstPersonLook* look = fpsController.get();
    if (!look || !look->cameraTransform || !cameraTransform) return;
    const auto flatYaw = [](const Vector3& v) { return std::atan2(v.x, v.z) * engine::Mathf::Rad2Deg; };
    const auto pitchNow = [look] {
        const float x = look->cameraTransform->localEulerAngles().x;
        return x > 180.f ? x - 360.f : x;
    };
    const auto turnTo = [&](float yaw, float pitch) {
        float dy = yaw - flatYaw(transform()->forward());
        dy = std::remainder(dy, 360.f);
        look->Turn(dy, pitch - pitchNow());
    };
    // Where the aiming ray meets the water with the look as it stands.
    const auto markerNow = [this](Vector3& at) {
        const Vector3 o = cameraTransform->position(), f = cameraTransform->forward();
        if (f.y > -1e-4f) return false;
        at = o + f * ((waterLevel - o.y) / f.y);
        return glm::length(at - o) <= kMarkerRayLength;
    };
    const Vector3 rig = transform()->position();
    const auto flatDistance = [&rig](const Vector3& p) {
        return glm::length(engine::Vector2(p.x - rig.x, p.z - rig.z));
    };

    const float startYaw = flatYaw(transform()->forward()), startPitch = pitchNow();
    struct Aim {
        float yaw = 0.f, pitch = 0.f, chance = 0.f;
    };
    Aim best;
    for (const auto& zone : fishZones_) {
        if (!zone || !zone->gameObject()->activeInHierarchy()) continue;
        const auto* box = zone->GetComponent<engine::BoxCollider>();
        if (!box) continue;
        const Vector3 target = zone->transform()->position() + box->center();
        const float yaw = flatYaw(target - rig);
        // The throw carries farther the flatter the look: find the tilt that brings it down on the
        // zone's middle, or as near to it as the look's limits allow.
        float lo = look->minPitch, hi = look->maxPitch;
        for (int i = 0; i < 32; ++i) {
            const float mid = 0.5f * (lo + hi);
            turnTo(yaw, mid);
            Vector3 m;
            const bool far = !markerNow(m) || flatDistance(LandingFor(m)) > flatDistance(target);
            (far ? lo : hi) = mid;
        }
        const float pitch = 0.5f * (lo + hi);
        turnTo(yaw, pitch);
        Vector3 m;
        if (!markerNow(m)) continue;
        const float chance = LandingChanceAt(LandingFor(m));
        const auto turn = [startYaw](float y) { return std::fabs(std::remainder(y - startYaw, 360.f)); };
        const bool better =
            chance > best.chance + 1e-4f || (chance > best.chance - 1e-4f && turn(yaw) < turn(best.yaw) - 1e-3f);
        if (chance > 0.f && better) best = {yaw, pitch, chance};
    }
    if (best.chance > 0.f)
        turnTo(best.yaw, best.pitch);
    else
        turnTo(startYaw, startPitch);
}

void PlayerController::SetActiveMarker(bool isActive) {
    if (MarkerGO) MarkerGO->SetActive(isActive);
}

void PlayerController::DrawFishingLine() {
    if (!FishingLine) return;
    if (FishingLine->positionCount() != 3) FishingLine->setPositionCount(3);
    const Vector3 rodEnd = AnchorOnRod->position();
    if (isBobberInRod) {
        for (int i = 0; i < 3; ++i) FishingLine->SetPosition(i, rodEnd);
        return;
    }
    const Vector3 bobberEnd = AnchorOnBobber->position();
    FishingLine->SetPosition(0, rodEnd);
    FishingLine->SetPosition(1, bobberEnd);
    FishingLine->SetPosition(2, bobberEnd + Vector3(0.f, 0.001f, 0.f));
    if (isNeedLongerLine) {
        fishPosition = HangPoint(bobberEnd, rodEnd);
        FishingLine->SetPosition(2, fishPosition);
    }
}

void PlayerController::StartFishing() {
    if (isFishing) return;
    if (RodPlaceGO) RodPlaceGO->SetActive(true);
    ZeroPosibleFish();
    isNeedLongerLine = false;
    if (fpsController) fpsController->SetActiveControl(false);
    isFishing = true;
    if (anim) anim->SetTrigger("Fishing");
    Invoke("BobberShot", 0.9f);
    SetActiveMarker(false);
}

void PlayerController::BobberShot() {
    isBobberInRod = false;
    if (!anchorBody && AnchorOnRod) anchorBody = AnchorOnRod->GetComponent<engine::Rigidbody>();
    if (!bobberRigidbody && bobber) bobberRigidbody = bobber->GetComponent<engine::Rigidbody>();
    if (bobberRigidbody) {
        bobberRigidbody->setMass(1.f);
        bobberRigidbody->setIsKinematic(false);
        bobberRigidbody->setVelocity(BallisticVel(MarkerTransform.get(), kCastAngle) * kCastSpeedFactor);
    }
    LookCameraToFish();
    Invoke("MoveCameraToFish", 0.3f);
}

Vector3 PlayerController::BallisticVel(const engine::Transform* target, float angle) const {
    if (!target) return BallisticVelTo(transform()->position(), angle);
    return BallisticVelTo(target->position(), angle);
}

Vector3 PlayerController::BallisticVelTo(const Vector3& target, float angle) const {
    const float a = angle * engine::Mathf::Deg2Rad;
    const Vector3 flatForward =
        engine::Vec3::Normalized(Vector3(transform()->forward().x, 0.f, transform()->forward().z));
    const Vector3 lob = kLobSpeed * Vector3(flatForward.x * std::cos(a), std::sin(a), flatForward.z * std::cos(a));

    Vector3 dir = target - transform()->position();
    const float h = dir.y;
    dir.y = 0.f;
    const float d = glm::length(dir);
    dir.y = d * std::tan(a);
    const float reach = d + h / std::tan(a);
    // No arc at this angle reaches a marker that close below the rig; a short lob straight
    // ahead drops the bobber next to the boat instead.
    if (reach <= 0.f) return lob;
    const float speed = std::sqrt(reach * glm::length(engine::Physics::gravity()) / std::sin(2.f * a));
    return speed * engine::Vec3::Normalized(dir);
}

void PlayerController::LookCameraToFish() {
    if (lookCount > 1) return;
    isNeedLookToFish = true;
    if (lookCount == 0 && cameraTransform) startCamRotation = cameraTransform->localRotation();
    lookCount += 1;
    if (cameraMain) engine::Tweens::Fov(cameraMain.get(), cameraMain->fieldOfView() - fieldOfViewChanged, 1.f);
}

void PlayerController::MoveCameraToFish() {
    if (!cameraTransform || !bobberTransform) return;
    const Vector3 f = transform()->forward();
    tempV3 = f.x * zeroYZ + f.z * zeroXY;
    cameraTransform->SetParent(bobberTransform.get());
    // The offset runs along the rig's facing in the world, in the bobber's scale: the bobber's
    // own axes turn with its body, and an offset in them carried the camera past the float, to
    // look back at the boat. Here the camera sits behind the float on the boat's side and looks
    // out over it.
    const Vector3 s = glm::abs(bobberTransform->lossyScale());
    rideTo_ = -0.05f * s.x * tempV3 + 0.02f * s.y * engine::Vec3::up;
    rideFrom_ = cameraTransform->position() - bobberTransform->position();
    ride_ = 0.f;
    riding_ = true;
    engine::Tweens::Kill(this);
    engine::Tweens::To([this] { return ride_; }, [this](float v) { ride_ = v; }, 1.f, 1.f, this);
}

float PlayerController::SizeForWeight(float weight, float minWeight, float maxWeight) {
    const float middle = 0.5f * (minWeight + maxWeight);
    if (!(weight > 0.f) || !(middle > 0.f)) return 1.f;
    return std::cbrt(weight / middle);
}

void PlayerController::MoveBobber(float dir) {
    if (!bobberTransform) return;
    const Vector3 p = bobberTransform->position() - transform()->forward() * (dir * 0.5f);
    bobberTransform->setPosition(p);
    if (bobberController) bobberController->EmitMove(p);
}

void PlayerController::TurnBobber() {
    if (!bobberTransform) return;
    const GameController* gc = GameController::insctance.get();
    const float turn = gc && gc->gameMenu ? static_cast<float>(gc->gameMenu->swipeTurn) : 0.f;
    // Per frame, not per second: the drift follows the frame rate.
    const Vector3 p = bobberTransform->position() - transform()->right() * turn * 0.01f;
    bobberTransform->setPosition(p);
    if (bobberController) bobberController->EmitMove(p);
}

void PlayerController::ShakeBobber() {
    if (!isFishing) return;
    engine::Ref<engine::Rigidbody> body = bobberRigidbody;
    if (!body && bobber) body = bobber->GetComponent<engine::Rigidbody>();
    if (!body) return;
    engine::Tweens::MoveBodyY(body.get(), body->position().y - 0.03f, 0.1f).OnComplete([body] {
        if (body) engine::Tweens::MoveBodyY(body.get(), body->position().y + 0.02f, 0.01f);
    });
}

void PlayerController::SetActiveLongerLine(bool isActive) {
    isNeedLongerLine = isActive;
}

void PlayerController::StopFishing() {
    if (!isFishing || bobberJoint) return;
    SetFishingButtonText("hud.start");

    if (TimeScaleController::instance) {
        TimeScaleController::instance->SetTempTimeScale(kReelInTimeScale);
        TimeScaleController::instance->ApplyTempTimeScale();
    }

    if (!bobberRigidbody && bobber) bobberRigidbody = bobber->GetComponent<engine::Rigidbody>();
    if (!anchorBody && AnchorOnRod) anchorBody = AnchorOnRod->GetComponent<engine::Rigidbody>();
    SetJoint();
    if (bobberRigidbody) {
        bobberRigidbody->setDrag(4.f);
        bobberRigidbody->setMass(3.f);
    }
    // Game time: 6 real seconds at the slow-motion scale, held while paused.
    Invoke("DestroyJoint", kResetDelay);

    if (anim) anim->SetTrigger("EndFishing");
    if (fpsController) fpsController->SetActiveControl(true);
    isFishing = false;

    riding_ = false;
    engine::Tweens::Kill(this);
    if (cameraTransform) {
        cameraTransform->SetParent(cameraParent.get());
        if (curFishTransform && fishModel_) {
            // A landed fish is shown close up, from beside the line, all through the reel-in: from
            // the boat it is a speck on the water. The camera goes home at the reset.
            showingFish_ = true;
            rideFrom_ = cameraTransform->position() - LandedFishCentre();
            ride_ = 0.f;
            engine::Tweens::To([this] { return ride_; }, [this](float v) { ride_ = v; }, 1.f, kFishViewMoveTime, this);
        } else {
            engine::Tweens::MoveLocal(cameraTransform.get(), startCamPosition, 0.1f);
            cameraTransform->setRotation(startCamRotation);
        }
    }

    if (bobberController) bobberController->SetTextMesh("");
    Invoke("StopReelAudio", 0.2f);
}

void PlayerController::SetJoint() {
    if (!bobber || !bobber->GetComponent<engine::Rigidbody>()) return;
    engine::SpringJoint* j = bobber->AddComponent<engine::SpringJoint>();
    j->setSpring(13.f);
    j->setAnchor(Vector3(0.f, 0.f, 0.002f));
    j->setAutoConfigureConnectedAnchor(false);
    j->setConnectedAnchor(engine::Vec3::zero);
    j->setConnectedBody(anchorBody.get());
    bobberJoint = j;
}

void PlayerController::DestroyJoint() {
    if (RodPlaceGO) RodPlaceGO->SetActive(false);
    StopLookCameraToFish();
    if (showingFish_) {
        showingFish_ = false;
        engine::Tweens::Kill(this);
        // Home at once: the player aims the next cast from there.
        if (cameraTransform) cameraTransform->setLocalPosition(startCamPosition);
    }

    if (bobberJoint) engine::Object::Destroy(bobberJoint.get());
    // The joint goes at the end of the frame; the rig is at rest from now on.
    bobberJoint.reset();
    isBobberInRod = true;
    if (bobberRigidbody) bobberRigidbody->setIsKinematic(true);
    if (bobberController) bobberController->isCanEmit = true;

    if (curFishTransform) engine::Object::Destroy(curFishTransform->gameObject());
    curFishTransform.reset();
    fishModel_.reset();

    if (bobberRigidbody) bobberRigidbody->setDrag(0.f);
    if (TimeScaleController::instance) {
        TimeScaleController::instance->SetTempTimeScale(1.f);
        TimeScaleController::instance->ApplyTempTimeScale();
    }

    // The next cast may begin, on a clean screen.
    if (GameController::insctance) {
        GameController::insctance->isCast = false;
        if (GameController::insctance->gameMenu) GameController::insctance->gameMenu->ClearAttemptMessages();
    }
}

void PlayerController::StopReelAudio() {
    AudioController::StopReelAudio();
}

void PlayerController::StopLookCameraToFish() {
    isNeedLookToFish = false;
    if (cameraMain)
        engine::Tweens::Fov(cameraMain.get(),
                            cameraMain->fieldOfView() + fieldOfViewChanged * static_cast<float>(lookCount), 1.f);
    if (cameraTransform) cameraTransform->setLocalRotation(startCamRotation);
    lookCount = 0;
}

void PlayerController::SetFish(int i, bool isGreatFish) {
    const FishData* fd = FishData::instance.get();
    if (!fd || i < 0 || i >= FishData::kFishCount) return;
    engine::Template model;
    if (i < static_cast<int>(fd->fishTemplates.size())) model = fd->fishTemplates[static_cast<std::size_t>(i)];
    if (!model && i < static_cast<int>(fd->Fishes.size()))
        model = fd->Fishes[static_cast<std::size_t>(i)].modelTemplate;
    // A species without a model is landed all the same, only not shown.
    if (!model) return;
    engine::GameObject* go = engine::SceneManager::Instantiate(model);
    if (!go) return;

    // Its size for the weight just weighed; a rare fish is a quarter larger again.
    float size = 1.f;
    const GameController* gc = GameController::insctance.get();
    if (gc && i < static_cast<int>(fd->Fishes.size())) {
        const Fish& f = fd->Fishes[static_cast<std::size_t>(i)];
        const float weight = gc->lastFishWeight() / (isGreatFish ? kGreatFishFactor : 1.f);
        size = SizeForWeight(weight, f.minWeight, f.maxWeight);
    }
    if (isGreatFish) size *= kGreatFishFactor;

    // The fish hangs from a hanger that cancels the bobber's scale and never turns, so only the
    // model under it turns: a turned child of an unevenly scaled parent is sheared.
    engine::GameObject* hanger = engine::GameObject::Create("LandedFish");
    engine::Transform* h = hanger->transform();
    if (AnchorOnBobber) {
        h->SetParent(AnchorOnBobber.get(), false);
        const Vector3 s = AnchorOnBobber->lossyScale();
        auto inv = [](float v) { return std::fabs(v) > 1e-6f ? 1.f / v : 1.f; };
        h->setLocalScale({inv(s.x), inv(s.y), inv(s.z)});
    }
    // Where it hangs from the first frame on.
    if (AnchorOnRod && AnchorOnBobber) fishPosition = HangPoint(AnchorOnBobber->position(), AnchorOnRod->position());
    h->setPosition(fishPosition);
    engine::Transform* t = go->transform();
    t->SetParent(h, false);
    t->setLocalPosition(engine::Vec3::zero);
    t->setLocalScale(t->localScale() * size);
    curFishTransform = h;
    fishModel_ = t;
    fishSpin_ = 0.f;
    fishHalfLength_ = 0.5f * size * game::art::FishArt::Length(i);
}

void PlayerController::ZeroPosibleFish() {
    randomListInt.clear();
    randomList.clear();
}

void PlayerController::AddPosibleFish(int i) {
    randomListInt.push_back(i);
}

bool PlayerController::GetIsHavePosibleFish() const {
    return !randomList.empty() || !randomListInt.empty();
}

int PlayerController::GetRandomPosibleFishId() {
    const int count = static_cast<int>(randomListInt.size());
    engine::Debug::Log("randomListInt.Count " + std::to_string(count));
    if (count == 0) return -1;
    return randomListInt[static_cast<std::size_t>(engine::Random::Range(0, count))];
}

void PlayerController::SelectMaxFishLevel() {
    const FishData* fd = FishData::instance.get();
    const PlayerData* pd = PlayerData::instance.get();
    if (!fd || !pd) return;
    const FishData::ChanceTable& t = fd->chanceToFish;
    const int row = pd->selectedRodId;
    if (row < 0 || row >= t.rows()) {
        engine::Debug::LogError("PlayerController: rod " + std::to_string(row) + " has no row in the reach table (" +
                                std::to_string(t.rows()) + " rows); no fish is in reach");
        maxFishLevel = -1;
        return;
    }
    // One column per fish: the table's entries over the number of rods, never past its width.
    const int columns = std::min(t.rows() * t.columns() / rodsCount, t.columns());
    int reach = -1;
    for (int i = 0; i < columns; ++i)
        if (t(row, i) > 0.f) reach = i;
    maxFishLevel = reach;
}

void PlayerController::SetFishingButtonText(const char* s) {
    const GameController* gc = GameController::insctance.get();
    if (gc && gc->gameMenu) gc->gameMenu->SetFishingButtonText(s);
}
