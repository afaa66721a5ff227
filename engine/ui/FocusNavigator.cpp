#include "engine/ui/FocusNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace engine {

namespace {

std::optional<Rect> RectOfButton(Button* b) {
    auto* rt = b ? b->gameObject()->GetComponent<RectTransform>() : nullptr;
    return rt ? UI::RectOf(rt) : std::nullopt;
}

std::optional<Vector2> CentreOf(Button* b) {
    const auto r = RectOfButton(b);
    if (!r) return std::nullopt;
    return r->center();
}

bool IsUnder(GameObject* hit, GameObject* control) {
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == control) return true;
    return false;
}

}  // namespace

std::vector<Button*> FocusNavigator::Reachable(const std::vector<Ref<GameObject>>& scopes) {
    std::vector<Button*> out;
    for (Button* b : FindObjectsOfType<Button>()) {
        if (!b->isActiveAndEnabled() || !b->IsInteractable()) continue;
        if (!scopes.empty() && std::none_of(scopes.begin(), scopes.end(), [b](const Ref<GameObject>& s) {
                return s && s->activeInHierarchy() && IsUnder(b->gameObject(), s.get());
            }))
            continue;
        const auto c = CentreOf(b);
        if (c && IsUnder(UI::Raycast(*c), b->gameObject())) out.push_back(b);
    }
    return out;
}

Button* FocusNavigator::First(const std::vector<Button*>& candidates) {
    Button* best = nullptr;
    Vector2 at{0.f};
    for (Button* b : candidates) {
        const Vector2 c = *CentreOf(b);
        // Rows within a few pixels count as one.
        if (!best || c.y > at.y + 4.f || (std::abs(c.y - at.y) <= 4.f && c.x < at.x)) best = b, at = c;
    }
    return best;
}

Button* FocusNavigator::Nearest(Button* from, Vector2 dir, const std::vector<Button*>& candidates) {
    const auto fromRect = RectOfButton(from);
    if (!fromRect) return nullptr;
    const Vector2 origin = fromRect->center();
    const bool sideways = std::abs(dir.x) > std::abs(dir.y);
    Button* best = nullptr;
    float bestScore = 1e30f;
    for (Button* b : candidates) {
        if (b == from) continue;
        const Rect r = *RectOfButton(b);
        const Vector2 d = r.center() - origin;
        const float along = d.x * dir.x + d.y * dir.y;
        const float across = std::abs(d.x * dir.y - d.y * dir.x);
        // Ahead, within a wide cone; straight ahead beats a little nearer but far off the line.
        if (along <= 1.f || across > along * 2.f) continue;
        // A button in line with this one (sharing some of its row going sideways, of its column
        // going up or down) beats any that is not: from a big button, a small one below and to
        // the side is nearer than the big one beside it, but the key asked for the one beside.
        const bool inLine = sideways ? r.yMin() < fromRect->yMax() && r.yMax() > fromRect->yMin()
                                     : r.xMin() < fromRect->xMax() && r.xMax() > fromRect->xMin();
        const float score = along + across * 2.f + (inLine ? 0.f : 1e6f);
        if (score < bestScore) bestScore = score, best = b;
    }
    return best;
}

void FocusNavigator::Awake() {
    EnsureRing();
}

void FocusNavigator::EnsureRing() {
    // The ring lives under the focused button, so a screen destroyed with it takes it along.
    if (ring_) return;
    GameObject* go = GameObject::Create("FocusRing");
    auto* rt = go->AddComponent<RectTransform>();
    rt->Stretch();
    Image* img = go->AddComponent<Image>();
    img->setSprite(Sprites::RoundedOutline(40, 8));
    img->setType(Image::Type::Sliced);
    img->setColor(ringColor);
    img->setRaycastTarget(false);
    go->SetActive(false);
    ring_ = go;
}

void FocusNavigator::OnDestroy() {
    if (ring_) GameObject::Destroy(ring_.get());
}

void FocusNavigator::Focus(Button* b) {
    focused_ = b;
    PlaceRing();
}

void FocusNavigator::PlaceRing() {
    EnsureRing();
    Button* b = focused_.get();
    if (!b) {
        ring_->SetActive(false);
        return;
    }
    // The ring is the button's last child, so it is drawn over the button and moves with it.
    Transform* t = ring_->transform();
    if (t->parent() != b->transform() || t->GetSiblingIndex() + 1 != b->transform()->childCount())
        t->SetParent(b->transform(), false);
    auto* rt = ring_->GetComponent<RectTransform>();
    rt->Stretch();
    rt->setOffsetMin({-ringMargin, -ringMargin});
    rt->setOffsetMax({ringMargin, ringMargin});
    ring_->SetActive(true);
}

std::vector<Ref<GameObject>> FocusNavigator::ShownScopes() const {
    std::vector<Ref<GameObject>> shown;
    for (const Ref<GameObject>& s : scopes)
        if (s && s->activeInHierarchy()) shown.push_back(s);
    for (const std::string& path : scopePaths)
        if (UI::FindRect(path))
            if (RectTransform* rt = UI::Find(path)) shown.emplace_back(rt->gameObject());
    return shown;
}

void FocusNavigator::Update() {
    const bool scoped = !scopes.empty() || !scopePaths.empty();
    const std::vector<Ref<GameObject>> shown = scoped ? ShownScopes() : std::vector<Ref<GameObject>>{};
    if (Input::pointerActive() || (scoped && shown.empty())) {
        if (ring_ && ring_->activeSelf()) ring_->SetActive(false);
        return;
    }
    const struct {
        KeyCode key;
        Vector2 dir;
    } moves[] = {{KeyCode::UpArrow, {0.f, 1.f}},
                 {KeyCode::DownArrow, {0.f, -1.f}},
                 {KeyCode::LeftArrow, {-1.f, 0.f}},
                 {KeyCode::RightArrow, {1.f, 0.f}}};
    for (const auto& m : moves) {
        if (!Input::GetKeyDown(m.key)) continue;
        const std::vector<Button*> reachable = Reachable(shown);
        Button* current = focused_.get();
        const bool stillThere = current && std::find(reachable.begin(), reachable.end(), current) != reachable.end();
        // The first press only shows where the focus is (or puts it on the main action, or the
        // first button).
        if (!stillThere) {
            Button* start = nullptr;
            for (const Ref<Button>& b : preferred)
                if (b && std::find(reachable.begin(), reachable.end(), b.get()) != reachable.end()) {
                    start = b.get();
                    break;
                }
            Focus(start ? start : First(reachable));
        } else if (!ringShown())
            PlaceRing();
        else if (Button* next = Nearest(current, m.dir, reachable))
            Focus(next);
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::Space)) {
        Button* b = focused_.get();
        if (!b || !ringShown()) return;
        const std::vector<Button*> reachable = Reachable(shown);
        if (std::find(reachable.begin(), reachable.end(), b) == reachable.end()) {
            ring_->SetActive(false);
            return;
        }
        b->Press();
    }
    // A screen that closed under the ring takes the ring's look away with it.
    if (ringShown() && (!focused_ || !focused_->isActiveAndEnabled())) ring_->SetActive(false);
}

}  // namespace engine
