// PlayerController: the angler's rig — rod and line anchor, the bobber on its body, the drawn
// line, the aiming marker, the angler's animator and the camera. It throws the bobber, moves it
// during the fight, keeps the list of fish the bobber's water offers and the rod's reach, hangs
// the landed fish on the line, and reels in with a spring in slow motion, ready again 3 s of game
// time later.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Math.h"
#include "engine/physics/RaycastHit.h"

namespace engine {
class Animator;
class Mesh;
class Camera;
class LineRenderer;
class Rigidbody;
class SpringJoint;
}  // namespace engine
class BobbersController;
class FishZone;
class FirstPersonLook;

class PlayerController : public engine::Component {
public:
    PlayerController();

    engine::Ref<engine::Animator> anim;  // triggers "Fishing" and "EndFishing"
    bool isFishing = false;              // from the throw until the end of the fight
    bool isBobberInRod = true;           // from the reset until the bobber's release
    engine::Ref<engine::GameObject> rod;
    engine::Ref<engine::GameObject> bobber;
    engine::Ref<engine::Rigidbody> bobberRigidbody;  // taken at the first release when unset
    engine::Ref<engine::Rigidbody> anchorBody;       // AnchorOnRod's body, taken likewise
    engine::Ref<engine::Transform> rodTransform;
    engine::Ref<engine::Transform> bobberTransform;
    engine::Ref<engine::Transform> AnchorOnRod;     // the rod's "LineAnchor"
    engine::Ref<engine::Transform> AnchorOnBobber;  // the bobber; the landed fish hangs from it
    engine::Ref<engine::LineRenderer> FishingLine;  // three points
    engine::Ref<BobbersController> bobberController;
    engine::Ref<engine::Transform> flowDirectionTransform;  // its forward is the water's flow
    float flowForce = 0.05f;
    // Height of the water's surface: the close-up of a landed fish keeps the camera above it.
    float waterLevel = 0.f;
    // How far ahead of the rig the close-up of a landed fish keeps the camera: past the boat's bow.
    float fishViewMinReach = 0.f;

    bool isNeedLookToFish = false;
    // The look control switched off around a cast; the rig's own when the scene leaves it empty.
    engine::Ref<FirstPersonLook> fpsController;
    engine::Ref<engine::Transform> MarkerTransform;
    engine::Ref<engine::GameObject> MarkerGO;  // MarkerTransform's object, taken when created

    engine::Ref<engine::GameObject> RodPlaceGO;  // shown from the throw until the reset

    int maxFishLevel = -1;  // highest fish id the chosen rod reaches

    // The throw: animation, then the bobber's release 0.9 s later. Nothing while fishing.
    void StartFishing();
    // The reel-in after a fight; nothing while at rest or already reeling in.
    void StopFishing();
    // One zoom step onto the bobber (at most two per attempt).
    void LookCameraToFish();
    // A short dip of the bobber; only while fishing.
    void ShakeBobber();
    // Brings the bobber half a unit nearer per unit of distance won (farther when negative).
    void MoveBobber(float dir);
    // Sideways drift while a swipe prompt is on show, by the HUD's swipeTurn.
    void TurnBobber();
    void SetActiveLongerLine(bool isActive);
    // Hangs the model of fish i on the line (a rare one 1.25 times larger).
    void SetFish(int i, bool isGreatFish);

    void ZeroPosibleFish();
    void AddPosibleFish(int i);
    bool GetIsHavePosibleFish() const;
    // A uniformly drawn entry of the possible-fish list, or -1 when it is empty.
    int GetRandomPosibleFishId();
    const std::vector<int>& posibleFish() const { return randomListInt; }

    // The launch velocity that carries a body from the rig to `target` at `angle` degrees above
    // the horizontal under the physics gravity.
    engine::Vector3 BallisticVel(const engine::Transform* target, float angle) const;

    // Read-only views for the HUD, tools and tests.
    int zoomSteps() const { return lookCount; }
    bool isReelingIn() const { return static_cast<bool>(bobberJoint); }
    engine::SpringJoint* reelJoint() const { return bobberJoint.get(); }
    // The landed fish's hanger (the bobber's second child) and the model turning under it.
    engine::Transform* landedFish() const { return curFishTransform.get(); }
    engine::Transform* landedFishModel() const { return fishModel_.get(); }
    // Where the camera rides relative to the bobber once it has come down to it (world space).
    const engine::Vector3& cameraRideOffset() const { return rideTo_; }
    bool isCameraRiding() const { return riding_; }
    bool isShowingLandedFish() const { return showingFish_; }
    // The size factor of a landed fish of `weight` against its species' middle weight: a fish's
    // mass grows with the cube of its length.
    static float SizeForWeight(float weight, float minWeight, float maxWeight);
    bool longerLine() const { return isNeedLongerLine; }
    const engine::Vector3& landedFishPosition() const { return fishPosition; }
    bool markerHasHit() const { return hit.collider != nullptr; }
    // Whether the water where a cast at the marker comes down holds a fish this rod can land.
    bool markerShowsFishInReach() const { return markerFishInReach_; }
    // Where a cast at the marker comes down on the water (the throw falls short of the marker).
    engine::Vector3 PredictedLanding() const;
    // Where a cast at a marker standing at `marker` would come down.
    engine::Vector3 LandingFor(const engine::Vector3& marker) const;
    // The share of casts coming down at `p` that land a fish with this rod, line and hook: the
    // mean, over the fish the zones there offer, of each one's chance to hold (0 outside the
    // rod's reach).
    float LandingChanceAt(const engine::Vector3& p) const;
    // Turns the rig and tilts the look so that a cast at the marker comes down on the water where
    // this gear is most likely to land a fish (the nearest to straight ahead among equals). Leaves
    // the aim alone where no water holds a fish the gear can land. Runs on the rig's first frame.
    void AimAtFish();

    // The marker's looks for water with fish in reach and without (left as they are when unset).
    std::shared_ptr<engine::Mesh> markerFishMesh;
    std::shared_ptr<engine::Mesh> markerNoFishMesh;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::Camera> cameraMain;
    float fieldOfViewChanged = 20.f;
    engine::Ref<engine::Transform> cameraTransform;
    engine::Vector3 startCamPosition{0.f};
    engine::Quaternion startCamRotation{1.f, 0.f, 0.f, 0.f};
    engine::Ref<engine::Transform> cameraParent;

    engine::RaycastHit hit;

    engine::Vector3 fishPosition{0.f};
    bool isNeedLongerLine = false;
    engine::Vector3 zeroYZ{1.f, 0.f, 0.f};
    engine::Vector3 zeroXY{0.f, 0.f, 1.f};
    engine::Vector3 tempV3{0.f};
    engine::Ref<engine::SpringJoint> bobberJoint;
    engine::Ref<engine::Transform> curFishTransform;
    int lookCount = 0;
    std::vector<engine::Ref<engine::GameObject>> randomList;  // emptied with the other, never filled

    std::vector<int> randomListInt;  // fish ids of this cast, with repeats; -1 may appear
    int rodsCount = 12;

    void DrawFishingLine();
    void MoveCameraToFish();
    void SetJoint();
    void DestroyJoint();
    void StopReelAudio();
    void StopLookCameraToFish();
    void SelectMaxFishLevel();
    void BobberShot();
    void SetActiveMarker(bool isActive);
    void UpdateMarker();
    void SetFishingButtonText(const char* s);
    void PlaceCamera();
    // The middle of the landed fish's body (it hangs from its mouth).
    engine::Vector3 LandedFishCentre() const;
    engine::Vector3 HangPoint(const engine::Vector3& bobberEnd, const engine::Vector3& rodEnd) const;
    engine::Vector3 FishViewOffset() const;

    engine::Ref<engine::Transform> fishModel_;
    std::vector<engine::Ref<FishZone>> fishZones_;  // the scene's, taken when the rig starts
    bool markerFishInReach_ = false;
    bool aimedAtFish_ = false;
    bool FishInReachAt(const engine::Vector3& p) const;
    // The fish ids the zones around `p` offer, with repeats, as a cast there would collect them.
    std::vector<int> FishIdsAt(const engine::Vector3& p) const;
    engine::Vector3 BallisticVelTo(const engine::Vector3& target, float angle) const;
    float fishSpin_ = 0.f;  // degrees the landed fish has turned about the line
    float fishHalfLength_ = 0.f;
    // The camera's way down to the bobber: from where it was to the ride offset, both relative to
    // the bobber in world space.
    engine::Vector3 rideFrom_{0.f};
    engine::Vector3 rideTo_{0.f};
    float ride_ = 0.f;
    bool riding_ = false;
    bool showingFish_ = false;  // from the reel-in of a landed fish until the reset
};
