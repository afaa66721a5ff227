#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SpringJoint.h"

namespace engine {

namespace {

struct Registry {
    std::vector<Collider*> colliders;
    std::vector<Rigidbody*> bodies;
    std::vector<SpringJoint*> joints;
    unsigned bodyGeneration = 0;
};
// Never freed: components still unregister while statics are torn down at exit.
Registry& R() {
    static Registry* r = new Registry;
    return *r;
}

template <class T>
void Remove(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}

// Touching within this gap still counts as contact, so a body resting on a floor keeps its
// contact from step to step instead of entering it again.
constexpr float kContactMargin = 0.005f;
constexpr int kSolverPasses = 4;

bool Usable(const Component* c) {
    const GameObject* go = c->gameObject();
    return go && c->awoken() && c->isActiveAndEnabled() && !c->isDestroying() && !go->isDestroying();
}

struct Entry {
    Collider* collider;
    Rigidbody* body;  // nullptr: static
    detail::WorldShape shape;
    bool trigger;
    bool dynamic;
};

struct Pair {
    std::uint64_t key;
    Ref<Collider> a, b;
};

struct ContactRecord {
    std::uint64_t key;
    Ref<Collider> a, b;  // a belongs to a moving body
    Vector3 point, normal;  // normal from b towards a
    Vector3 velA, velB;
};

// Overlaps and contacts of the last step, in the order they were found (which keeps callback
// order the same from run to run).
std::vector<Pair> triggerPairs;
std::vector<std::uint64_t> contactPairs;
int hookId = -1;

std::uint64_t Key(const Collider* a, const Collider* b) {
    auto x = static_cast<std::uint32_t>(a->GetInstanceID());
    auto y = static_cast<std::uint32_t>(b->GetInstanceID());
    if (x > y) std::swap(x, y);
    return (static_cast<std::uint64_t>(x) << 32) | y;
}

Vector3 VelocityOf(const Entry& e) {
    if (!e.body) return Vector3(0.f);
    return e.dynamic ? e.body->velocity() : e.body->kinematicVelocity();
}

// Calls `f` on every live, enabled component of the collider's object, and of its body's
// object when the body sits on a parent.
template <class F>
void Tell(Collider* self, F&& f) {
    GameObject* objects[2] = {self->gameObject(), nullptr};
    if (Rigidbody* b = self->attachedRigidbody(); b && b->gameObject() != objects[0]) objects[1] = b->gameObject();
    for (GameObject* go : objects) {
        if (!go) continue;
        std::vector<Ref<Component>> comps;
        comps.reserve(go->components().size());
        for (auto& c : go->components()) comps.emplace_back(c.get());
        for (auto& r : comps) {
            Component* c = r.get();
            if (c && c->awoken() && c->isActiveAndEnabled()) f(*c);
        }
    }
}

}  // namespace

void Physics::Register(Collider* c) { R().colliders.push_back(c); }
void Physics::Unregister(Collider* c) { Remove(R().colliders, c); }
void Physics::Register(Rigidbody* b) {
    R().bodies.push_back(b);
    ++R().bodyGeneration;
}
void Physics::Unregister(Rigidbody* b) {
    Remove(R().bodies, b);
    ++R().bodyGeneration;
}
void Physics::Register(SpringJoint* j) { R().joints.push_back(j); }
void Physics::Unregister(SpringJoint* j) { Remove(R().joints, j); }
unsigned Physics::bodyGeneration() { return R().bodyGeneration; }

void Physics::Install() {
    Reset();
    if (hookId >= 0) Application::RemoveHook(hookId);
    hookId = Application::AddHook(Phase::PhysicsStep, [] { Step(Time::deltaTime()); });
}

void Physics::Reset() {
    triggerPairs.clear();
    contactPairs.clear();
    gravity_ = Vector3(0.f, -9.81f, 0.f);
}

void Physics::Step(float dt) {
    if (dt <= 0.f) return;
    Registry& reg = R();

    // 1. Bodies pick up what was done to their transforms, joints add their pull, bodies move.
    std::vector<Rigidbody*> bodies;
    for (Rigidbody* b : reg.bodies) {
        b->stepIndex_ = -1;
        if (!Usable(b)) continue;
        b->stepIndex_ = static_cast<int>(bodies.size());
        bodies.push_back(b);
    }
    for (Rigidbody* b : bodies) b->SyncFromTransform(dt);
    for (SpringJoint* j : std::vector<SpringJoint*>(reg.joints))
        if (Usable(j)) j->ApplyForces(dt);

    std::vector<Vector3> moved(bodies.size(), Vector3(0.f));
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Rigidbody& b = *bodies[i];
        if (b.isKinematic_) continue;
        const Vector3 acc = b.acceleration_ + b.force_ / b.mass_ + (b.useGravity_ ? gravity_ : Vector3(0.f));
        const Vector3 v0 = b.velocity_;
        const Vector3 v1 = (v0 + acc * dt) / (1.f + b.drag_ * dt);
        // The mean of the old and new velocity: exact for a free flight under gravity alone.
        const Vector3 step = 0.5f * (v0 + v1) * dt;
        b.velocity_ = v1;
        b.force_ = b.acceleration_ = Vector3(0.f);
        if (step != Vector3(0.f)) {
            b.pos_ += step;
            b.posDirty_ = true;
            moved[i] = step;
        }
        const float w = glm::length(b.angularVelocity_);
        if (w > 1e-6f) {
            b.angularVelocity_ /= 1.f + b.angularDrag_ * dt;
            b.rot_ = glm::normalize(glm::angleAxis(w * dt, b.angularVelocity_ / w) * b.rot_);
            b.rotDirty_ = true;
        }
    }
    for (Rigidbody* b : bodies) b->WriteTransform();

    // 2. The shapes where everything now stands.
    std::vector<Entry> entries;
    entries.reserve(reg.colliders.size());
    std::vector<std::vector<int>> ofBody(bodies.size());
    std::vector<int> bodied;
    for (Collider* c : reg.colliders) {
        if (!Usable(c)) continue;
        Rigidbody* b = c->attachedRigidbody();
        if (b && b->stepIndex_ < 0) b = nullptr;
        const int idx = static_cast<int>(entries.size());
        entries.push_back({c, b, c->worldShape(), c->isTrigger(), b && !b->isKinematic_});
        if (b) {
            ofBody[b->stepIndex_].push_back(idx);
            bodied.push_back(idx);
        }
    }
    auto shiftBody = [&](int bi, const Vector3& d) {
        Rigidbody& b = *bodies[bi];
        b.pos_ += d;
        b.posDirty_ = true;
        for (int e : ofBody[bi]) entries[e].shape.Translate(d);
    };

    // 3. A fast sphere could pass through a thin solid within one step: sweep its centre
    // against the solids grown by its radius and stop it at the first one it meets.
    for (std::size_t bi = 0; bi < bodies.size(); ++bi) {
        const float len = glm::length(moved[bi]);
        if (len < 1e-6f) continue;
        const Vector3 dir = moved[bi] / len;
        float best = len;
        for (int ei : ofBody[bi]) {
            const Entry& e = entries[ei];
            if (e.trigger || e.shape.kind != detail::WorldShape::Kind::Sphere || len < 0.5f * e.shape.radius) continue;
            const Vector3 start = e.shape.center - moved[bi];
            for (const Entry& o : entries) {
                if (o.trigger || o.dynamic || (o.body && o.body == e.body)) continue;
                detail::WorldShape grown = o.shape;
                if (grown.kind == detail::WorldShape::Kind::Sphere)
                    grown.radius += e.shape.radius;
                else
                    grown.half += Vector3(e.shape.radius);
                float t;
                Vector3 n;
                if (detail::RayHit(grown, start, dir, best, t, n)) best = t;
            }
        }
        if (best < len) shiftBody(static_cast<int>(bi), -dir * (len - best));
    }

    // 4. Pairs worth a closer look.
    std::vector<Pair> nowTriggers;
    std::vector<std::pair<int, int>> candidates;  // first: the entry of a moving body
    for (int i : bodied) {
        const Entry& a = entries[i];
        for (int j = 0; j < static_cast<int>(entries.size()); ++j) {
            const Entry& b = entries[j];
            if (j == i || (b.body && (j < i || b.body == a.body))) continue;
            if (!detail::AabbOverlap(a.shape, b.shape, kContactMargin)) continue;
            if (a.trigger || b.trigger) {
                if (detail::Overlap(a.shape, b.shape)) nowTriggers.push_back({Key(a.collider, b.collider), a.collider, b.collider});
            } else if (a.dynamic) {
                candidates.emplace_back(i, j);
            } else if (b.dynamic) {
                candidates.emplace_back(j, i);
            }
        }
    }

    // 5. Contacts: push moving bodies out and take away the speed that drives them in, with
    // sliding friction; no bounce.
    std::vector<ContactRecord> nowContacts;
    std::unordered_set<std::uint64_t> seenContacts;
    for (int pass = 0; pass < kSolverPasses; ++pass) {
        bool pushed = false;
        for (auto [ia, ib] : candidates) {
            Entry& a = entries[ia];
            Entry& b = entries[ib];
            detail::ShapeContact c;
            if (!detail::Contact(a.shape, b.shape, kContactMargin, c)) continue;
            const Vector3 va = VelocityOf(a), vb = VelocityOf(b);
            const std::uint64_t key = Key(a.collider, b.collider);
            if (seenContacts.insert(key).second)
                nowContacts.push_back({key, a.collider, b.collider, c.point, c.normal, va, vb});

            const float invA = 1.f / a.body->mass_;
            const float invB = b.dynamic ? 1.f / b.body->mass_ : 0.f;
            const float wA = invA / (invA + invB);
            if (c.depth > 0.f) {
                shiftBody(a.body->stepIndex_, c.normal * (c.depth * wA));
                if (b.dynamic) shiftBody(b.body->stepIndex_, -c.normal * (c.depth * (1.f - wA)));
                pushed = true;
            }
            const Vector3 rel = va - vb;
            const float vn = glm::dot(rel, c.normal);
            if (vn >= 0.f) continue;
            Vector3 change = -vn * c.normal;
            const Vector3 tangent = rel - vn * c.normal;
            const float slide = glm::length(tangent);
            if (slide > 1e-7f) {
                const float mu = 0.5f * (a.collider->friction() + b.collider->friction());
                change -= tangent / slide * std::min(slide, mu * -vn);
            }
            a.body->velocity_ += change * wA;
            if (b.dynamic) b.body->velocity_ -= change * (1.f - wA);
        }
        if (!pushed) break;
    }
    for (Rigidbody* b : bodies) b->WriteTransform();

    // 6. What began and ended.
    std::unordered_set<std::uint64_t> nowTriggerKeys, oldTriggerKeys;
    for (const Pair& p : nowTriggers) nowTriggerKeys.insert(p.key);
    for (const Pair& p : triggerPairs) oldTriggerKeys.insert(p.key);
    std::vector<Pair> exits, enters;
    for (const Pair& p : triggerPairs) {
        if (nowTriggerKeys.count(p.key)) continue;
        // A side that was switched off or destroyed leaves without a word.
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (a && b && Usable(a) && Usable(b)) exits.push_back(p);
    }
    for (const Pair& p : nowTriggers)
        if (!oldTriggerKeys.count(p.key)) enters.push_back(p);
    std::unordered_set<std::uint64_t> oldContactKeys(contactPairs.begin(), contactPairs.end());
    std::vector<ContactRecord> newContacts;
    contactPairs.clear();
    for (ContactRecord& r : nowContacts) {
        contactPairs.push_back(r.key);
        if (!oldContactKeys.count(r.key)) newContacts.push_back(std::move(r));
    }
    triggerPairs = std::move(nowTriggers);

    // 7. Callbacks, once the world is settled (they may move, add or switch off anything).
    auto trigger = [](const Pair& p, bool enter) {
        if (!p.a || !p.b) return;
        Tell(p.a.get(), [&](Component& c) {
            if (Collider* other = p.b.get()) enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
        });
        Tell(p.b.get(), [&](Component& c) {
            if (Collider* other = p.a.get()) enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
        });
    };
    for (const Pair& p : exits) trigger(p, false);
    for (const Pair& p : enters) trigger(p, true);
    for (const ContactRecord& r : newContacts) {
        auto tell = [&r](const Ref<Collider>& self, const Ref<Collider>& other, const Vector3& normal,
                         const Vector3& rel) {
            Collider* s = self.get();
            Collider* o = other.get();
            if (!s || !o) return;
            Collision info;
            info.collider = o;
            info.gameObject = o->gameObject();
            info.rigidbody = o->attachedRigidbody();
            info.transform = o->transform();
            info.point = r.point;
            info.normal = normal;
            info.relativeVelocity = rel;
            Tell(s, [&](Component& c) {
                Collision copy = info;  // each listener gets its own
                c.OnCollisionEnter(copy);
            });
        };
        tell(r.a, r.b, r.normal, r.velB - r.velA);
        tell(r.b, r.a, -r.normal, r.velA - r.velB);
    }
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      RaycastHit& hit, QueryTriggerInteraction triggers) {
    const float len = glm::length(direction);
    if (len < 1e-6f || !(maxDistance >= 0.f)) return false;
    const Vector3 dir = direction / len;
    const auto mask = static_cast<std::uint32_t>(layerMask);
    bool found = false;
    float best = maxDistance;
    for (Collider* c : R().colliders) {
        if (!Usable(c)) continue;
        if (c->isTrigger() && triggers == QueryTriggerInteraction::Ignore) continue;
        const int layer = c->gameObject()->layer();
        if (layer < 0 || layer > 31 || !((mask >> layer) & 1u)) continue;
        float t;
        Vector3 n;
        if (!detail::RayHit(c->worldShape(), origin, dir, best, t, n)) continue;
        if (found && t >= hit.distance) continue;
        found = true;
        best = t;
        hit.point = origin + dir * t;
        hit.normal = n;
        hit.distance = t;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        hit.transform = c->transform();
    }
    return found;
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
    return Raycast(origin, direction, maxDistance, layerMask, hit, triggers);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit ignored;
    return Raycast(origin, direction, maxDistance, layerMask, ignored, triggers);
}

}  // namespace engine
