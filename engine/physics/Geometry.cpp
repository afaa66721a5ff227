/*
 * Builds world-space spheres and boxes with their bounds, and works out how two of them touch and
 * where a ray enters one. Contact picks the pair test by kind and keeps the normal pointing from b
 * to a; Overlap is Contact with no margin. Sphere and ray tests against a box run in the box's own
 * frame, reached with the transpose of its axes, so those columns must stay unit length and
 * perpendicular. A false result from Contact or RayHit leaves the caller's outputs unwritten.
 */
#include "engine/physics/Geometry.h"

#include <limits>

namespace engine::detail {

WorldShape WorldShape::Sphere(const Vector3& c, float r) {
    WorldShape s;
    s.kind = Kind::Sphere;
    s.center = c;
    s.radius = r;
    s.aabbMin = c - Vector3(r);
    s.aabbMax = c + Vector3(r);
    return s;
}

WorldShape WorldShape::Box(const Vector3& c, const glm::mat3& axes, const Vector3& half) {
    WorldShape s;
    s.kind = Kind::Box;
    s.center = c;
    s.axes = axes;
    s.half = half;
    // World extent of an oriented box: each axis contributes |axis| × its half length.
    const Vector3 ext = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    s.aabbMin = c - ext;
    s.aabbMax = c + ext;
    return s;
}

// Centre and bounds must move together, or the broad phase would test stale bounds; axes and
// extents do not depend on position.
void WorldShape::Translate(const Vector3& d) {
    center += d;
    aabbMin += d;
    aabbMax += d;
}

namespace {

Vector3 ClosestPointInBox(const WorldShape& box, const Vector3& p) {
    const Vector3 local = glm::transpose(box.axes) * (p - box.center);
    // A point already inside passes the clamp unchanged and comes back as it went in.
    const Vector3 clamped = glm::clamp(local, -box.half, box.half);
    return box.center + box.axes * clamped;
}

bool SphereSphere(const WorldShape& a, const WorldShape& b, float margin, ShapeContact& out) {
    const Vector3 d = a.center - b.center;
    const float dist = glm::length(d);
    const float reach = a.radius + b.radius;
    // Radii of 0.5 and 0.5 at distance 1.003 with margin 0.005 pass, giving a depth of about
    // -0.003.
    if (dist > reach + margin) return false;
    // Concentric spheres have no preferred direction; pushing up is what a player expects.
    out.normal = dist > 1e-6f ? d / dist : Vec3::up;
    out.depth = reach - dist;
    out.point = b.center + out.normal * b.radius;
    return true;
}

bool SphereBox(const WorldShape& s, const WorldShape& box, float margin, ShapeContact& out) {
    const Vector3 local = glm::transpose(box.axes) * (s.center - box.center);
    const Vector3 clamped = glm::clamp(local, -box.half, box.half);
    const Vector3 diff = local - clamped;
    const float dist2 = glm::dot(diff, diff);
    // An offset left after clamping means the centre is outside. Near zero it has no usable
    // direction, so the face search below takes over.
    if (dist2 > 1e-12f) {
        const float dist = std::sqrt(dist2);
        if (dist > s.radius + margin) return false;
        out.normal = box.axes * (diff / dist);
        out.depth = s.radius - dist;
        out.point = box.center + box.axes * clamped;
        return true;
    }
    // Centre inside the box: leave through the nearest face.
    int axis = 0;
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i < 3; ++i) {
        const float room = box.half[i] - std::fabs(local[i]);
        if (room < best) {
            best = room;
            axis = i;
        }
    }
    const float sign = local[axis] >= 0.f ? 1.f : -1.f;
    out.normal = box.axes[axis] * sign;
    // The centre must travel to the face and a full radius beyond: 0.2 from the face with radius
    // 0.5 gives 0.7.
    out.depth = s.radius + best;
    Vector3 onFace = local;
    onFace[axis] = box.half[axis] * sign;
    out.point = box.center + box.axes * onFace;
    return true;
}

// Separating axis test over the three face axes of each box and the nine cross products of their
// edges. A gap wider than the margin on one axis proves them apart; otherwise the axis of least
// overlap, the shortest way out, becomes the normal.
bool BoxBox(const WorldShape& a, const WorldShape& b, float margin, ShapeContact& out) {
    const Vector3 d = a.center - b.center;
    float bestOverlap = std::numeric_limits<float>::max();
    Vector3 bestAxis = Vec3::up;
    // The bias handicaps an axis: after a face overlap of 0.02, an edge axis at 0.01995 counts as
    // 0.02005 and loses.
    auto test = [&](Vector3 axis, float bias) {
        const float len = glm::length(axis);
        if (len < 1e-5f) return true;  // parallel edges: covered by the face axes
        axis /= len;
        float ra = 0.f, rb = 0.f;
        for (int i = 0; i < 3; ++i) {
            ra += a.half[i] * std::fabs(glm::dot(a.axes[i], axis));
            rb += b.half[i] * std::fabs(glm::dot(b.axes[i], axis));
        }
        const float centre = glm::dot(d, axis);
        const float overlap = ra + rb - std::fabs(centre);
        if (overlap < -margin) return false;
        // Face axes win near-ties so resting boxes keep a steady normal.
        if (overlap + bias < bestOverlap) {
            bestOverlap = overlap + bias;
            bestAxis = centre >= 0.f ? axis : -axis;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i)
        if (!test(a.axes[i], 0.f) || !test(b.axes[i], 0.f)) return false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (!test(glm::cross(a.axes[i], b.axes[j]), 1e-4f)) return false;
    out.normal = bestAxis;
    out.depth = bestOverlap;
    out.point = ClosestPointInBox(b, a.center);
    return true;
}

}  // namespace

bool Contact(const WorldShape& a, const WorldShape& b, float margin, ShapeContact& out) {
    using K = WorldShape::Kind;
    if (a.kind == K::Sphere && b.kind == K::Sphere) return SphereSphere(a, b, margin, out);
    if (a.kind == K::Sphere) return SphereBox(a, b, margin, out);
    if (b.kind == K::Sphere) {
        if (!SphereBox(b, a, margin, out)) return false;
        // The point found lies on a's surface; report it on b's (the sphere's) side instead.
        out.point = b.center + out.normal * b.radius;
        // Here a is the box, so SphereBox's normal runs from a to b and has to be turned round.
        out.normal = -out.normal;
        return true;
    }
    return BoxBox(a, b, margin, out);
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
    ShapeContact c;
    return Contact(a, b, 0.f, c) && c.depth >= 0.f;
}

bool RayHit(const WorldShape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float& distance,
            Vector3& normal) {
    if (s.kind == WorldShape::Kind::Sphere) {
        const Vector3 oc = origin - s.center;
        const float b = glm::dot(oc, dir);
        const float c = glm::dot(oc, oc) - s.radius * s.radius;
        if (c < 0.f) return false;  // starts inside
        // The quadratic assumes a unit dir. From 5 away, aimed at the centre of a sphere of radius
        // 1, b is -5, c is 24, disc is 1 and the nearer root is 4.
        const float disc = b * b - c;
        if (disc < 0.f) return false;
        const float t = -b - std::sqrt(disc);
        if (t < 0.f || t > maxDistance) return false;
        distance = t;
        normal = Vec3::Normalized(origin + dir * t - s.center);
        return true;
    }
    const glm::mat3 inv = glm::transpose(s.axes);
    const Vector3 o = inv * (origin - s.center);
    const Vector3 d = inv * dir;
    float tmin = -std::numeric_limits<float>::max();
    float tmax = std::numeric_limits<float>::max();
    int axis = -1;
    float sign = 1.f;
    // Each axis yields the stretch of the ray between two opposite faces. The ray is in the box
    // where the stretches overlap, so the latest entry is the hit and its face supplies the
    // normal.
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces either misses or gets no limit from them; dividing by d[i]
        // would blow up.
        if (std::fabs(d[i]) < 1e-8f) {
            if (std::fabs(o[i]) > s.half[i]) return false;
            continue;
        }
        float t1 = (-s.half[i] - o[i]) / d[i];
        float t2 = (s.half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
            tmin = t1;
            axis = i;
            sign = d[i] > 0.f ? -1.f : 1.f;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // A negative tmin means the ray starts inside the box or has it behind.
    if (axis < 0 || tmin < 0.f || tmin > maxDistance) return false;
    distance = tmin;
    normal = s.axes[axis] * sign;
    return true;
}

}  // namespace engine::detail
