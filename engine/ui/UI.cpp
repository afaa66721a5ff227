#include "engine/ui/UI.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {
struct CanvasCache;
}

// The UI's layout pass, a friend of the classes whose layout state it writes.
struct UIInternals {
    static void layout(CanvasCache& cc, bool full);
};

namespace {

// One object of a canvas tree, in drawing order (depth first, siblings in order). The list is
// rebuilt only when the tree's shape changes; each frame a walk checks that it still matches.
struct Node {
    GameObject* go = nullptr;
    int id = 0;                    // instance id: tells a new object at a freed address apart
    std::size_t components = 0;    // component count at build time
    bool active = false;           // active in the hierarchy at build time (inactive: no children)
    int parent = -1;
    int end = 0;                   // one past the last node of the subtree
    RectTransform* rt = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Selectable* selectable = nullptr;

    // Layout results.
    Rect rect{};
    Matrix4 toScreen{1.f};
    float alpha = 1.f;
    bool blocks = true;
    bool interactable = true;
    int clip = -1;      // index into the canvas's clip rectangles
    int control = -1;   // nearest node at or above with an enabled Selectable
    bool changed = false;
};

struct CanvasCache {
    Canvas* canvas = nullptr;
    std::vector<Node> nodes;
    std::vector<Rect> clips;
    std::uint64_t seenChanges = 0;
    unsigned seenScreen = 0;
    bool valid = false;
    Vector2 size{0.f};
    float scale = 1.f;
};

std::vector<Canvas*> canvases;
long canvasCounter = 0;
std::unordered_map<const Canvas*, CanvasCache> caches;
std::vector<ScrollRect*> scrollRects;
std::vector<CanvasCache*> ordered;  // root canvases in drawing order, this frame
UIDrawList drawList_;
UI::Stats stats_;
std::uint64_t seenChangesAll = 0;
unsigned seenScreenAll = 0;
std::vector<const Canvas*> lastOrder;
int hookId = 0;

template <class T>
T* live(GameObject* go) {
    for (const auto& c : go->components())
        if (auto* t = dynamic_cast<T*>(c.get()); t && !t->isDestroying()) return t;
    return nullptr;
}

void build(CanvasCache& cc, GameObject* go, int parent) {
    const int me = static_cast<int>(cc.nodes.size());
    cc.nodes.emplace_back();
    {
        Node& n = cc.nodes.back();
        n.go = go;
        n.id = go->GetInstanceID();
        n.components = go->components().size();
        n.active = go->activeInHierarchy();
        n.parent = parent;
        n.rt = dynamic_cast<RectTransform*>(go->transform());
        n.graphic = live<Graphic>(go);
        n.group = live<CanvasGroup>(go);
        n.mask = live<Mask>(go);
        n.selectable = live<Selectable>(go);
    }
    if (cc.nodes[static_cast<std::size_t>(me)].active)
        for (const auto& ch : go->children()) build(cc, ch.get(), me);
    cc.nodes[static_cast<std::size_t>(me)].end = static_cast<int>(cc.nodes.size());
}

// Walks the live tree against the cached list; false at the first difference.
bool matches(const CanvasCache& cc, GameObject* go, std::size_t& i) {
    if (i >= cc.nodes.size()) return false;
    const Node& n = cc.nodes[i];
    if (n.go != go || n.id != go->GetInstanceID() || n.components != go->components().size() ||
        n.active != go->activeInHierarchy())
        return false;
    const std::size_t me = i++;
    if (n.active)
        for (const auto& ch : go->children())
            if (!matches(cc, ch.get(), i)) return false;
    return cc.nodes[me].end == static_cast<int>(i);
}

inline Vector2 apply(const Matrix4& m, Vector2 p) {
    return {m[0][0] * p.x + m[1][0] * p.y + m[3][0], m[0][1] * p.x + m[1][1] * p.y + m[3][1]};
}

Rect bounds(const Matrix4& m, const Rect& r) {
    const Vector2 c[4] = {apply(m, r.min()), apply(m, {r.xMin(), r.yMax()}), apply(m, r.max()),
                          apply(m, {r.xMax(), r.yMin()})};
    Vector2 lo = c[0], hi = c[0];
    for (const auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::MinMax(lo, hi);
}

Matrix4 localMatrix(const Transform* t) {
    return glm::translate(Matrix4(1.f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
           glm::scale(Matrix4(1.f), t->localScale());
}

void appendCanvas(CanvasCache& cc) {
    auto& dl = drawList_;
    // Clip indices were pushed in node order; recover which clip each mask node opened.
    std::vector<int> maskClip(cc.nodes.size(), -1);
    {
        int next = 0;
        for (std::size_t i = 0; i < cc.nodes.size(); ++i) {
            const Node& n = cc.nodes[i];
            if (n.active && n.mask && n.mask->isActiveAndEnabled()) maskClip[i] = next++;
        }
    }
    std::vector<int> effClip(cc.nodes.size(), -1);
    for (std::size_t i = 0; i < cc.nodes.size(); ++i) {
        const Node& n = cc.nodes[i];
        if (!n.active) continue;
        const int parentClip = n.parent >= 0 ? effClip[static_cast<std::size_t>(n.parent)] : -1;
        effClip[i] = maskClip[i] >= 0 ? maskClip[i] : parentClip;
        Graphic* g = n.graphic;
        if (!g || !g->isActiveAndEnabled()) continue;
        if (maskClip[i] >= 0 && !n.mask->showMaskGraphic()) continue;
        const VertexHelper& vh = g->mesh();
        if (vh.indices().empty()) continue;
        const int clip = parentClip;  // a mask's own graphic is not clipped by itself
        const Texture* tex = g->mainTexture().get();
        if (!tex) tex = Texture::White().get();
        const bool clipped = clip >= 0;
        const Rect clipRect = clipped ? cc.clips[static_cast<std::size_t>(clip)] : Rect{};

        const Color tint = g->tint();
        const float a = n.alpha;
        const bool plain = tint == Color::white() && a >= 1.f;
        const auto base = static_cast<std::uint32_t>(dl.vertices.size());
        for (const UIVertex& v : vh.vertices()) {
            UIDrawVertex d;
            d.position = apply(n.toScreen, Vector2(v.position));
            d.color = v.color;
            if (!plain) {
                auto mul = [](std::uint8_t c, float f) {
                    return static_cast<std::uint8_t>(Mathf::Clamp01(c / 255.f * f) * 255.f + 0.5f);
                };
                d.color = Color32(mul(v.color.r, tint.r), mul(v.color.g, tint.g), mul(v.color.b, tint.b),
                                  mul(v.color.a, tint.a * a));
            }
            d.uv = v.uv0;
            dl.vertices.push_back(d);
        }
        const auto first = static_cast<std::uint32_t>(dl.indices.size());
        for (auto idx : vh.indices()) dl.indices.push_back(base + idx);
        const auto count = static_cast<std::uint32_t>(vh.indices().size());
        if (!dl.commands.empty()) {
            UIDrawCommand& last = dl.commands.back();
            if (last.texture == tex && last.clip == clipped && (!clipped || last.clipRect == clipRect) &&
                last.firstIndex + last.indexCount == first) {
                last.indexCount += count;
                continue;
            }
        }
        UIDrawCommand cmd;
        cmd.texture = tex;
        cmd.firstIndex = first;
        cmd.indexCount = count;
        cmd.clip = clipped;
        cmd.clipRect = clipRect;
        dl.commands.push_back(cmd);
    }
}

CanvasCache* cacheOf(GameObject* go) {
    for (CanvasCache* cc : ordered)
        for (const Node& n : cc->nodes)
            if (n.go == go) return cc;
    return nullptr;
}

}  // namespace

// Lays out the canvas's nodes: rectangles, screen placement, groups, masks and controls.
void UIInternals::layout(CanvasCache& cc, bool full) {
    Canvas* canvas = cc.canvas;
    const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
    const float scale = canvas->scaleFactor();
    const Vector2 size(sw / scale, sh / scale);
    if (size != cc.size || scale != cc.scale) full = true;
    cc.size = size;
    cc.scale = scale;
    cc.clips.clear();

    for (std::size_t i = 0; i < cc.nodes.size(); ++i) {
        Node& n = cc.nodes[i];
        n.changed = false;
        if (!n.active) continue;
        const Node* p = n.parent >= 0 ? &cc.nodes[static_cast<std::size_t>(n.parent)] : nullptr;
        if (!p) {
            // The canvas's own rectangle covers the screen, centred, scaled by the scale factor.
            const Rect r(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y);
            const Matrix4 m = glm::translate(Matrix4(1.f), Vector3(sw * 0.5f, sh * 0.5f, 0.f)) *
                              glm::scale(Matrix4(1.f), Vector3(scale, scale, 1.f));
            n.changed = full || !(r == n.rect) || m != n.toScreen;
            n.rect = r;
            n.toScreen = m;
            if (RectTransform* rt = n.rt) {
                rt->applyingLayout_ = true;
                rt->anchorMin_ = rt->anchorMax_ = Vector2(0.f);
                rt->pivot_ = Vector2(0.5f);
                rt->sizeDelta_ = size;
                rt->anchoredPosition_ = Vector2(sw * 0.5f, sh * 0.5f);
                rt->anchorRef_ = Vector2(0.f);
                rt->written_ = rt->anchoredPosition_;
                rt->rect_ = r;
                rt->toScreen_ = m;
                if (rt->localPosition() != Vector3(sw * 0.5f, sh * 0.5f, 0.f))
                    rt->setLocalPosition(Vector3(sw * 0.5f, sh * 0.5f, 0.f));
                if (rt->localScale() != Vector3(scale, scale, 1.f)) rt->setLocalScale(Vector3(scale, scale, 1.f));
                rt->applyingLayout_ = false;
                rt->dirty_ = false;
            }
        } else if (RectTransform* rt = n.rt) {
            if (full || p->changed || rt->dirty_) {
                ++stats_.layouts;
                const bool moved = rt->layoutIn(p->rect);
                const Matrix4 m = p->toScreen * localMatrix(rt);
                n.changed = full || p->changed || moved || m != n.toScreen || !(rt->rect_ == n.rect);
                if (!(rt->rect_ == n.rect) && n.graphic) n.graphic->verticesDirty_ = true;
                n.rect = rt->rect_;
                n.toScreen = m;
                rt->toScreen_ = m;
            }
        } else {
            // A plain Transform inside a canvas passes its parent's rectangle through.
            n.changed = full || p->changed;
            if (n.changed && n.graphic && !(p->rect == n.rect)) n.graphic->verticesDirty_ = true;
            n.rect = p->rect;
            n.toScreen = p->toScreen * localMatrix(n.go->transform());
        }
        if (full && n.graphic) n.graphic->verticesDirty_ = true;

        // Canvas groups, masks and the nearest control.
        float alpha = p ? p->alpha : 1.f;
        bool blocks = p ? p->blocks : true;
        bool interactable = p ? p->interactable : true;
        if (n.group && n.group->isActiveAndEnabled()) {
            if (n.group->ignoreParentGroups()) {
                alpha = n.group->alpha();
                blocks = n.group->blocksRaycasts();
                interactable = n.group->interactable();
            } else {
                alpha *= n.group->alpha();
                blocks = blocks && n.group->blocksRaycasts();
                interactable = interactable && n.group->interactable();
            }
        }
        n.alpha = alpha;
        n.blocks = blocks;
        n.interactable = interactable;
        n.clip = p ? p->clip : -1;
        if (n.mask && n.mask->isActiveAndEnabled()) {
            Rect r = bounds(n.toScreen, n.rect);
            if (n.clip >= 0) r = r.Intersect(cc.clips[static_cast<std::size_t>(n.clip)]);
            cc.clips.push_back(r);
            // The mask's own graphic is clipped by the masks above only; its children by it.
        }
        n.control = p ? p->control : -1;
        if (n.selectable && n.selectable->enabled()) {
            n.control = static_cast<int>(i);
            if (n.selectable->groupsAllow_ != interactable) {
                n.selectable->groupsAllow_ = interactable;
                n.selectable->UpdateVisualState();
            }
        }
    }
}

void UI::Install() {
    if (hookId) Application::RemoveHook(hookId);
    hookId = Application::AddHook(Phase::UI, [] {
        const float dt = Time::unscaledDeltaTime();
        const std::vector<ScrollRect*> scrolls = scrollRects;
        for (ScrollRect* s : scrolls) s->Tick(dt);
        stats_ = Stats{};
        Update();
        EventSystem::Process();
    });
    EventSystem::Reset();
}

void UI::Reset() {
    caches.clear();
    ordered.clear();
    lastOrder.clear();
    drawList_ = UIDrawList{};
    stats_ = Stats{};
    seenChangesAll = 0;
    seenScreenAll = 0;
    ++changes_;
    EventSystem::Reset();
}

void UI::AddCanvas(Canvas* c) {
    if (std::find(canvases.begin(), canvases.end(), c) != canvases.end()) return;
    c->order_ = ++canvasCounter;
    canvases.push_back(c);
    MarkChanged();
}

void UI::RemoveCanvas(Canvas* c) {
    std::erase(canvases, c);
    caches.erase(c);
    std::erase_if(ordered, [c](CanvasCache* cc) { return cc->canvas == c; });
    MarkChanged();
}

void UI::AddScrollRect(ScrollRect* s) {
    if (std::find(scrollRects.begin(), scrollRects.end(), s) == scrollRects.end()) scrollRects.push_back(s);
}
void UI::RemoveScrollRect(ScrollRect* s) { std::erase(scrollRects, s); }

const UI::Stats& UI::stats() { return stats_; }

const UIDrawList& UI::drawList() {
    Update();
    return drawList_;
}

void UI::Update() {
    if (updating_) return;
    updating_ = true;
    stats_.canvases = stats_.nodes = 0;

    // Root canvases in drawing order.
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder() : a->order_ < b->order_;
    });
    bool orderChanged = roots.size() != lastOrder.size() || !std::equal(roots.begin(), roots.end(), lastOrder.begin());
    if (orderChanged) lastOrder.assign(roots.begin(), roots.end());
    ordered.clear();

    const bool screenChanged = Screen::version() != seenScreenAll;
    const bool anyChange = changes_ != seenChangesAll || screenChanged;
    bool rebuildList = orderChanged;
    for (Canvas* c : roots) {
        CanvasCache& cc = caches[c];
        cc.canvas = c;
        ordered.push_back(&cc);
        std::size_t i = 0;
        const bool same = cc.valid && matches(cc, c->gameObject(), i) && i == cc.nodes.size();
        bool full = false;
        if (!same) {
            cc.nodes.clear();
            build(cc, c->gameObject(), -1);
            cc.valid = true;
            full = true;
        }
        stats_.nodes += static_cast<int>(cc.nodes.size());
        if (!full && !anyChange) continue;
        UIInternals::layout(cc, full);
        for (Node& n : cc.nodes)
            if (n.active && n.graphic && n.graphic->verticesDirty_ && n.graphic->isActiveAndEnabled()) {
                n.graphic->Rebuild();
                ++stats_.meshRebuilds;
            }
        rebuildList = true;
    }
    stats_.canvases = static_cast<int>(roots.size());
    seenChangesAll = changes_;
    seenScreenAll = Screen::version();

    if (rebuildList) {
        drawList_.vertices.clear();
        drawList_.indices.clear();
        drawList_.commands.clear();
        for (CanvasCache* cc : ordered) appendCanvas(*cc);
        ++drawList_.version;
        stats_.drawListRebuilt = true;
    }
    updating_ = false;
}

RectTransform* UI::Find(const std::string& path) {
    std::string first = path, rest;
    if (auto slash = path.find('/'); slash != std::string::npos) {
        first = path.substr(0, slash);
        rest = path.substr(slash + 1);
    }
    for (Canvas* c : canvases) {
        Transform* t = c->gameObject()->transform();
        Transform* hit = nullptr;
        if (c->gameObject()->name() == first)
            hit = rest.empty() ? t : t->Find(rest);
        else
            hit = t->Find(path);
        if (auto* rt = dynamic_cast<RectTransform*>(hit)) return rt;
    }
    return nullptr;
}

std::optional<Rect> UI::FindRect(const std::string& path) {
    Update();
    RectTransform* rt = Find(path);
    if (!rt || !rt->gameObject()->activeInHierarchy()) return std::nullopt;
    if (!cacheOf(rt->gameObject())) return std::nullopt;
    return rt->screenRect();
}

GameObject* UI::Raycast(Vector2 p) {
    Update();
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        CanvasCache& cc = **it;
        for (std::size_t k = cc.nodes.size(); k-- > 0;) {
            const Node& n = cc.nodes[k];
            if (!n.active || !n.graphic || !n.blocks) continue;
            Graphic* g = n.graphic;
            if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
            if (n.control >= 0) {
                const Node& c = cc.nodes[static_cast<std::size_t>(n.control)];
                // Controls that are switched off let the pointer through to what lies beneath.
                if (!c.selectable->interactable() || !c.interactable) continue;
            }
            // Clipped by the masks above it.
            bool inside = true;
            for (int a = n.parent; a >= 0 && inside; a = cc.nodes[static_cast<std::size_t>(a)].parent) {
                const Node& an = cc.nodes[static_cast<std::size_t>(a)];
                if (an.mask && an.mask->isActiveAndEnabled() && !bounds(an.toScreen, an.rect).Contains(p))
                    inside = false;
            }
            if (!inside) continue;
            // Inside the (possibly rotated) rectangle: invert the 2D placement.
            const Matrix4& m = n.toScreen;
            const float a = m[0][0], b = m[1][0], c = m[0][1], d = m[1][1];
            const float det = a * d - b * c;
            if (std::fabs(det) < 1e-12f) continue;
            const float x = p.x - m[3][0], y = p.y - m[3][1];
            const Vector2 l((d * x - b * y) / det, (-c * x + a * y) / det);
            const Rect& r = n.rect;
            if (l.x >= r.xMin() && l.x <= r.xMax() && l.y >= r.yMin() && l.y <= r.yMax()) return n.go;
        }
    }
    return nullptr;
}

}  // namespace engine
