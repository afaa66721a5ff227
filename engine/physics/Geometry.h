// Shape tests the physics step and ray queries share: world-space spheres and oriented boxes,
// their overlaps, contacts and ray hits. Internal to engine/physics.
#pragma once

#include "engine/math/Math.h"

namespace engine::detail {

struct WorldShape {
    enum class Kind { Sphere, Box };
    Kind kind = Kind::Sphere;
    Vector3 center{0.f};
    float radius = 0.f;                  // sphere
    glm::mat3 axes{1.f};                 // box: unit axes as columns
    Vector3 half{0.f};                   // box: half extents along the axes
    Vector3 aabbMin{0.f}, aabbMax{0.f};  // world bounds, for the broad phase

    static WorldShape Sphere(const Vector3& c, float r);
    static WorldShape Box(const Vector3& c, const glm::mat3& axes, const Vector3& half);
    void Translate(const Vector3& d);
};

struct ShapeContact {
    Vector3 normal{0.f, 1.f, 0.f};  // unit, from b towards a: moving a along it separates them
    float depth = 0.f;              // penetration; negative when they are apart but within the margin
    Vector3 point{0.f};             // a point on b's surface where they meet
};

inline bool AabbOverlap(const WorldShape& a, const WorldShape& b, float margin) {
    return a.aabbMin.x <= b.aabbMax.x + margin && b.aabbMin.x <= a.aabbMax.x + margin &&
           a.aabbMin.y <= b.aabbMax.y + margin && b.aabbMin.y <= a.aabbMax.y + margin &&
           a.aabbMin.z <= b.aabbMax.z + margin && b.aabbMin.z <= a.aabbMax.z + margin;
}

// True when the shapes overlap or are closer than `margin`; fills the contact.
bool Contact(const WorldShape& a, const WorldShape& b, float margin, ShapeContact& out);
// True when the shapes share any volume (touching faces count).
bool Overlap(const WorldShape& a, const WorldShape& b);
// First entry of a ray (unit direction) into the shape within [0, maxDistance]. A ray starting
// inside a shape does not hit it.
bool RayHit(const WorldShape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float& distance,
            Vector3& normal);

}  // namespace engine::detail
