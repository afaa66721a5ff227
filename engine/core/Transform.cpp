/*
 * Stores a local pose and derives world values from it by walking up the parents, which are
 * reached through the game object. World matrix, world rotation and version are cached on first
 * read, parents before children, and a pose change goes through touch(), which clears those caches
 * down the subtree. World setters convert into the parent's space and then use the local setters.
 * The parenting and order methods edit the owning lists directly: the parent's children_ or, for a
 * root object, the scene's roots_.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

namespace {
// Shared by all transforms, so a later change gets a higher number than an earlier one, whichever
// object it happens on.
unsigned long globalPoseVersion = 0;
}

// onPoseChanged() runs for this transform alone; descendants only lose their caches and are not
// called.
void Transform::touch() {
    version_ = ++globalPoseVersion;
    dropWorldCache();
    onPoseChanged();
}

// Without force the walk stops at a node with no flag set, which is right only while reading a
// child's world pose also caches its parent. With force it goes through such nodes too.
void Transform::dropWorldCache(bool force) {
    if (!force && !matrixCached_ && !rotationCached_ && !versionCached_) return;
    matrixCached_ = rotationCached_ = versionCached_ = false;
    for (auto& ch : gameObject()->children()) ch->transform()->dropWorldCache(force);
}

unsigned long Transform::version() const {
    // Cached like the world pose (parents first), so the flags' rule for clearing holds.
    if (versionCached_) return treeVersion_;
    const Transform* p = parent();
    // Takes the newest change on the way to the root: own version 5 under a parent at 7 gives 7,
    // and touching this transform next gives 8 or more.
    treeVersion_ = p ? std::max(version_, p->version()) : version_;
    versionCached_ = true;
    return treeVersion_;
}

void Transform::setLocalPosition(const Vector3& p) {
    localPosition_ = p;
    touch();
}
void Transform::setLocalRotation(const Quaternion& q) {
    localRotation_ = glm::normalize(q);
    touch();
}
void Transform::setLocalScale(const Vector3& s) {
    localScale_ = s;
    touch();
}

Matrix4 Transform::localToWorldMatrix() const {
    if (matrixCached_) return worldMatrix_;
    // Applied right to left: scale first, then rotation, then the move, so the local position is
    // not affected by the object's own scale or rotation.
    Matrix4 local = glm::translate(Matrix4(1.f), localPosition_) * glm::mat4_cast(localRotation_) *
                    glm::scale(Matrix4(1.f), localScale_);
    worldMatrix_ = parent() ? parent()->localToWorldMatrix() * local : local;
    matrixCached_ = true;
    return worldMatrix_;
}

Vector3 Transform::position() const {
    Transform* p = parent();
    if (!p) return localPosition_;
    // Needs the parent's matrix only, since own rotation and scale do not move the object's
    // origin.
    return Vector3(p->localToWorldMatrix() * Vector4(localPosition_, 1.f));
}

void Transform::setPosition(const Vector3& w) {
    Transform* p = parent();
    setLocalPosition(p ? Vector3(p->worldToLocalMatrix() * Vector4(w, 1.f)) : w);
}

Quaternion Transform::rotation() const {
    // Roots cache too: a cleared flag is what tells a pose change to clear the children.
    if (rotationCached_) return worldRotation_;
    Transform* p = parent();
    worldRotation_ = p ? p->rotation() * localRotation_ : localRotation_;
    rotationCached_ = true;
    return worldRotation_;
}

void Transform::setRotation(const Quaternion& q) {
    Transform* p = parent();
    // Takes the parent's turn out first: under a parent turned 90 degrees about y, a world turn of
    // 120 about y is stored as 30.
    setLocalRotation(p ? glm::inverse(p->rotation()) * q : q);
}

Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    // Multiplies axis by axis and ignores rotation, so a turned child under an unevenly scaled
    // parent gets only an approximate scale.
    for (Transform* p = parent(); p; p = p->parent()) s *= p->localScale_;
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& p) const {
    return Vector3(localToWorldMatrix() * Vector4(p, 1.f));
}
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return Vector3(worldToLocalMatrix() * Vector4(p, 1.f));
}
Vector3 Transform::TransformVector(const Vector3& v) const {
    // With w = 0 the translation drops out, while rotation and scale still apply.
    return Vector3(localToWorldMatrix() * Vector4(v, 0.f));
}

// Self turns v by the world rotation but does not scale it, so the distance is in world units
// either way.
void Transform::Translate(const Vector3& v, Space space) {
    if (space == Space::Self)
        setPosition(position() + TransformDirection(v));
    else
        setPosition(position() + v);
}

// Multiplying on the right turns about the object's own axes, on the left about the world's;
// swapping the order swaps the two meanings.
void Transform::Rotate(const Vector3& euler, Space space) {
    const Quaternion q = Quat::Euler(euler);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    const Quaternion q = Quat::AngleAxis(degrees, axis);
    if (space == Space::Self)
        setLocalRotation(localRotation_ * q);
    else
        setRotation(q * rotation());
}

void Transform::LookAt(const Vector3& target, const Vector3& worldUp) {
    const Vector3 d = target - position();
    // A target at the object's own position gives no direction to look in, so the rotation is
    // kept.
    if (glm::length(d) < 1e-6f) return;
    setRotation(Quat::LookRotation(d, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
    auto& ch = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(ch.size())) return nullptr;
    return ch[index]->transform();
}

int Transform::GetSiblingIndex() const {
    GameObject* go = gameObject();
    const auto& list = go->parent() ? go->parent()->children_ : go->scene()->roots_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == go) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    auto& list = go->parent() ? go->parent()->children_ : go->scene()->roots_;
    const int from = GetSiblingIndex();
    // The clamp is what lets SetAsLastSibling() pass a huge index.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from == to) return;
    GameObject::hierarchyChanged();
    // Moved out before the erase, so that removing the slot does not destroy the object. The index
    // counts in the list after removal: A to 2 in A, B, C, D gives B, C, A, D.
    auto item = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}

Transform* Transform::Find(const std::string& path) const {
    // Walks the names in place: lookups run every frame, so no pieces are copied out.
    const Transform* t = this;
    const std::string_view all(path);
    std::size_t at = 0;
    while (at <= all.size()) {
        const std::size_t slash = std::min(all.find('/', at), all.size());
        const std::string_view part = all.substr(at, slash - at);
        at = slash + 1;
        // Empty parts are skipped, so "a//b" and "/a/b/" find the same as "a/b", and an empty path
        // returns this transform.
        if (part.empty()) continue;
        Transform* next = nullptr;
        // The first child with the name wins; if the rest of the path fails under it, a later
        // child of the same name is not tried.
        for (auto& ch : t->gameObject()->children())
            if (std::string_view(ch->name()) == part) {
                next = ch->transform();
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

// Counts a transform as a child of itself, which SetParent relies on to refuse an object as its
// own parent.
bool Transform::IsChildOf(const Transform* p) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == p) return true;
    return false;
}

void Transform::SetParent(Transform* p, bool worldPositionStays) {
    GameObject* go = gameObject();
    GameObject* newParent = p ? p->gameObject() : nullptr;
    if (newParent == go->parent()) return;
    if (p && p->IsChildOf(this)) return;  // would make a cycle

    // Read before the detach, while the old parent chain still defines the world pose.
    const Vector3 wp = position();
    const Quaternion wr = rotation();
    const Vector3 ws = lossyScale();

    // Ownership passes through this pointer into the new list; go stays valid because the object
    // itself does not move.
    std::unique_ptr<GameObject> owned = SceneManager::Detach(go);
    if (newParent) {
        newParent->children_.push_back(std::move(owned));
        go->parent_ = newParent;
        SceneManager::MoveToScene(go, newParent->scene());
    } else {
        Scene* s = go->scene();
        s->roots_.push_back(std::move(owned));
        go->parent_ = nullptr;
    }

    if (worldPositionStays) {
        Transform* np = parent();
        if (np) {
            localPosition_ = Vector3(np->worldToLocalMatrix() * Vector4(wp, 1.f));
            localRotation_ = glm::normalize(glm::inverse(np->rotation()) * wr);
            const Vector3 ps = np->lossyScale();
            // Divides out the parent's scale per axis: world 6 under a parent of 2 gives 3. An
            // axis where the parent's scale is 0 gets 0 instead of a division by zero.
            localScale_ =
                Vector3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
        } else {
            localPosition_ = wp;
            localRotation_ = wr;
            localScale_ = ws;
        }
    }
    // Needed even when the local values are unchanged, because the new parent changes the world
    // pose. The fields above are written directly, so this happens once, after parent_ is set.
    touch();
    SceneManager::OnParentChanged(go);
}

}  // namespace engine
