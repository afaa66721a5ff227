/*
 * Generates low-poly fish from a table of proportions and colours, one row per species. A Body
 * turns a row into height and width curves along the fish, and the builders for skin, fins, eyes
 * and special features all read their positions from those curves, so changing a row moves
 * everything together. BuildFishMesh runs these steps in turn into one mesh, FishMesh caches the
 * result, and BuildFish puts the cached mesh in a scene object. In model space the foremost point
 * of snout or beak is near z = 0, the tail tip at z = -length, y is up and x is sideways. Along
 * the body, u runs from 0 at the tail root to 1 at the snout.
 */
#include "game/art/FishArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/MeshBuilder.h"
#include "game/art/ArtKit.h"

namespace game::art {

using engine::MeshBuilder;

namespace {

// Fringe and Whip have no tail plate: tailOutline returns an empty outline for them and addFins
// then adds none. The others each name a hand-set outline.
enum class Tail { Fork, DeepFork, Round, Square, Lunate, Shark, Fringe, Whip };
// The pattern is applied by paintBody over the back-to-belly shading, in the mark colour; Plain
// leaves the shading as it is.
enum class Pattern { Plain, DarkSpots, LightSpots, Bars, Mottled, Stripes };

// The species by fish id, for the art of one kind only.
enum SpeciesId : int {
    // Counting starts at 0 and must follow the row order of kSpecies, because the same id indexes
    // that table. paintBody, addEyes and addFins also compare ids with plain numbers (6 is the
    // trout, 13 the footballfish, 15 the reef shark, 17 the roosterfish, 19 the halibut), so
    // inserting a name in the middle means changing those numbers too.
    kRuffe,
    kSabrefish,
    kBream,
    kPike,
    kEel,
    kCatfish,
    kTrout,
    kGarfish,
    kSturgeon,
    kGrouper,
    kLing,
    kTriggerfish,
    kIcefish,
    kFootballfish,
    kTripodFish,
    kReefShark,
    kSawshark,
    kRoosterfish,
    kGulperEel,
    kHalibut,
};

// The height and width ratios refer to the body alone, without tail fin and beak, while tailFrac
// and beakFrac are shares of the whole length. The bream is 0.50 m long with 0.18 of it in the
// tail, so its body is 0.41 m and its tallest point 0.44 * 0.41 = 0.18 m.
struct Species {
    const char* key;
    float length;    // snout to tail tip, metres
    float height;    // tallest body height over body length
    float width;     // widest body width over body length
    float peak;      // where the body is tallest, 0 at the tail root .. 1 at the snout
    float pinch;     // tail-root height over the tallest height
    float snout;     // 0 blunt .. 1 pointed
    float bill;      // 0 .. 1: how much the head keeps its width towards the snout (a pike's duck bill)
    float up;        // share of the height above the midline (low: straight back, deep belly)
    float tailFrac;  // share of the length in the tail fin
    float beakFrac;  // share of the length in a beak or saw in front of the body
    Tail tail;
    Color back, side, belly, fin, mark;
    Pattern pattern;
    float eyeU;     // eye position along the body
    float eyeSize;  // eye radius over the local half height
};

Color C(int r, int g, int b) {
    return Color::FromBytes(r, g, b);
}

// The catalogue's twenty species in fish id order, with their real looks.
const Species kSpecies[FishArt::kSpeciesCount] = {
    {.key = "ruffe",
     .length = 0.30f,
     .height = 0.28f,
     .width = 0.13f,
     .peak = 0.60f,
     .pinch = 0.30f,
     .snout = 0.40f,
     .bill = 0.0f,
     .up = 0.55f,
     .tailFrac = 0.17f,
     .beakFrac = 0.f,
     .tail = Tail::Fork,
     .back = C(92, 88, 50),
     .side = C(176, 156, 84),
     .belly = C(228, 218, 172),
     .fin = C(158, 138, 86),
     .mark = C(62, 52, 30),
     .pattern = Pattern::DarkSpots,
     .eyeU = 0.86f,
     .eyeSize = 0.34f},
    {.key = "sabrefish",
     .length = 0.40f,
     .height = 0.20f,
     .width = 0.08f,
     .peak = 0.62f,
     .pinch = 0.35f,
     .snout = 0.70f,
     .bill = 0.0f,
     .up = 0.32f,
     .tailFrac = 0.18f,
     .beakFrac = 0.f,
     .tail = Tail::DeepFork,
     .back = C(72, 94, 108),
     .side = C(196, 206, 212),
     .belly = C(240, 240, 236),
     .fin = C(178, 154, 140),
     .mark = C(150, 160, 170),
     .pattern = Pattern::Plain,
     .eyeU = 0.88f,
     .eyeSize = 0.30f},
    {.key = "bream",
     .length = 0.50f,
     .height = 0.44f,
     .width = 0.11f,
     .peak = 0.55f,
     .pinch = 0.18f,
     .snout = 0.50f,
     .bill = 0.0f,
     .up = 0.62f,
     .tailFrac = 0.18f,
     .beakFrac = 0.f,
     .tail = Tail::DeepFork,
     .back = C(74, 66, 42),
     .side = C(188, 156, 84),
     .belly = C(226, 206, 150),
     .fin = C(72, 70, 66),
     .mark = C(0, 0, 0),
     .pattern = Pattern::Plain,
     .eyeU = 0.87f,
     .eyeSize = 0.24f},
    {.key = "pike",
     .length = 0.90f,
     .height = 0.15f,
     .width = 0.12f,
     .peak = 0.45f,
     .pinch = 0.45f,
     .snout = 0.85f,
     .bill = 0.6f,
     .up = 0.50f,
     .tailFrac = 0.12f,
     .beakFrac = 0.f,
     .tail = Tail::Fork,
     .back = C(52, 74, 38),
     .side = C(104, 128, 58),
     .belly = C(228, 226, 190),
     .fin = C(146, 112, 62),
     .mark = C(222, 212, 132),
     .pattern = Pattern::LightSpots,
     .eyeU = 0.86f,
     .eyeSize = 0.34f},
    {.key = "eel",
     .length = 0.95f,
     .height = 0.065f,
     .width = 0.055f,
     .peak = 0.70f,
     .pinch = 0.30f,
     .snout = 0.30f,
     .bill = 0.0f,
     .up = 0.50f,
     .tailFrac = 0.04f,
     .beakFrac = 0.f,
     .tail = Tail::Fringe,
     .back = C(58, 54, 30),
     .side = C(108, 94, 44),
     .belly = C(214, 192, 92),
     .fin = C(84, 72, 40),
     .mark = C(0, 0, 0),
     .pattern = Pattern::Plain,
     .eyeU = 0.95f,
     .eyeSize = 0.40f},
    {.key = "catfish",
     .length = 1.10f,
     .height = 0.15f,
     .width = 0.19f,
     .peak = 0.55f,
     .pinch = 0.30f,
     .snout = 0.00f,
     .bill = 0.5f,
     .up = 0.45f,
     .tailFrac = 0.10f,
     .beakFrac = 0.f,
     .tail = Tail::Round,
     .back = C(48, 54, 48),
     .side = C(88, 94, 78),
     .belly = C(204, 198, 182),
     .fin = C(58, 60, 54),
     .mark = C(30, 32, 28),
     .pattern = Pattern::Mottled,
     .eyeU = 0.93f,
     .eyeSize = 0.18f},
    {.key = "trout",
     .length = 0.70f,
     .height = 0.23f,
     .width = 0.13f,
     .peak = 0.55f,
     .pinch = 0.40f,
     .snout = 0.55f,
     .bill = 0.0f,
     .up = 0.52f,
     .tailFrac = 0.15f,
     .beakFrac = 0.f,
     .tail = Tail::Square,
     .back = C(70, 96, 70),
     .side = C(192, 196, 186),
     .belly = C(238, 236, 226),
     .fin = C(146, 144, 124),
     .mark = C(36, 36, 32),
     .pattern = Pattern::DarkSpots,
     .eyeU = 0.87f,
     .eyeSize = 0.30f},
    {.key = "garfish",
     .length = 0.85f,
     .height = 0.075f,
     .width = 0.06f,
     .peak = 0.50f,
     .pinch = 0.50f,
     .snout = 0.60f,
     .bill = 0.0f,
     .up = 0.50f,
     .tailFrac = 0.10f,
     .beakFrac = 0.22f,
     .tail = Tail::Fork,
     .back = C(36, 100, 112),
     .side = C(182, 204, 204),
     .belly = C(242, 242, 238),
     .fin = C(70, 110, 112),
     .mark = C(0, 0, 0),
     .pattern = Pattern::Plain,
     .eyeU = 0.90f,
     .eyeSize = 0.42f},
    {.key = "sturgeon",
     .length = 1.30f,
     .height = 0.13f,
     .width = 0.13f,
     .peak = 0.55f,
     .pinch = 0.30f,
     .snout = 1.00f,
     .bill = 0.3f,
     .up = 0.55f,
     .tailFrac = 0.16f,
     .beakFrac = 0.f,
     .tail = Tail::Shark,
     .back = C(86, 80, 70),
     .side = C(132, 126, 110),
     .belly = C(222, 216, 200),
     .fin = C(102, 96, 86),
     .mark = C(226, 216, 190),
     .pattern = Pattern::Plain,
     .eyeU = 0.84f,
     .eyeSize = 0.16f},
    {.key = "grouper",
     .length = 1.00f,
     .height = 0.33f,
     .width = 0.20f,
     .peak = 0.55f,
     .pinch = 0.45f,
     .snout = 0.10f,
     .bill = 0.0f,
     .up = 0.52f,
     .tailFrac = 0.14f,
     .beakFrac = 0.f,
     .tail = Tail::Round,
     .back = C(92, 66, 44),
     .side = C(146, 104, 66),
     .belly = C(204, 172, 130),
     .fin = C(112, 80, 54),
     .mark = C(214, 194, 152),
     .pattern = Pattern::Mottled,
     .eyeU = 0.87f,
     .eyeSize = 0.17f},
    {.key = "ling",
     .length = 1.10f,
     .height = 0.12f,
     .width = 0.09f,
     .peak = 0.60f,
     .pinch = 0.35f,
     .snout = 0.35f,
     .bill = 0.0f,
     .up = 0.52f,
     .tailFrac = 0.08f,
     .beakFrac = 0.f,
     .tail = Tail::Round,
     .back = C(80, 86, 54),
     .side = C(142, 132, 86),
     .belly = C(222, 216, 190),
     .fin = C(90, 90, 60),
     .mark = C(58, 60, 38),
     .pattern = Pattern::Mottled,
     .eyeU = 0.90f,
     .eyeSize = 0.26f},
    {.key = "triggerfish",
     .length = 0.55f,
     .height = 0.55f,
     .width = 0.14f,
     .peak = 0.50f,
     .pinch = 0.25f,
     .snout = 0.85f,
     .bill = 0.0f,
     .up = 0.55f,
     .tailFrac = 0.16f,
     .beakFrac = 0.f,
     .tail = Tail::Lunate,
     .back = C(28, 118, 132),
     .side = C(216, 190, 60),
     .belly = C(242, 216, 100),
     .fin = C(48, 118, 200),
     .mark = C(36, 104, 222),
     .pattern = Pattern::Stripes,
     .eyeU = 0.76f,
     .eyeSize = 0.20f},
    {.key = "icefish",
     .length = 0.60f,
     .height = 0.14f,
     .width = 0.12f,
     .peak = 0.55f,
     .pinch = 0.40f,
     .snout = 1.00f,
     .bill = 0.8f,
     .up = 0.50f,
     .tailFrac = 0.12f,
     .beakFrac = 0.f,
     .tail = Tail::Square,
     .back = C(160, 168, 176),
     .side = C(212, 216, 220),
     .belly = C(242, 242, 242),
     .fin = C(22, 22, 28),
     .mark = C(136, 142, 150),
     .pattern = Pattern::Bars,
     .eyeU = 0.78f,
     .eyeSize = 0.30f},
    {.key = "footballfish",
     .length = 0.55f,
     .height = 0.78f,
     .width = 0.62f,
     .peak = 0.50f,
     .pinch = 0.20f,
     .snout = 0.00f,
     .bill = 0.0f,
     .up = 0.50f,
     .tailFrac = 0.12f,
     .beakFrac = 0.f,
     .tail = Tail::Round,
     .back = C(44, 34, 30),
     .side = C(60, 46, 40),
     .belly = C(82, 62, 52),
     .fin = C(54, 40, 34),
     .mark = C(104, 86, 72),
     .pattern = Pattern::LightSpots,
     .eyeU = 0.80f,
     .eyeSize = 0.10f},
    {.key = "tripodfish",
     .length = 0.70f,
     .height = 0.13f,
     .width = 0.09f,
     .peak = 0.70f,
     .pinch = 0.25f,
     .snout = 0.35f,
     .bill = 0.0f,
     .up = 0.50f,
     .tailFrac = 0.10f,
     .beakFrac = 0.f,
     .tail = Tail::Square,
     .back = C(118, 108, 94),
     .side = C(170, 160, 140),
     .belly = C(202, 192, 172),
     .fin = C(48, 44, 44),
     .mark = C(0, 0, 0),
     .pattern = Pattern::Plain,
     .eyeU = 0.90f,
     .eyeSize = 0.22f},
    {.key = "reefshark",
     .length = 1.40f,
     .height = 0.17f,
     .width = 0.15f,
     .peak = 0.60f,
     .pinch = 0.30f,
     .snout = 0.60f,
     .bill = 0.2f,
     .up = 0.55f,
     .tailFrac = 0.20f,
     .beakFrac = 0.f,
     .tail = Tail::Shark,
     .back = C(112, 118, 124),
     .side = C(160, 166, 172),
     .belly = C(242, 242, 242),
     .fin = C(112, 118, 124),
     .mark = C(18, 18, 20),
     .pattern = Pattern::Plain,
     .eyeU = 0.86f,
     .eyeSize = 0.10f},
    {.key = "sawshark",
     .length = 1.30f,
     .height = 0.09f,
     .width = 0.11f,
     .peak = 0.65f,
     .pinch = 0.35f,
     .snout = 0.50f,
     .bill = 0.7f,
     .up = 0.50f,
     .tailFrac = 0.16f,
     .beakFrac = 0.25f,
     .tail = Tail::Shark,
     .back = C(158, 128, 78),
     .side = C(186, 160, 110),
     .belly = C(242, 236, 222),
     .fin = C(150, 120, 74),
     .mark = C(108, 78, 48),
     .pattern = Pattern::Mottled,
     .eyeU = 0.90f,
     .eyeSize = 0.18f},
    {.key = "roosterfish",
     .length = 1.10f,
     .height = 0.30f,
     .width = 0.13f,
     .peak = 0.60f,
     .pinch = 0.35f,
     .snout = 0.50f,
     .bill = 0.0f,
     .up = 0.55f,
     .tailFrac = 0.18f,
     .beakFrac = 0.f,
     .tail = Tail::DeepFork,
     .back = C(88, 108, 132),
     .side = C(202, 206, 212),
     .belly = C(236, 236, 236),
     .fin = C(122, 130, 142),
     .mark = C(38, 42, 54),
     .pattern = Pattern::Stripes,
     .eyeU = 0.87f,
     .eyeSize = 0.20f},
    {.key = "gulpereel",
     .length = 1.00f,
     .height = 0.06f,
     .width = 0.05f,
     .peak = 0.85f,
     .pinch = 0.10f,
     .snout = 0.00f,
     .bill = 0.0f,
     .up = 0.50f,
     .tailFrac = 0.03f,
     .beakFrac = 0.20f,
     .tail = Tail::Whip,
     .back = C(22, 22, 28),
     .side = C(32, 30, 38),
     .belly = C(46, 40, 52),
     .fin = C(26, 26, 32),
     .mark = C(0, 0, 0),
     .pattern = Pattern::Plain,
     .eyeU = 0.96f,
     .eyeSize = 0.30f},
    {.key = "halibut",
     .length = 1.50f,
     .height = 0.50f,
     .width = 0.07f,
     .peak = 0.55f,
     .pinch = 0.20f,
     .snout = 0.55f,
     .bill = 0.0f,
     .up = 0.50f,
     .tailFrac = 0.13f,
     .beakFrac = 0.f,
     .tail = Tail::Lunate,
     .back = C(92, 80, 54),
     .side = C(112, 96, 64),
     .belly = C(242, 240, 234),
     .fin = C(96, 84, 58),
     .mark = C(60, 50, 34),
     .pattern = Pattern::Mottled,
     .eyeU = 0.84f,
     .eyeSize = 0.16f},
};

Matrix4 TRS(const Vector3& p, const engine::Quaternion& q = Quat::identity, const Vector3& s = Vec3::one) {
    return MeshBuilder::TRS(p, q, s);
}

// Rounds a position to steps of 0.2 mm before hashing, so a face gets the same random value on
// each build and tiny float differences rarely change it. Negative coordinates wrap to large
// unsigned values, which is well defined and does no harm in a hash.
std::uint32_t faceKey(const Vector3& p) {
    return ArtKit::Hash(static_cast<std::uint32_t>(std::lround(p.x * 5000.f)),
                        static_cast<std::uint32_t>(std::lround(p.y * 5000.f)),
                        static_cast<std::uint32_t>(std::lround(p.z * 5000.f)));
}

// The body's profile: heights and widths along its length, from the species numbers.
struct Body {
    // Only a reference is kept, so the species must outlive the Body; the rows of kSpecies do,
    // being static.
    const Species& sp;
    // The order of these members matters: they are initialised in the order declared, and H and W
    // are computed from Lb. L is the full length and Lb the body length; H and W are the full
    // height and width at the thickest point, all in metres.
    float L, Lb, H, W, zNose;

    // For the garfish, 0.85 m long with 0.10 in the tail and 0.22 in the beak, Lb is 0.68 * 0.85 =
    // 0.578 and zNose is -0.187. The tail root then falls at -0.765, which leaves 0.085 m of tail
    // fin before -L.
    explicit Body(const Species& s)
        : sp(s),
          L(s.length),
          Lb(s.length * (1.f - s.tailFrac - s.beakFrac)),
          H(s.height * Lb),
          W(s.width * Lb),
          zNose(-s.beakFrac * s.length) {}

    // Gives the body's thickness at u as a fraction of its maximum: the pinch at the tail root, 1
    // at the peak and 0 at the snout. The two halves meet at the peak with the value 1, so there
    // is no step. The peak must lie strictly between 0 and 1, because both halves divide by it or
    // by its distance from 1.
    float shape(float u, bool forWidth) const {
        // The tail root is pinched a further quarter in width, so it ends up flatter from side to
        // side than from top to bottom.
        const float pinch = forWidth ? sp.pinch * 0.75f : sp.pinch;
        if (u <= sp.peak) {
            // A quarter sine wave rises from the pinch to the full size. For the pike, with peak
            // and pinch both 0.45, u = 0.225 gives t = 0.5, a sine term of 0.66 and a height of
            // 0.45 + 0.55 * 0.66 = 0.81.
            const float t = u / sp.peak;
            return pinch + (1.f - pinch) * std::pow(std::sin(t * Mathf::PI * 0.5f), 1.2f);
        }
        const float t = (u - sp.peak) / (1.f - sp.peak);
        // A larger exponent thins the head sooner and makes it pointed; bill lowers the exponent
        // for the width only, which keeps the head broad while it flattens. At the pike's eye, u =
        // 0.86, the height exponent 1.01 leaves 0.44 of the height, but the width exponent 0.56
        // leaves 0.64 of the width.
        float e = 0.5f + 0.6f * sp.snout;
        if (forWidth) e *= 1.f - 0.75f * sp.bill;
        // The clamp matters at the very snout, where rounding could make 1 - t * t slightly
        // negative and a fractional power of that would be NaN.
        return std::pow(std::max(0.f, 1.f - t * t), e);
    }
    // top and bottom are signed heights above and below y = 0 that share the local height by up.
    // The sabrefish, with up at 0.32, carries 68 percent of its height below the midline.
    float top(float u) const { return H * shape(u, false) * sp.up; }
    float bottom(float u) const { return -H * shape(u, false) * (1.f - sp.up); }
    float halfW(float u) const { return 0.5f * W * shape(u, true); }
    float z(float u) const { return zNose - (1.f - u) * Lb; }
    // The inverse of z, clamped, so points on the tail or beside the beak still map to an end of
    // the body instead of to a u outside 0..1.
    float uOf(float zz) const { return Mathf::Clamp01(1.f - (zNose - zz) / Lb); }
    float tailRootZ() const { return z(0.f); }
};

// Body colour: countershading (dark back, bright side, pale belly) with the species' markings.
Color paintBody(const Body& b, int id, const Vector3& c, const Vector3& n) {
    const Species& sp = b.sp;
    const float u = b.uOf(c.z);
    // Both heights shrink to zero at the snout, so they are held away from zero before the
    // division. botY stays negative, which is what makes v come out negative on the belly side.
    const float topY = std::max(b.top(u), 1e-4f), botY = std::min(b.bottom(u), -1e-4f);
    const float v = c.y >= 0.f ? c.y / topY : -c.y / botY;  // -1 belly .. 1 back
    // One random value per face, mixed with the id so that two species do not share a spot layout.
    // The spot patterns compare it with a threshold; raising the threshold turns more faces into
    // spots.
    const float h = ArtKit::Hash01(faceKey(c), static_cast<std::uint32_t>(id));
    // The side colour is pure from v = -0.1 to 0.05. Above that it blends into the back colour,
    // half way at v = 0.35 and complete at 0.65; below it blends into the belly colour, complete
    // at v = -0.65.
    Color col = v > 0.f ? ArtKit::Mix(sp.side, sp.back, Mathf::SmoothStep(0.f, 1.f, (v - 0.05f) / 0.6f))
                        : ArtKit::Mix(sp.side, sp.belly, Mathf::SmoothStep(0.f, 1.f, (-v - 0.1f) / 0.55f));
    switch (sp.pattern) {
        case Pattern::Plain:
            break;
        case Pattern::DarkSpots:
            // The lower limit on v keeps marks off the belly, as in the other patterns, each with
            // its own limit.
            if (v > -0.35f && h < 0.24f) col = sp.mark;
            break;
        case Pattern::LightSpots:
            if (std::fabs(v) < 0.75f && h < 0.33f) col = ArtKit::Mix(col, sp.mark, 0.85f);
            break;
        case Pattern::Bars:
            // The sine makes five full cycles along the body, so five bars appear, centred at u =
            // 0.05, 0.25, 0.45, 0.65 and 0.85. The threshold 0.45 makes each about 0.07 wide,
            // roughly a third of the spacing.
            if (v > -0.45f && std::sin(u * Mathf::PI * 2.f * 5.f) > 0.45f) col = ArtKit::Mix(col, sp.mark, 0.6f);
            break;
        case Pattern::Mottled: {
            // Noise is sampled much more finely along the body than up its side, which stretches
            // the blotches vertically in u-v terms. The offset keeps the second coordinate between
            // 4 and 10 while v runs from -1 to 1, and the id in the seed gives each mottled
            // species its own blotches.
            const float m = ArtKit::Noise(u * 10.f, v * 3.f + 7.f, 11u + static_cast<std::uint32_t>(id));
            if (v > -0.4f && m > 0.56f) col = ArtKit::Mix(col, sp.mark, 0.75f);
            break;
        }
        case Pattern::Stripes:
            if (id == 17) {  // two dark curved bands down the flank
                // Each band's centre moves with v, so the bands lean forward towards the back. The
                // first sits at u = 0.5 for v = -0.5, at 0.6 on the midline and at 0.7 for v =
                // 0.5, and reaches 0.07 to either side.
                const float s1 = std::fabs(u - (0.6f + 0.2f * v)), s2 = std::fabs(u - (0.33f + 0.15f * v));
                if (v > -0.5f && (s1 < 0.07f || s2 < 0.06f)) col = sp.mark;
            } else if (u > 0.62f && v > -0.6f && std::sin(u * 34.f + v * 7.f) > 0.55f) {
                col = sp.mark;  // the bright lines on the face
            }
            break;
    }
    // The species touches from here on come after the pattern on purpose: they paint over it. Here
    // the mix of 0.7 lets dark spots inside the band show through, tinted, instead of erasing
    // them.
    if (id == 6 && std::fabs(v) < 0.28f) col = ArtKit::Mix(col, C(222, 104, 118), 0.7f);  // rainbow band
    if (id == 15 && u > 0.68f && u < 0.78f && std::fabs(v) < 0.5f && std::sin(u * 240.f) > 0.3f)
        col = ArtKit::Shade(col, 0.7f);                                        // gill slits
    if (id == 13 && u > 0.9f && v < 0.35f && v > -0.45f) col = C(70, 14, 20);  // the gaping mouth
    // This must stay after all other colouring, since it replaces the pattern on the blind side
    // too. It relies on the mesh still standing upright, with +x as the eyed side; BuildFishMesh
    // turns the fish over only after painting.
    if (id == 19) col = n.x > 0.f ? col : sp.belly;                            // blind side white, eyed side brown
    // Varies the brightness of each face between 0.95 and 1.05 so that the flat facets stay
    // visible. The separate seed keeps this variation independent of the spots chosen with h.
    return ArtKit::Shade(col, 1.f + 0.05f * (2.f * ArtKit::Hash01(faceKey(c), 91u) - 1.f));
}

// Builds the skin as 17 rings of 12 points from the tail root to the snout and lofts them
// together. At u = 1 the height and width are zero, so the last ring shrinks to a point and closes
// the snout; the first ring keeps the pinched size, and the tail fin starts inside it.
Mesh bodyMesh(const Body& b) {
    constexpr int kStations = 17, kRing = 12;
    constexpr float kSquare = 2.4f;  // superellipse power: a little boxier than an ellipse
    std::vector<std::vector<Vector3>> rings;
    for (int i = 0; i < kStations; ++i) {
        // Cosine spacing crowds the rings at both ends, where the outline curves fastest. The
        // first step covers about 0.01 of the body and a step at the middle about 0.1.
        const float u = 0.5f - 0.5f * std::cos(Mathf::PI * static_cast<float>(i) / (kStations - 1));
        std::vector<Vector3> ring;
        for (int j = 0; j < kRing; ++j) {
            const float a = Mathf::PI * 2.f * static_cast<float>(j) / kRing;
            const float ca = std::cos(a), sa = std::sin(a);
            // The power 2 / 2.4 pushes points outward between the axes while leaving the axes
            // alone: at 30 degrees the ring point goes from (0.87, 0.5) to (0.89, 0.56). Powers
            // need a non-negative base, so the absolute value is taken and the sign put back.
            const float px = Mathf::Sign(ca) * std::pow(std::fabs(ca), 2.f / kSquare);
            // No sign is restored here, because the choice between top and the already negative
            // bottom supplies it in the next step.
            const float py = std::pow(std::fabs(sa), 2.f / kSquare);
            ring.push_back({b.halfW(u) * px, sa >= 0.f ? b.top(u) * py : b.bottom(u) * py, b.z(u)});
        }
        rings.push_back(std::move(ring));
    }
    return ArtKit::Loft(rings);
}

// The styles differ only in the points finOutline places between the two base corners.
enum class FinStyle { Swept, Even, Spiky, Round };

// A fin standing on the back (or hanging from the belly when `below`), from u0 (rear) to u1
// (front), `height` tall; its base sinks into the body so no gap shows.
std::vector<Vector2> finOutline(const Body& b, float u0, float u1, float height, FinStyle style, bool below) {
    // Works in side view, with x of the outline as z and y as height. Points run from front to
    // rear, so u0 must be smaller than u1 to give a positive span. edge follows the body's own
    // curve, signed, and s points away from the body, which lets one set of formulas serve back
    // and belly.
    auto edge = [&](float u) { return below ? b.bottom(u) : b.top(u); };
    const float s = below ? -1.f : 1.f;
    std::vector<Vector2> pts;
    const float z0 = b.z(u0), z1 = b.z(u1), span = z1 - z0;
    // The base corners sit at 60 percent of the body's local height, well under the skin, so that
    // a curved back between them does not leave a gap below the fin.
    pts.push_back({z1, edge(u1) * 0.6f});
    switch (style) {
        case FinStyle::Swept:
            // Falcate: the tip swept back over the rear of the base, the trailing edge hollow.
            pts.push_back({z1 - span * 0.55f, edge(Mathf::Lerp(u0, u1, 0.45f)) + s * height});
            // The rear corner hangs 2 percent of the span behind the base and the next point comes
            // 12 percent in front of it, lower down; that step forward makes the hollow in the
            // trailing edge.
            pts.push_back({z0 - span * 0.02f, edge(u0) + s * height * 0.55f});
            pts.push_back({z0 + span * 0.12f, edge(u0) + s * height * 0.2f});
            break;
        case FinStyle::Even:
            for (int k = 0; k <= 6; ++k) {
                const float t = static_cast<float>(k) / 6.f;
                const float u = Mathf::Lerp(u1, u0, t);
                // The ramp shapes both ends of the fin. At the front it climbs from 0 to 0.83 at
                // the second point and is full from the third; it stays full until the last point,
                // where it drops to 0.35, leaving a cut-off rear edge.
                const float ramp = std::min(1.f, std::min(t * 5.f, (1.f - t) * 5.f + 0.35f));
                pts.push_back({b.z(u), edge(u) + s * height * ramp});
            }
            break;
        case FinStyle::Spiky:
            for (int k = 0; k <= 8; ++k) {
                const float t = static_cast<float>(k) / 8.f;
                const float u = Mathf::Lerp(u1, u0, t);
                // Full-height points alternate with points at 60 percent, so nine points give five
                // spikes. The last factor lowers them towards the rear, down to 65 percent at t =
                // 1.
                const float tall = (k % 2 == 0) ? 1.f : 0.6f;
                pts.push_back({b.z(u) - span * 0.03f, edge(u) + s * height * tall * (1.f - 0.35f * t)});
            }
            break;
        case FinStyle::Round:
            for (int k = 0; k <= 5; ++k) {
                const float t = static_cast<float>(k) / 5.f;
                const float u = Mathf::Lerp(u1, u0, t);
                // The sine covers only the middle part of its arch, from 0.12 to 0.88 of pi, so
                // the ends start at 37 percent of the height instead of zero. The other term bows
                // the fin backwards, most at its middle.
                pts.push_back({b.z(u) - span * 0.15f * std::sin(t * Mathf::PI),
                               edge(u) + s * height * std::sin(Mathf::PI * (0.12f + 0.76f * t))});
            }
            break;
    }
    pts.push_back({z0, edge(u0) * 0.6f});
    // Mirroring the fin below the body flips the direction in which its outline turns. Reversing
    // the points restores it, so back and belly fins reach the plate builder turning the same way.
    if (below) std::reverse(pts.begin(), pts.end());
    return pts;
}

std::vector<Vector2> tailOutline(const Body& b) {
    // The tail fin starts 5 percent of the body length ahead of the tail root, and its base takes
    // the body's height at that same place, u = 0.05, so that the fin overlaps the body.
    const float zr = b.tailRootZ() + 0.05f * b.Lb;
    const float top0 = b.top(0.05f), bot0 = b.bottom(0.05f), yc = (top0 + bot0) * 0.5f;
    // tl is the length from that base to the tail tip, and the outlines count from either end with
    // it. For the ruffe, zr is -0.237 and tl 0.063, so the notch of its fork lies at -0.3 + 0.42 *
    // 0.063 = -0.273.
    const float L = b.L, tl = zr + L;
    // T is half the tail's spread, taken from the body height. Tall bodies (bream, triggerfish,
    // footballfish and halibut) use the smaller factor, or their tails would come out too large
    // for the fish.
    const float T = 0.5f * b.H * (b.sp.height > 0.35f ? 0.8f : 1.1f);
    switch (b.sp.tail) {
        case Tail::Fork:
            return {{zr, top0}, {-L, yc + T}, {-L + 0.42f * tl, yc}, {-L, yc - T}, {zr, bot0}};
        case Tail::DeepFork:
            return {{zr, top0},
                    {zr - 0.55f * tl, yc + 0.75f * T},
                    {-L, yc + 1.15f * T},
                    {-L + 0.75f * tl, yc},
                    {-L, yc - 1.15f * T},
                    {zr - 0.55f * tl, yc - 0.75f * T},
                    {zr, bot0}};
        case Tail::Round:
            return {{zr, top0}, {zr - 0.45f * tl, yc + 0.8f * T},  {-L + 0.12f * tl, yc + 0.55f * T},
                    {-L, yc},   {-L + 0.12f * tl, yc - 0.55f * T}, {zr - 0.45f * tl, yc - 0.8f * T},
                    {zr, bot0}};
        case Tail::Square:
            return {{zr, top0}, {-L, yc + 0.95f * T}, {-L + 0.1f * tl, yc}, {-L, yc - 0.95f * T}, {zr, bot0}};
        case Tail::Lunate:
            return {{zr, top0},
                    {-L, yc + 1.1f * T},
                    {-L + 0.4f * tl, yc + 0.45f * T},
                    {-L + 0.55f * tl, yc},
                    {-L + 0.4f * tl, yc - 0.45f * T},
                    {-L, yc - 1.1f * T},
                    {zr, bot0}};
        // The one lopsided tail: the upper lobe reaches all the way to -L, while the lower lobe
        // stops half way between the tip and the base.
        case Tail::Shark:
            return {{zr, top0},
                    {-L, yc + 1.05f * T},
                    {-L + 0.08f * tl, yc + 0.8f * T},
                    {-L + 0.4f * tl, yc + 0.05f * T},
                    {-L + 0.5f * tl, yc - 0.75f * T},
                    {zr - 0.2f * tl, bot0 - 0.1f * T},
                    {zr, bot0}};
        case Tail::Fringe:
        case Tail::Whip:
            break;
    }
    return {};
}

// The eel's fin: one fringe running over the back, round the tail tip and under the belly.
std::vector<Vector2> fringeOutline(const Body& b, float uTop, float uBottom, float height) {
    // The outline leaves the centreline at uTop, follows the back to the tail root, passes through
    // the tail tip at -L and returns under the belly to uBottom. Both ends lie on y = 0, inside
    // the body.
    std::vector<Vector2> pts;
    pts.push_back({b.z(uTop), 0.f});
    for (int k = 0; k <= 6; ++k) {
        const float u = uTop * (1.f - static_cast<float>(k) / 6.f);
        // The fin grows from nothing to its full height over the first 0.12 of u. With uTop = 0.62
        // the second point, at u = 0.52, already has 0.86 of the height. The belly side fades out
        // in the same way.
        pts.push_back({b.z(u), b.top(u) + height * std::min(1.f, (uTop - u) / 0.12f)});
    }
    pts.push_back({-b.L, 0.f});
    for (int k = 0; k <= 6; ++k) {
        const float u = uBottom * static_cast<float>(k) / 6.f;
        pts.push_back({b.z(u), b.bottom(u) - height * std::min(1.f, (uBottom - u) / 0.12f)});
    }
    pts.push_back({b.z(uBottom), 0.f});
    return pts;
}

// Fin colour, with a darker (or black) tip beyond `tipFrom` of the fin's reach from its base.
FacePaint finPaint(const Color& fin, const Color& tip, float tipFrom, std::function<float(const Vector3&)> reach) {
    // Everything is captured by value because the returned painter outlives this call. An empty
    // reach is allowed and gives a fin without a darker tip.
    return [=](const Vector3& c, const Vector3&) {
        const Color col = reach && reach(c) > tipFrom ? tip : fin;
        return ArtKit::Shade(col, ArtKit::Jitter(c, 0.05f, 7u));
    };
}

// A paired fin (pectoral or pelvic): a paddle whose span points out from the body along
// `outward` (in the y-z plane of the fin it is +y), swept back along -z.
void addPairedFin(Mesh& fish, const Body& b, float u, float yAt, float len, float down, float thickness,
                  const Color& fin, const Color& tip, float tipFrom) {
    // The first and last points lie slightly below y = 0, so the root of the fin sinks into the
    // body once it is attached.
    const std::vector<Vector2> outline{{0.f, -0.05f * len},
                                       {-0.15f * len, 0.5f * len},
                                       {-0.65f * len, 0.85f * len},
                                       {-0.85f * len, 0.55f * len},
                                       {-0.4f * len, -0.05f * len}};
    Mesh plate = ArtKit::Plate(outline, thickness);
    // The fin is painted once in its own space, where y is the distance from the root, and then
    // placed twice. Painting after placement would make reach depend on the side and the angle;
    // here the limit is simply tipFrom * len.
    Mesh painted;
    ArtKit::AddFaceted(painted, plate, Matrix4(1.f),
                       finPaint(fin, tip, tipFrom * len, [](const Vector3& c) { return c.y; }));
    for (float side : {1.f, -1.f}) {
        // Turns the fin's +y outward to its side and then down by the given angle: 0 would be
        // level, and 30 points it 30 degrees below the horizontal. The sign of side mirrors the
        // direction for the other flank.
        const float angle = -side * (90.f + down);
        // The root sits at 75 percent of the half width, under the skin, so the joint stays hidden
        // where the body curves.
        const Matrix4 m = TRS({side * b.halfW(u) * 0.75f, yAt, b.z(u)}, Quat::AngleAxis(angle, Vec3::forward));
        MeshBuilder::Append(fish, painted, m);
    }
}

// A thin rod from `from` along `dir` (barbels, spines, the tripod fish's stilts).
void addRay(Mesh& fish, const Vector3& from, const Vector3& dir, float len, float radius, const Color& c,
            int segments = 4) {
    const Mesh cyl = MeshBuilder::Cylinder(radius, radius * 0.35f, len, segments);
    // A look rotation cannot be built from a direction parallel to its up vector, so nearly
    // vertical rays use forward as up instead. The second turn brings the cylinder's own axis, y,
    // onto the direction.
    const engine::Quaternion q = Quat::LookRotation(dir, std::fabs(dir.y) > 0.9f ? Vec3::forward : Vec3::up) *
                                 Quat::AngleAxis(90.f, Vec3::right);
    // The cylinder is centred on its origin; shifting it by half its length along its axis puts
    // the thick end at the starting point instead of the middle.
    const Matrix4 m = TRS(from, q) * TRS({0.f, len * 0.5f, 0.f});
    ArtKit::AddSolid(fish, cyl, m, c, 0.04f, 3u);
}

void addEyes(Mesh& fish, const Body& b, int id) {
    const Species& sp = b.sp;
    const float u = sp.eyeU;
    // The eye scales with the body's height at that place but stays at least 4 mm in radius. The
    // garfish's slim head would give about 3.8 mm, so the minimum applies there.
    const float r = std::max(sp.eyeSize * b.top(u), 0.004f);
    // The order of the tests matters: the gulper eel, 18, must be caught by the first one, or the
    // test for 15 and above would give it the dark iris.
    const Color iris = id == 13 || id == 18 ? C(150, 150, 120) : (id >= 15 ? C(60, 60, 50) : C(224, 196, 90));
    const Mesh eye = MeshBuilder::Sphere(r, 8, 6);
    std::vector<Vector3> at;
    if (id == 19) {
        // Both eyes on the eyed (right) side, one above the other, as a flatfish's are.
        at = {{b.halfW(u) * 0.9f, b.top(u) * 0.35f, b.z(u)}, {b.halfW(u) * 0.9f, b.top(u) * 0.05f, b.z(u - 0.04f)}};
    } else {
        // The pike and the catfish carry their eyes higher on the head than the other species.
        const float y = b.top(u) * (id == 3 || id == 5 ? 0.45f : 0.3f);
        at = {{b.halfW(u) * 0.88f, y, b.z(u)}, {-b.halfW(u) * 0.88f, y, b.z(u)}};
    }
    for (const Vector3& p : at) {
        const float side = p.x >= 0.f ? 1.f : -1.f;
        // The ball is flattened sideways and its centre lies inside the skin, so only a shallow
        // dome shows. Faces pointing mostly outward become the pupil; side is taken from the eye's
        // own position, so both halibut eyes look the same way.
        ArtKit::AddFaceted(fish, eye, TRS(p, Quat::identity, {0.6f, 1.f, 1.f}),
                           [&](const Vector3&, const Vector3& n) { return n.x * side > 0.6f ? C(12, 12, 14) : iris; });
    }
}

// What makes each species itself beyond body, fins and tail.
void addFeatures(Mesh& fish, const Body& b, int id) {
    const Species& sp = b.sp;
    // Plate thickness is 1.2 percent of the length but at least 4 mm, a minimum that applies to
    // fish shorter than about 0.33 m. Sizes below are mostly shares of the whole length L, while
    // positions come from the body curves. Species without a case get nothing here.
    const float L = b.L, t = std::max(0.004f, 0.012f * L);
    const Color dark = ArtKit::Shade(sp.back, 0.8f);
    switch (id) {
        case kCatfish: {  // wels catfish: two long whiskers and four short chin barbels
            const float u = 0.97f;
            for (float s : {1.f, -1.f}) {
                addRay(fish, {s * b.halfW(u) * 0.8f, b.top(u) * 0.1f, b.z(u)}, {s * 0.7f, -0.15f, -0.7f}, 0.32f * L,
                       0.006f * L, dark);
                for (float k : {0.3f, 0.6f})
                    addRay(fish, {s * b.halfW(u) * k, b.bottom(u) * 0.8f, b.z(u - 0.02f)}, {s * 0.3f, -0.8f, -0.3f},
                           0.08f * L, 0.004f * L, sp.belly);
            }
            break;
        }
        case kGarfish: {  // garfish: a needle beak
            // The needle runs from 3 percent of the length inside the head to z = 0, the front of
            // the model. Its length is 0.187 + 0.0255 = 0.2125 m, and its centre is half of the
            // buried end's z.
            const Mesh beak = MeshBuilder::Cylinder(b.halfW(0.97f) * 0.8f, 0.f, -b.zNose + 0.03f * L, 5);
            ArtKit::AddSolid(fish, beak,
                             TRS({0.f, 0.f, (b.zNose - 0.03f * L) * 0.5f}, Quat::AngleAxis(90.f, Vec3::right)),
                             ArtKit::Shade(sp.back, 0.9f), 0.05f, 5u);
            break;
        }
        case kSturgeon: {  // sturgeon: rows of bony scutes and barbels under the snout
            const Mesh scute = MeshBuilder::Cone(0.018f * L, 0.025f * L, 4);
            // Eleven stations from u = 0.18 to 0.82 each get five scutes: one on the back, one on
            // each flank turned out by 90 degrees, and one on each lower edge turned by 135
            // degrees so that it points out and down.
            for (int k = 0; k < 11; ++k) {
                const float u = 0.18f + 0.64f * static_cast<float>(k) / 10.f;
                ArtKit::AddSolid(fish, scute, TRS({0.f, b.top(u), b.z(u)}), sp.mark, 0.05f, 9u);
                for (float s : {1.f, -1.f}) {
                    ArtKit::AddSolid(
                        fish, scute,
                        TRS({s * b.halfW(u) * 0.95f, 0.f, b.z(u)}, Quat::AngleAxis(-s * 90.f, Vec3::forward)), sp.mark,
                        0.05f, 9u);
                    ArtKit::AddSolid(fish, scute,
                                     TRS({s * b.halfW(u) * 0.7f, b.bottom(u) * 0.7f, b.z(u)},
                                         Quat::AngleAxis(-s * 135.f, Vec3::forward)),
                                     ArtKit::Shade(sp.mark, 0.9f), 0.05f, 9u);
                }
            }
            for (float s : {-1.f, -0.35f, 0.35f, 1.f})
                addRay(fish, {s * b.halfW(0.93f) * 0.5f, b.bottom(0.93f) * 0.8f, b.z(0.93f)}, {0.f, -1.f, 0.15f},
                       0.05f * L, 0.004f * L, sp.belly);
            break;
        }
        case kGrouper: {  // grouper: the heavy protruding lower jaw
            // The box is centred 0.043 m behind the snout and is 0.09 m long, so its front edge
            // ends 2 mm ahead of the snout; this is the jutting jaw.
            const Mesh jaw = MeshBuilder::Box({b.halfW(0.95f) * 1.5f, b.H * 0.12f, 0.09f * L});
            ArtKit::AddSolid(fish, jaw, TRS({0.f, b.bottom(0.95f) * 0.45f, b.z(0.95f)}), sp.side, 0.06f, 4u);
            break;
        }
        case kLing:  // ling: a single chin barbel
            addRay(fish, {0.f, b.bottom(0.95f) * 0.8f, b.z(0.95f)}, {0.f, -0.8f, 0.3f}, 0.06f * L, 0.005f * L,
                   sp.belly);
            break;
        case kTriggerfish: {  // triggerfish: the locking spine in front of the dorsal fin
            const float u = 0.66f;
            // The base corners lie below the back at u = 0.69 and 0.61, ahead of the soft dorsal
            // that addFins ends at 0.55, so the two fins stay apart.
            const std::vector<Vector2> spine{{b.z(u + 0.03f), b.top(u) * 0.7f},
                                             {b.z(u) - 0.02f * L, b.top(u) + 0.3f * b.H},
                                             {b.z(u - 0.05f), b.top(u - 0.05f) * 0.7f}};
            ArtKit::AddSolid(fish, ArtKit::Plate(spine, t), Matrix4(1.f), sp.fin, 0.04f, 2u);
            break;
        }
        case kFootballfish: {  // footballfish: a glowing lure on a stalk and needle teeth
            const float u = 0.78f;
            const Vector3 root{0.f, b.top(u) * 0.95f, b.z(u)};
            // The direction is normalised because it is also multiplied by the stalk's length to
            // place the lure; otherwise the ball would not sit at the end of the rod.
            const Vector3 dir = Vec3::Normalized({0.f, 0.85f, 0.45f});
            const float len = 0.32f * L;
            addRay(fish, root, dir, len, 0.012f * L, sp.fin);
            ArtKit::AddSolid(fish, MeshBuilder::Sphere(0.045f * L, 8, 6), TRS(root + dir * len), C(250, 244, 170),
                             0.03f, 6u);
            const Mesh tooth = MeshBuilder::Cone(0.012f * L, 0.06f * L, 4);
            // Seven teeth in each jaw spread across 80 percent of the mouth's width. The upper
            // cones are turned upside down, so the two rows point at each other.
            for (int k = -3; k <= 3; ++k) {
                const float x = static_cast<float>(k) / 3.f * b.halfW(0.9f) * 0.8f;
                ArtKit::AddSolid(fish, tooth,
                                 TRS({x, b.top(0.93f) * 0.3f, b.z(0.93f)}, Quat::AngleAxis(180.f, Vec3::forward)),
                                 C(236, 230, 210), 0.03f, 8u);
                ArtKit::AddSolid(fish, tooth, TRS({x, b.bottom(0.93f) * 0.3f, b.z(0.93f)}), C(236, 230, 210), 0.03f,
                                 8u);
            }
            break;
        }
        case kTripodFish: {  // tripod fish: two pelvic stilts and the long lower tail ray to stand on
            for (float s : {1.f, -1.f}) {
                addRay(fish, {s * b.halfW(0.62f) * 0.5f, b.bottom(0.62f) * 0.8f, b.z(0.62f)}, {s * 0.15f, -1.f, 0.12f},
                       0.5f * L, 0.006f * L, sp.fin);
                addRay(fish, {s * b.halfW(0.8f) * 0.8f, b.top(0.8f) * 0.2f, b.z(0.8f)}, {s * 0.5f, 0.7f, 0.5f},
                       0.3f * L, 0.004f * L, sp.fin);
            }
            // This ray is as long as the two stilts, half the fish's length, and starts near their
            // height, so the three feet end at nearly the same depth.
            addRay(fish, {0.f, b.bottom(0.02f), b.z(0.02f)}, {0.f, -0.97f, -0.2f}, 0.5f * L, 0.006f * L, sp.fin);
            break;
        }
        case kSawshark: {  // sawshark: the toothed saw and its two barbels
            std::vector<Vector2> saw;
            // The saw's root is buried 4 percent of the length in the head, and span takes it
            // forward to z = 0.
            const float z0 = b.zNose - 0.04f * L, span = -z0;
            const int teeth = 9;
            for (int k = 0; k <= teeth; ++k) {
                const float tt = static_cast<float>(k) / teeth;
                // The blade narrows from a half width of 0.026 L at the root to 0.008 L at the
                // tip, and each odd step adds 0.012 L, which makes the teeth.
                const float w = (0.008f + 0.018f * std::pow(1.f - tt, 1.5f)) * L;
                saw.push_back({z0 + span * tt, w + (k % 2 == 1 ? 0.012f * L : 0.f)});
            }
            // Walks back along the other edge with the same formula negated. Going from tip to
            // root keeps the outline a single closed loop, and both edges must use the same
            // formula to stay symmetrical.
            for (int k = teeth; k >= 0; --k) {
                const float tt = static_cast<float>(k) / teeth;
                const float w = (0.008f + 0.018f * std::pow(1.f - tt, 1.5f)) * L;
                saw.push_back({z0 + span * tt, -w - (k % 2 == 1 ? 0.012f * L : 0.f)});
            }
            // Laid flat: its outline's y becomes the saw's width along x.
            ArtKit::AddSolid(fish, ArtKit::Plate(saw, 0.008f * L),
                             TRS(Vec3::zero, Quat::AngleAxis(90.f, Vec3::forward)), ArtKit::Shade(sp.back, 1.05f),
                             0.05f, 12u);
            for (float s : {1.f, -1.f})
                addRay(fish, {s * 0.012f * L, -0.004f * L, b.zNose * 0.5f}, {s * 0.2f, -0.6f, -0.75f}, 0.09f * L,
                       0.003f * L, sp.belly);
            break;
        }
        case kRoosterfish: {  // roosterfish: the tall comb of dorsal spines
            for (int k = 0; k < 7; ++k) {
                // Seven spines run back from u = 0.7 to 0.46 while their height falls from 1.25 to
                // 0.53 of the body height. Each tip leans back 0.06 L, further than the gap to the
                // next root, so the spines overlap in side view as a comb.
                const float u = 0.7f - 0.04f * static_cast<float>(k);
                const float tall = b.H * (1.25f - 0.12f * static_cast<float>(k));
                const std::vector<Vector2> spine{{b.z(u) + 0.008f * L, b.top(u) * 0.7f},
                                                 {b.z(u) - 0.06f * L, b.top(u) + tall},
                                                 {b.z(u) - 0.012f * L, b.top(u) * 0.7f}};
                ArtKit::AddSolid(fish, ArtKit::Plate(spine, t * 0.8f), Matrix4(1.f), ArtKit::Shade(sp.mark, 1.3f),
                                 0.05f, 13u);
            }
            break;
        }
        case kGulperEel: {  // gulper eel: the huge loose jaws and the glowing tail tip
            const float z0 = b.zNose - 0.03f * L;
            std::vector<std::vector<Vector3>> rings;
            for (int k = 0; k <= 6; ++k) {
                // The pouch is a row of half rings hanging below y = 0. Its width shrinks from
                // 0.07 L to 0.02 L towards the front, while its depth goes from about 0.10 L at
                // the throat to 0.17 L near the middle and 0.08 L at the lips.
                const float tt = static_cast<float>(k) / 6.f;
                const float zz = Mathf::Lerp(z0, 0.f, tt);
                const float w = Mathf::Lerp(0.07f * L, 0.02f * L, tt);
                const float d =
                    0.16f * L * std::pow(std::sin(Mathf::PI * Mathf::Lerp(0.15f, 0.9f, tt)), 0.7f) + 0.01f * L;
                std::vector<Vector3> ring;
                for (int j = 0; j < 8; ++j) {
                    const float a = Mathf::PI * static_cast<float>(j) / 7.f;
                    ring.push_back({w * std::cos(a), -d * std::sin(a), zz});
                }
                rings.push_back(std::move(ring));
            }
            const Mesh pouch = ArtKit::Loft(rings);
            // Faces that look upward take the red of the mouth, the rest the skin colour. The
            // upper jaw below uses the same red on its underside, so the open mouth matches on
            // both sides.
            ArtKit::AddFaceted(fish, pouch, Matrix4(1.f), [&](const Vector3& c, const Vector3& n) {
                return n.y > 0.8f ? C(120, 40, 60) : ArtKit::Shade(sp.side, ArtKit::Jitter(c, 0.08f, 3u));
            });
            // Like the saw, this outline is laid flat by a quarter turn, so its y values become
            // the half width of the jaw: 0.06 L at the throat and 0.015 L at the front.
            const std::vector<Vector2> upper{{z0, 0.06f * L}, {0.f, 0.015f * L}, {0.f, -0.015f * L}, {z0, -0.06f * L}};
            ArtKit::AddFaceted(
                fish, ArtKit::Plate(upper, 0.012f * L),
                TRS({0.f, 0.012f * L, 0.f}, Quat::AngleAxis(90.f, Vec3::forward)),
                [&](const Vector3&, const Vector3& n) { return n.y < -0.8f ? C(120, 40, 60) : sp.back; });
            ArtKit::AddSolid(fish, MeshBuilder::Sphere(0.02f * L, 6, 4), TRS({0.f, 0.f, -L}), C(255, 120, 150), 0.02f,
                             1u);
            break;
        }
        default:
            break;
    }
}

void addFins(Mesh& fish, const Body& b, int id) {
    // Fin positions are given as u values, rear first, and heights as shares of the body height H,
    // while paired fins are measured in body lengths. Changing a species row therefore rescales
    // its fins without touching the cases below.
    const Species& sp = b.sp;
    const float t = std::max(0.004f, 0.012f * b.L);
    const float H = b.H;
    const Color fin = sp.fin;
    // The reef shark gets nearly black tips that start at 0.62 of the fin's reach; the others get
    // a tip 25 percent darker from 0.8 on.
    const Color tipC = id == 15 ? C(18, 18, 20) : ArtKit::Shade(fin, 0.75f);
    const float tipFrom = id == 15 ? 0.62f : 0.8f;
    auto plate = [&](const std::vector<Vector2>& outline, float height, bool below, float baseY) {
        const Mesh m = ArtKit::Plate(outline, t);
        // Reach is measured from one base height for the whole fin, the body's edge at the fin's
        // middle, so on a sloping back the tip limit is only approximate. The sign is turned round
        // for belly fins, and a zero height gives reach 0 instead of a division by zero.
        ArtKit::AddFaceted(fish, m, Matrix4(1.f), finPaint(fin, tipC, tipFrom, [=](const Vector3& c) {
                               return height > 0.f ? (below ? baseY - c.y : c.y - baseY) / height : 0.f;
                           }));
    };
    auto dorsal = [&](float u0, float u1, float hFrac, FinStyle st) {
        // The outline and the painter must get the same height, or the tip colour would start at
        // the wrong place. The reef shark's first dorsal, for example, is 0.75 * 0.19 = 0.14 m
        // tall.
        plate(finOutline(b, u0, u1, hFrac * H, st, false), hFrac * H, false, b.top((u0 + u1) * 0.5f));
    };
    auto anal = [&](float u0, float u1, float hFrac, FinStyle st) {
        plate(finOutline(b, u0, u1, hFrac * H, st, true), hFrac * H, true, b.bottom((u0 + u1) * 0.5f));
    };
    auto paired = [&](float u, float lenFrac, float down, bool pelvic) {
        // Pelvic fins attach at 75 percent of the way down to the belly edge, pectorals at 30
        // percent; nothing else differs between the two kinds.
        const float y = pelvic ? b.bottom(u) * 0.75f : b.bottom(u) * 0.3f;
        addPairedFin(fish, b, u, y, lenFrac * b.Lb, down, t, fin, tipC, tipFrom);
    };

    switch (id) {
        case kRuffe:  // ruffe: one long spiny dorsal
            dorsal(0.25f, 0.72f, 0.38f, FinStyle::Spiky);
            anal(0.2f, 0.35f, 0.25f, FinStyle::Swept);
            paired(0.72f, 0.16f, 30.f, false);
            paired(0.6f, 0.12f, 60.f, true);
            break;
        case kSabrefish:  // sabrefish: small dorsal far back, long anal, sabre pectorals
            dorsal(0.22f, 0.34f, 0.3f, FinStyle::Swept);
            anal(0.05f, 0.38f, 0.22f, FinStyle::Even);
            paired(0.74f, 0.22f, 25.f, false);
            paired(0.5f, 0.1f, 60.f, true);
            break;
        case kBream:  // bream: tall pointed dorsal, long anal
            dorsal(0.45f, 0.6f, 0.32f, FinStyle::Swept);
            anal(0.08f, 0.45f, 0.18f, FinStyle::Even);
            paired(0.75f, 0.14f, 35.f, false);
            paired(0.55f, 0.12f, 60.f, true);
            break;
        case kPike:  // pike: dorsal and anal set far back by the tail
            dorsal(0.08f, 0.22f, 0.45f, FinStyle::Round);
            anal(0.06f, 0.2f, 0.4f, FinStyle::Round);
            paired(0.76f, 0.1f, 35.f, false);
            paired(0.45f, 0.08f, 60.f, true);
            break;
        case kEel: {  // eel: one fringe round the tail
            // The eel's back, tail and belly fin is a single plate, so it bypasses the helper
            // lambdas and has no darker tip. It also stands in for the tail, which tailOutline
            // leaves empty.
            const Mesh m = ArtKit::Plate(fringeOutline(b, 0.62f, 0.45f, 0.35f * H), t * 0.7f);
            ArtKit::AddSolid(fish, m, Matrix4(1.f), fin, 0.05f, 21u);
            paired(0.88f, 0.04f, 20.f, false);
            break;
        }
        case kCatfish:  // catfish: tiny dorsal, a very long low anal
            dorsal(0.62f, 0.7f, 0.25f, FinStyle::Round);
            anal(0.02f, 0.55f, 0.22f, FinStyle::Even);
            paired(0.82f, 0.1f, 30.f, false);
            paired(0.55f, 0.07f, 60.f, true);
            break;
        case kTrout:  // trout: dorsal, the small adipose fin, anal
            dorsal(0.45f, 0.62f, 0.3f, FinStyle::Swept);
            dorsal(0.12f, 0.18f, 0.12f, FinStyle::Round);
            anal(0.14f, 0.28f, 0.22f, FinStyle::Swept);
            paired(0.75f, 0.12f, 30.f, false);
            paired(0.5f, 0.1f, 60.f, true);
            break;
        case kGarfish:  // garfish: dorsal and anal opposite, near the tail
            dorsal(0.06f, 0.24f, 0.6f, FinStyle::Even);
            anal(0.06f, 0.22f, 0.55f, FinStyle::Even);
            paired(0.8f, 0.08f, 30.f, false);
            paired(0.45f, 0.06f, 60.f, true);
            break;
        case kSturgeon:  // sturgeon: a lone dorsal far back
            dorsal(0.1f, 0.2f, 0.45f, FinStyle::Swept);
            anal(0.08f, 0.16f, 0.35f, FinStyle::Swept);
            paired(0.76f, 0.12f, 15.f, false);
            paired(0.42f, 0.08f, 50.f, true);
            break;
        case kGrouper:  // grouper: long spiny dorsal, rounded soft rays behind it
            dorsal(0.2f, 0.72f, 0.3f, FinStyle::Spiky);
            anal(0.12f, 0.3f, 0.3f, FinStyle::Round);
            paired(0.72f, 0.14f, 35.f, false);
            paired(0.62f, 0.12f, 60.f, true);
            break;
        case kLing:  // ling: a short first dorsal, a long second, a long anal
            dorsal(0.62f, 0.72f, 0.3f, FinStyle::Round);
            dorsal(0.06f, 0.58f, 0.28f, FinStyle::Even);
            anal(0.06f, 0.52f, 0.25f, FinStyle::Even);
            paired(0.8f, 0.1f, 30.f, false);
            paired(0.74f, 0.06f, 60.f, true);
            break;
        case kTriggerfish:  // triggerfish: matching soft dorsal and anal sweeping back
            dorsal(0.12f, 0.55f, 0.2f, FinStyle::Swept);
            anal(0.12f, 0.55f, 0.2f, FinStyle::Swept);
            paired(0.7f, 0.1f, 30.f, false);
            break;
        case kIcefish:  // icefish: big black fins
            dorsal(0.58f, 0.72f, 0.55f, FinStyle::Round);
            dorsal(0.12f, 0.55f, 0.45f, FinStyle::Even);
            anal(0.12f, 0.5f, 0.42f, FinStyle::Even);
            paired(0.72f, 0.26f, 20.f, false);
            paired(0.66f, 0.22f, 55.f, true);
            break;
        case kFootballfish:  // footballfish: stubby fins
            dorsal(0.15f, 0.3f, 0.12f, FinStyle::Round);
            anal(0.12f, 0.25f, 0.1f, FinStyle::Round);
            paired(0.55f, 0.1f, 20.f, false);
            break;
        case kTripodFish:  // tripod fish
            dorsal(0.45f, 0.6f, 0.45f, FinStyle::Round);
            anal(0.08f, 0.4f, 0.3f, FinStyle::Even);
            paired(0.78f, 0.1f, 30.f, false);
            break;
        case kReefShark:  // reef shark: the big first dorsal, a small second, swept pectorals
            dorsal(0.44f, 0.6f, 0.75f, FinStyle::Swept);
            dorsal(0.12f, 0.18f, 0.25f, FinStyle::Swept);
            anal(0.1f, 0.16f, 0.22f, FinStyle::Swept);
            paired(0.7f, 0.3f, 25.f, false);
            paired(0.34f, 0.1f, 45.f, true);
            break;
        case kSawshark:  // sawshark: two small dorsals, wide flat pectorals
            dorsal(0.45f, 0.54f, 0.45f, FinStyle::Swept);
            dorsal(0.2f, 0.28f, 0.4f, FinStyle::Swept);
            paired(0.74f, 0.2f, 10.f, false);
            paired(0.38f, 0.1f, 30.f, true);
            break;
        case kRoosterfish:  // roosterfish: the comb is a feature; a low second dorsal and the anal
            // This fin ends at u = 0.42, just behind the last comb spine that addFeatures places
            // at 0.46.
            dorsal(0.1f, 0.42f, 0.22f, FinStyle::Even);
            anal(0.1f, 0.3f, 0.24f, FinStyle::Swept);
            paired(0.74f, 0.16f, 30.f, false);
            paired(0.56f, 0.1f, 60.f, true);
            break;
        case kGulperEel:  // gulper eel: a low fringe along the back
            dorsal(0.05f, 0.7f, 0.4f, FinStyle::Even);
            anal(0.05f, 0.5f, 0.35f, FinStyle::Even);
            break;
        case kHalibut:  // halibut: the fringe fins all round the flat body
            // The two edge fins start at the same place near the tail, but the dorsal runs on to
            // 0.9, over the head, and the anal stops at 0.74. At 12 percent of the body height
            // they are about 8 cm tall.
            dorsal(0.06f, 0.9f, 0.12f, FinStyle::Even);
            anal(0.06f, 0.74f, 0.12f, FinStyle::Even);
            paired(0.72f, 0.1f, 40.f, false);
            break;
        default:
            break;
    }
    const std::vector<Vector2> tail = tailOutline(b);
    if (!tail.empty()) {
        const float yc = (b.top(0.05f) + b.bottom(0.05f)) * 0.5f;
        const float zr = b.tailRootZ();
        const Mesh m = ArtKit::Plate(tail, t);
        ArtKit::AddFaceted(fish, m, Matrix4(1.f), finPaint(fin, tipC, tipFrom, [=](const Vector3& c) {
                               // The divisor is the length of the tail fin behind the body. Faces
                               // in the part that overlaps the body give a negative value here,
                               // and the vertical distance, which is not negative, then takes over
                               // in the maximum.
                               const float reach = (zr - c.z) / std::max(zr + b.L, 1e-4f);
                               return std::max(reach, std::fabs(c.y - yc) / std::max(b.H, 1e-4f));
                           }));
    }
}

}  // namespace

float FishArt::Length(int id) {
    // An id outside the table gives 0, so a caller can tell it from a real fish, since the species
    // all have positive lengths.
    return id >= 0 && id < kSpeciesCount ? kSpecies[id].length : 0.f;
}

const char* FishArt::Key(int id) {
    // An unknown id gives an empty string rather than null, so the result can be used as text
    // without a check.
    return id >= 0 && id < kSpeciesCount ? kSpecies[id].key : "";
}

Mesh FishArt::BuildFishMesh(int id) {
    Mesh fish;
    // An unknown id returns a mesh with nothing in it and no name, unlike FishMesh, which returns
    // null for the same id.
    if (id < 0 || id >= kSpeciesCount) return fish;
    const Body b(kSpecies[id]);
    // The painter captures by reference, which works because the faces are coloured before this
    // call returns and b lives until the end of the function.
    ArtKit::AddFaceted(fish, bodyMesh(b), Matrix4(1.f),
                       [&](const Vector3& c, const Vector3& n) { return paintBody(b, id, c, n); });
    addFins(fish, b, id);
    addEyes(fish, b, id);
    // All parts are placed in the upright frame of b, so a new part must be added before the turn
    // that lays the fish on its side, or it would end up at the wrong angle.
    addFeatures(fish, b, id);
    // The halibut is built upright like the rest and laid on its blind side.
    if (LiesOnItsSide(id)) MeshBuilder::Transform(fish, TRS(Vec3::zero, Quat::AngleAxis(90.f, Vec3::forward)));
    fish.name = std::string("Fish_") + kSpecies[id].key;
    fish.MarkChanged();
    return fish;
}

std::shared_ptr<Mesh> FishArt::FishMesh(int id) {
    if (id < 0 || id >= kSpeciesCount) return nullptr;
    // The species key names the cache entry, so two rows with the same key would share one fish.
    // The id is captured by value, so the builder does not depend on this call's variables.
    return ArtKit::Cached(std::string("fish/") + kSpecies[id].key, [id] { return BuildFishMesh(id); });
}

engine::GameObject* FishArt::BuildFish(int id, engine::GameObject* parent) {
    auto mesh = FishMesh(id);
    // This check also guards the table access below, because FishMesh returns null for an id
    // outside the table; callers must expect null as well.
    if (!mesh) return nullptr;
    return ArtKit::MeshObject(std::string("Fish_") + kSpecies[id].key, mesh, ArtKit::VertexColorMaterial(), parent);
}

}  // namespace game::art
