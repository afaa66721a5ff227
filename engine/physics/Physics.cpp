#include "engine/physics/Physics.h"

#include <algorithm>
#include <cstdint>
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
    Ref<Collider> a, b;     // a belongs to a moving body
    Vector3 point, normal;  // normal from b towards a
    Vector3 velA, velB;
};

struct Candidate {
    int a, b;  // a: the entry of a moving body
    bool touched = false;
    Candidate(int a_, int b_) : a(a_), b(b_) {}
};

struct Scratch {
    std::vector<Rigidbody*> bodies;
    std::vector<SpringJoint*> joints;
    std::vector<Vector3> moved;
    std::vector<Entry> entries;
    std::vector<std::vector<int>> ofBody;
    std::vector<int> order;
    std::vector<Pair> nowTriggers, exits, enters;
    std::vector<Candidate> candidates;
    std::vector<std::pair<float, int>> depthOrder;
    std::vector<ContactRecord> nowContacts, newContacts;
    std::vector<std::uint64_t> nowKeys, oldKeys;
    void Clear() {
        bodies.clear();
        joints.clear();
        entries.clear();
        order.clear();
        nowTriggers.clear();
        exits.clear();
        enters.clear();
        candidates.clear();
        nowContacts.clear();
        newContacts.clear();
    }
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

void Physics::Register(Collider* c) {
    R().colliders.push_back(c);
}
void Physics::Unregister(Collider* c) {
    Remove(R().colliders, c);
}
void Physics::Register(Rigidbody* b) {
    R().bodies.push_back(b);
    ++R().bodyGeneration;
}
void Physics::Unregister(Rigidbody* b) {
    Remove(R().bodies, b);
    ++R().bodyGeneration;
}
void Physics::Register(SpringJoint* j) {
    R().joints.push_back(j);
}
void Physics::Unregister(SpringJoint* j) {
    Remove(R().joints, j);
}
unsigned Physics::bodyGeneration() {
    return R().bodyGeneration;
}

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
    // Working lists, kept between steps so a step allocates nothing once warmed up.
    static Scratch w;
    w.Clear();

    // 1. Bodies pick up what was done to their transforms, joints add their pull, bodies move.
    auto& bodies = w.bodies;
    for (Rigidbody* b : reg.bodies) {
        b->stepIndex_ = -1;
        if (!Usable(b)) continue;
        b->stepIndex_ = static_cast<int>(bodies.size());
        bodies.push_back(b);
    }
    for (Rigidbody* b : bodies) b->SyncFromTransform(dt);
    w.joints.assign(reg.joints.begin(), reg.joints.end());
    for (SpringJoint* j : w.joints)
        if (Usable(j)) j->ApplyForces(dt);

    w.moved.assign(bodies.size(), Vector3(0.f));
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
            w.moved[i] = step;
        }
        const float spin = glm::length(b.angularVelocity_);
        if (spin > 1e-6f) {
            b.angularVelocity_ /= 1.f + b.angularDrag_ * dt;
            b.rot_ = glm::normalize(glm::angleAxis(spin * dt, b.angularVelocity_ / spin) * b.rot_);
            b.rotDirty_ = true;
        }
    }
    for (Rigidbody* b : bodies) b->WriteTransform();

    // 2. The shapes where everything now stands; a body's shapes are a run of the body list.
    auto& entries = w.entries;
    for (Collider* c : reg.colliders) {
        if (!Usable(c)) continue;
        Rigidbody* b = c->attachedRigidbody();
        if (b && b->stepIndex_ < 0) b = nullptr;
        entries.push_back({c, b, c->worldShape(), c->isTrigger(), b && !b->isKinematic_});
    }
    w.ofBody.resize(bodies.size());
    for (auto& list : w.ofBody) list.clear();
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
        if (entries[i].body) w.ofBody[entries[i].body->stepIndex_].push_back(i);
    auto shiftBody = [&](int bi, const Vector3& d) {
        Rigidbody& b = *bodies[bi];
        b.pos_ += d;
        b.posDirty_ = true;
        for (int e : w.ofBody[bi]) entries[e].shape.Translate(d);
    };

    // 3. A fast sphere could pass through a thin solid within one step: sweep its centre
    // against the solids grown by its radius and stop it at the first one it meets.
    for (std::size_t bi = 0; bi < bodies.size(); ++bi) {
        const float len = glm::length(w.moved[bi]);
        if (len < 1e-6f) continue;
        const Vector3 dir = w.moved[bi] / len;
        float best = len;
        for (int ei : w.ofBody[bi]) {
            const Entry& e = entries[ei];
            if (e.trigger || e.shape.kind != detail::WorldShape::Kind::Sphere || len < 0.5f * e.shape.radius) continue;
            const Vector3 start = e.shape.center - w.moved[bi];
            detail::WorldShape swept = e.shape;
            swept.aabbMin = glm::min(e.shape.aabbMin, e.shape.aabbMin - w.moved[bi]);
            swept.aabbMax = glm::max(e.shape.aabbMax, e.shape.aabbMax - w.moved[bi]);
            for (const Entry& o : entries) {
                if (o.trigger || o.dynamic || (o.body && o.body == e.body)) continue;
                if (!detail::AabbOverlap(swept, o.shape, 0.f)) continue;
                // Already touching where it started (sliding along a floor): the contacts below
                // deal with that.
                detail::ShapeContact touching;
                if (detail::Contact(detail::WorldShape::Sphere(start, e.shape.radius), o.shape, kContactMargin,
                                    touching))
                    continue;
                detail::WorldShape grown = o.shape;
                if (grown.kind == detail::WorldShape::Kind::Sphere)
                    grown.radius += e.shape.radius;
                else
                    grown.half += Vector3(e.shape.radius);
                float t;
                Vector3 n;
                if (!detail::RayHit(grown, start, dir, best, t, n)) continue;
                // The grown box has square corners where the true sweep is round: a hit there
                // that the real shapes do not share is no hit.
                if (detail::Contact(detail::WorldShape::Sphere(start + dir * t, e.shape.radius), o.shape,
                                    kContactMargin, touching))
                    best = t;
            }
        }
        if (best < len) shiftBody(static_cast<int>(bi), -dir * (len - best));
    }

    // 4. Pairs worth a closer look: sweep along x over the bounds sorted by their left edge.
    auto& order = w.order;
    for (int i = 0; i < static_cast<int>(entries.size()); ++i) order.push_back(i);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        const float xa = entries[a].shape.aabbMin.x, xb = entries[b].shape.aabbMin.x;
        return xa < xb || (xa == xb && a < b);
    });
    auto& nowTriggers = w.nowTriggers;
    auto& candidates = w.candidates;  // first: the entry of a moving body
    for (std::size_t oi = 0; oi < order.size(); ++oi) {
        const int i = order[oi];
        const Entry& a = entries[i];
        for (std::size_t oj = oi + 1; oj < order.size(); ++oj) {
            const int j = order[oj];
            const Entry& b = entries[j];
            if (b.shape.aabbMin.x > a.shape.aabbMax.x + kContactMargin) break;
            if (!a.body && !b.body) continue;
            if (a.body == b.body) continue;
            if (!detail::AabbOverlap(a.shape, b.shape, kContactMargin)) continue;
            if (a.trigger || b.trigger) {
                if (detail::Overlap(a.shape, b.shape))
                    nowTriggers.push_back({Key(a.collider, b.collider), a.collider, b.collider});
            } else if (a.dynamic) {
                candidates.emplace_back(i, j);
            } else if (b.dynamic) {
                candidates.emplace_back(j, i);
            }
        }
    }

    // 5. Contacts: push moving bodies out and take away the speed that drives them in, with
    // sliding friction; no bounce.
    auto& nowContacts = w.nowContacts;
    auto& depthOrder = w.depthOrder;
    for (int pass = 0; pass < kSolverPasses; ++pass) {
        depthOrder.clear();
        for (int ci = 0; ci < static_cast<int>(candidates.size()); ++ci) {
            Candidate& cand = candidates[ci];
            const Entry& a = entries[cand.a];
            const Entry& b = entries[cand.b];
            detail::ShapeContact c;
            if (!detail::Contact(a.shape, b.shape, kContactMargin, c)) continue;
            if (!cand.touched) {
                cand.touched = true;
                nowContacts.push_back({Key(a.collider, b.collider), a.collider, b.collider, c.point, c.normal,
                                       VelocityOf(a), VelocityOf(b)});
            }
            if (c.depth > 0.f) depthOrder.emplace_back(c.depth, ci);
        }
        if (depthOrder.empty()) break;
        // Deepest first: the face a body rests on lifts it clear of the edges beside it (the
        // seam between two floor tiles) before those edges get a say.
        std::sort(depthOrder.begin(), depthOrder.end(), [](const auto& x, const auto& y) {
            return x.first > y.first || (x.first == y.first && x.second < y.second);
        });
        for (const auto& [unused, ci] : depthOrder) {
            (void)unused;
            Entry& a = entries[candidates[ci].a];
            Entry& b = entries[candidates[ci].b];
            detail::ShapeContact c;
            if (!detail::Contact(a.shape, b.shape, 0.f, c) || c.depth <= 0.f) continue;
            const float invA = 1.f / a.body->mass_;
            const float invB = b.dynamic ? 1.f / b.body->mass_ : 0.f;
            const float wA = invA / (invA + invB);
            shiftBody(a.body->stepIndex_, c.normal * (c.depth * wA));
            if (b.dynamic) shiftBody(b.body->stepIndex_, -c.normal * (c.depth * (1.f - wA)));

            const Vector3 rel = VelocityOf(a) - VelocityOf(b);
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
    }
    for (Rigidbody* b : bodies) b->WriteTransform();

    // 6. What began and ended (the lists are short; sorted keys answer "was it there before").
    auto sortedKeys = [](auto& out, const auto& list, auto key) {
        out.clear();
        for (const auto& x : list) out.push_back(key(x));
        std::sort(out.begin(), out.end());
    };
    auto has = [](const std::vector<std::uint64_t>& keys, std::uint64_t k) {
        return std::binary_search(keys.begin(), keys.end(), k);
    };
    auto pairKey = [](const Pair& p) { return p.key; };
    sortedKeys(w.nowKeys, nowTriggers, pairKey);
    sortedKeys(w.oldKeys, triggerPairs, pairKey);
    auto& exits = w.exits;
    auto& enters = w.enters;
    for (const Pair& p : triggerPairs) {
        if (has(w.nowKeys, p.key)) continue;
        // A side that was switched off or destroyed leaves without a word.
        Collider* a = p.a.get();
        Collider* b = p.b.get();
        if (a && b && Usable(a) && Usable(b)) exits.push_back(p);
    }
    for (const Pair& p : nowTriggers)
        if (!has(w.oldKeys, p.key)) enters.push_back(p);
    std::swap(triggerPairs, nowTriggers);
    sortedKeys(w.oldKeys, contactPairs, [](std::uint64_t k) { return k; });
    auto& newContacts = w.newContacts;
    contactPairs.clear();
    for (ContactRecord& r : nowContacts) {
        contactPairs.push_back(r.key);
        if (!has(w.oldKeys, r.key)) newContacts.push_back(r);
    }

    // 7. Callbacks, once the world is settled (they may move, add or switch off anything).
    if (exits.empty() && enters.empty() && newContacts.empty()) return;
    // A callback may step the world again (a test, a tool): keep this step's events apart.
    const std::vector<Pair> exitList(exits.begin(), exits.end()), enterList(enters.begin(), enters.end());
    const std::vector<ContactRecord> contactList(newContacts.begin(), newContacts.end());
    auto trigger = [](const Pair& p, bool enter) {
        if (!p.a || !p.b) return;
        Tell(p.a.get(), [&](Component& c) {
            if (Collider* other = p.b.get()) enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
        });
        Tell(p.b.get(), [&](Component& c) {
            if (Collider* other = p.a.get()) enter ? c.OnTriggerEnter(*other) : c.OnTriggerExit(*other);
        });
    };
    for (const Pair& p : exitList) trigger(p, false);
    for (const Pair& p : enterList) trigger(p, true);
    for (const ContactRecord& r : contactList) {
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
