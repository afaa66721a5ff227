#include "engine/ui/UI.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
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
    int id = 0;                  // instance id: tells a new object at a freed address apart
    std::size_t components = 0;  // component count at build time
    bool active = false;         // active in the hierarchy at build time (inactive: no children)
    int parent = -1;
    int end = 0;  // one past the last node of the subtree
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
    Rect bounds{};       // screen bounds of rect
    int clip = -1;       // clip rectangle (index) over this node's own graphic; -1: none
    int childClip = -1;  // clip rectangle over its children (its own mask, if it has one)
    int control = -1;    // nearest node at or above with an enabled Selectable
    bool changed = false;
    // New in the list since the last layout (or under another parent, or just shown): laid out and
    // meshed from scratch, as after a full rebuild. Nodes that stayed keep what they had.
    bool fresh = true;

    // The graphic's vertices on the screen, tinted and faded; valid while `placed`.
    std::vector<UIDrawVertex> placedVerts;
    bool placed = false;
    bool rebuilt = false;  // the vertex list was rebuilt this update
    // Where the node sits in the draw list (valid while `inList`).
    bool inList = false;
    const Texture* listTexture = nullptr;
    int listClip = -1;
    std::uint32_t listVertex = 0, listIndex = 0, listVertCount = 0, listIndexCount = 0;
    Color placedTint{};
    float placedAlpha = -1.f;
};

// What the per-update shape check compares of a node, packed apart from the layout state so the
// walk over a large tree stays in few cache lines.
struct Shape {
    GameObject* go = nullptr;
    int id = 0;
    int end = 0;
    std::size_t components = 0;
    bool active = false;
};

struct CanvasCache {
    Canvas* canvas = nullptr;
    std::vector<Node> nodes;
    std::vector<Shape> shape;  // one per node
    std::vector<Rect> clips;
    std::uint64_t seenChanges = 0;
    unsigned seenScreen = 0;
    // The hierarchy version the tree last matched `shape` at: while it stands, the walk is skipped.
    std::uint64_t seenHierarchy = 0;
    bool valid = false;
    long lastUpdate = -1;  // the update that last took this canvas in as a root
    Vector2 size{0.f};
    float scale = 1.f;
};

std::vector<Canvas*> canvases;
long canvasCounter = 0;
std::unordered_map<const Canvas*, CanvasCache> caches;
std::vector<ScrollRect*> scrollRects;
std::vector<CanvasCache*> ordered;  // root canvases in drawing order, this frame
// What Find answered since the trees or the canvases last changed (null: nothing there).
std::unordered_map<std::string, Ref<RectTransform>> found;
std::uint64_t foundVersion = 0;
UIDrawList drawList_;
UI::Stats stats_;
long updates = 0;                     // full passes of Refresh
int seenCanvases = 0, seenNodes = 0;  // what the last full check counted
std::vector<const Canvas*> lastOrder;
long seenFrame = -1;
int hookId = 0;

// Which of the kinds the UI tracks a component class is, found once per class: trees are rebuilt
// whenever their shape changes, and testing every component against each kind was most of that.
enum Kind : unsigned { kGraphic = 1, kGroup = 2, kMask = 4, kSelectable = 8 };

unsigned kindOf(const Component* c) {
    static std::unordered_map<const std::type_info*, unsigned> kinds;
    const std::type_info* type = &typeid(*c);
    if (auto it = kinds.find(type); it != kinds.end()) return it->second;
    const unsigned k =
        (dynamic_cast<const Graphic*>(c) ? kGraphic : 0u) | (dynamic_cast<const CanvasGroup*>(c) ? kGroup : 0u) |
        (dynamic_cast<const Mask*>(c) ? kMask : 0u) | (dynamic_cast<const Selectable*>(c) ? kSelectable : 0u);
    kinds.emplace(type, k);
    return k;
}

// The first component of each kind that is not being removed.
void takeParts(Node& n, GameObject* go) {
    unsigned missing = kGraphic | kGroup | kMask | kSelectable;
    for (const auto& c : go->components()) {
        const unsigned k = kindOf(c.get()) & missing;
        if (!k || c->isDestroying()) continue;
        if (k & kGraphic) n.graphic = static_cast<Graphic*>(c.get());
        if (k & kGroup) n.group = static_cast<CanvasGroup*>(c.get());
        if (k & kMask) n.mask = static_cast<Mask*>(c.get());
        if (k & kSelectable) n.selectable = static_cast<Selectable*>(c.get());
        missing &= ~k;
        if (!missing) return;
    }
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
        takeParts(n, go);
    }
    if (cc.nodes[static_cast<std::size_t>(me)].active)
        for (const auto& ch : go->children()) build(cc, ch.get(), me);
    Node& n = cc.nodes[static_cast<std::size_t>(me)];
    n.end = static_cast<int>(cc.nodes.size());
    cc.shape.resize(cc.nodes.size());
    cc.shape[static_cast<std::size_t>(me)] = Shape{n.go, n.id, n.end, n.components, n.active};
}

// After a rebuild: nodes that were laid out before, under the same parent and with the same parts,
// take back their layout, placement and vertices; the others stay fresh.
void keepLaidOut(CanvasCache& cc, std::vector<Node>& old) {
    static std::unordered_map<const GameObject*, std::size_t> at;
    at.clear();
    for (std::size_t j = 0; j < old.size(); ++j)
        if (old[j].active && !old[j].fresh) at.emplace(old[j].go, j);
    if (at.empty()) return;
    for (Node& n : cc.nodes) {
        if (!n.active) continue;
        const auto it = at.find(n.go);
        if (it == at.end()) continue;
        Node& o = old[it->second];
        const GameObject* parent = n.parent >= 0 ? cc.nodes[static_cast<std::size_t>(n.parent)].go : nullptr;
        const GameObject* oldParent = o.parent >= 0 ? old[static_cast<std::size_t>(o.parent)].go : nullptr;
        if (o.id != n.id || parent != oldParent || o.rt != n.rt || o.graphic != n.graphic || o.mask != n.mask) continue;
        n.rect = o.rect;
        n.toScreen = o.toScreen;
        n.bounds = o.bounds;
        n.placedVerts = std::move(o.placedVerts);
        n.placed = o.placed;
        n.placedTint = o.placedTint;
        n.placedAlpha = o.placedAlpha;
        n.fresh = false;
    }
}

// Walks the live tree against the cached list; false at the first difference.
bool matches(const CanvasCache& cc, GameObject* go, std::size_t& i) {
    if (i >= cc.shape.size()) return false;
    const Shape& n = cc.shape[i];
    if (n.go != go || n.id != go->GetInstanceID() || n.components != go->components().size() ||
        n.active != go->activeInHierarchy())
        return false;
    ++i;
    if (n.active)
        for (const auto& ch : go->children())
            if (!matches(cc, ch.get(), i)) return false;
    return n.end == static_cast<int>(i);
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

// Edges included, as a pointer on the border of a button still presses it.
inline bool inside(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

Matrix4 localMatrix(const Transform* t) {
    return glm::translate(Matrix4(1.f), t->localPosition()) * glm::mat4_cast(t->localRotation()) *
           glm::scale(Matrix4(1.f), t->localScale());
}

bool drawable(const Node& n) {
    if (!n.active) return false;
    Graphic* g = n.graphic;
    if (!g || !g->isActiveAndEnabled()) return false;
    if (n.mask && n.mask->isActiveAndEnabled() && !n.mask->showMaskGraphic()) return false;
    return !g->mesh().indices().empty();
}

const Texture* textureOf(const Node& n) {
    const Texture* tex = n.graphic->mainTexture().get();
    return tex ? tex : Texture::White().get();
}

// Places the node's vertices on the screen, tinted and faded, unless they already are.
void place(Node& n) {
    const Graphic* g = n.graphic;
    const VertexHelper& vh = g->mesh();
    const Color tint = g->tint();
    const float alpha = n.alpha;
    if (n.placed && n.placedTint == tint && n.placedAlpha == alpha) return;
    n.placedVerts.resize(vh.vertices().size());
    const bool plain = tint == Color::white() && alpha >= 1.f;
    auto mul = [](std::uint8_t c, float f) {
        return static_cast<std::uint8_t>(Mathf::Clamp01(c / 255.f * f) * 255.f + 0.5f);
    };
    for (std::size_t k = 0; k < vh.vertices().size(); ++k) {
        const UIVertex& v = vh.vertices()[k];
        UIDrawVertex& d = n.placedVerts[k];
        d.position = apply(n.toScreen, Vector2(v.position));
        d.color = plain ? v.color
                        : Color32(mul(v.color.r, tint.r), mul(v.color.g, tint.g), mul(v.color.b, tint.b),
                                  mul(v.color.a, tint.a * alpha));
        d.uv = v.uv0;
    }
    n.placed = true;
    n.placedTint = tint;
    n.placedAlpha = alpha;
}

void appendCanvas(CanvasCache& cc) {
    auto& dl = drawList_;
    for (Node& n : cc.nodes) {
        n.inList = drawable(n);
        if (!n.inList) continue;
        const VertexHelper& vh = n.graphic->mesh();
        const Texture* tex = textureOf(n);
        const bool clipped = n.clip >= 0;
        const Rect clipRect = clipped ? cc.clips[static_cast<std::size_t>(n.clip)] : Rect{};
        place(n);
        const auto base = static_cast<std::uint32_t>(dl.vertices.size());
        dl.vertices.insert(dl.vertices.end(), n.placedVerts.begin(), n.placedVerts.end());
        const auto first = static_cast<std::uint32_t>(dl.indices.size());
        const auto count = static_cast<std::uint32_t>(vh.indices().size());
        dl.indices.resize(first + count);
        for (std::uint32_t k = 0; k < count; ++k) dl.indices[first + k] = base + vh.indices()[k];
        n.listTexture = tex;
        n.listClip = n.clip;
        n.listVertex = base;
        n.listIndex = first;
        n.listVertCount = static_cast<std::uint32_t>(n.placedVerts.size());
        n.listIndexCount = count;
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

// Writes the changed nodes of a canvas into the draw list in place. False (and nothing written)
// when the list's shape would change: a node shown or hidden, another texture, clip or size.
bool patchCanvas(CanvasCache& cc) {
    for (Node& n : cc.nodes) {
        const bool d = drawable(n);
        if (d != n.inList) return false;
        if (!d) continue;
        if (n.mask && n.changed) return false;  // its clip rectangle moved
        const VertexHelper& vh = n.graphic->mesh();
        if (textureOf(n) != n.listTexture || n.clip != n.listClip || vh.vertices().size() != n.listVertCount ||
            vh.indices().size() != n.listIndexCount)
            return false;
    }
    auto& dl = drawList_;
    for (Node& n : cc.nodes) {
        if (!n.inList) continue;
        const bool wasPlaced = n.placed && n.placedTint == n.graphic->tint() && n.placedAlpha == n.alpha;
        if (!wasPlaced) {
            place(n);
            std::copy(n.placedVerts.begin(), n.placedVerts.end(), dl.vertices.begin() + n.listVertex);
        }
        if (n.rebuilt) {
            const auto& idx = n.graphic->mesh().indices();
            for (std::uint32_t k = 0; k < n.listIndexCount; ++k) dl.indices[n.listIndex + k] = n.listVertex + idx[k];
        }
    }
    return true;
}

// The drawn canvas tree holding an object active in the hierarchy: while the caches match the
// live trees, that is the one whose root object is the object or one of its parents.
CanvasCache* cacheOf(GameObject* go) {
    for (GameObject* g = go; g; g = g->parent())
        for (CanvasCache* cc : ordered)
            if (!cc->nodes.empty() && cc->nodes.front().go == g) return cc;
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
            n.changed = full || n.fresh || !(r == n.rect) || m != n.toScreen;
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
            if (full || n.fresh || p->changed || rt->dirty_) {
                ++stats_.layouts;
                const bool moved = rt->layoutIn(p->rect);
                const Matrix4 m = p->toScreen * localMatrix(rt);
                n.changed = full || n.fresh || p->changed || moved || m != n.toScreen || !(rt->rect_ == n.rect);
                if (!(rt->rect_ == n.rect) && n.graphic) n.graphic->verticesDirty_ = true;
                n.rect = rt->rect_;
                n.toScreen = m;
                rt->toScreen_ = m;
            }
        } else {
            // A plain Transform inside a canvas passes its parent's rectangle through.
            n.changed = full || n.fresh || p->changed;
            if (n.changed && n.graphic && !(p->rect == n.rect)) n.graphic->verticesDirty_ = true;
            n.rect = p->rect;
            n.toScreen = p->toScreen * localMatrix(n.go->transform());
        }
        if ((full || n.fresh) && n.graphic) n.graphic->verticesDirty_ = true;
        n.fresh = false;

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
        if (n.changed) {
            n.bounds = bounds(n.toScreen, n.rect);
            n.placed = false;
        }
        // A mask's own graphic is clipped by the masks above it only; its children by it too.
        n.clip = p ? p->childClip : -1;
        n.childClip = n.clip;
        if (n.mask && n.mask->isActiveAndEnabled()) {
            Rect r = n.bounds;
            if (n.clip >= 0) r = r.Intersect(cc.clips[static_cast<std::size_t>(n.clip)]);
            n.childClip = static_cast<int>(cc.clips.size());
            cc.clips.push_back(r);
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
    seenFrame = -1;
    drawList_ = UIDrawList{};
    stats_ = Stats{};
    seenChanges_ = 0;
    seenScreen_ = 0;
    seenHierarchy_ = 0;
    found.clear();
    ++changes_;
    EventSystem::Reset();
}

void UI::AddCanvas(Canvas* c) {
    if (std::find(canvases.begin(), canvases.end(), c) != canvases.end()) return;
    c->order_ = ++canvasCounter;
    canvases.push_back(c);
    ++canvasRegistrations_;
    MarkChanged();
}

void UI::RemoveCanvas(Canvas* c) {
    std::erase(canvases, c);
    ++canvasRegistrations_;
    std::erase_if(ordered, [c](CanvasCache* cc) { return cc->canvas == c; });
    caches.erase(c);
    MarkChanged();
}

void UI::AddScrollRect(ScrollRect* s) {
    if (std::find(scrollRects.begin(), scrollRects.end(), s) == scrollRects.end()) scrollRects.push_back(s);
}
void UI::RemoveScrollRect(ScrollRect* s) {
    std::erase(scrollRects, s);
}

const UI::Stats& UI::stats() {
    return stats_;
}

const UIDrawList& UI::drawList() {
    Update();
    return drawList_;
}

void UI::Update() {
    forceCheck_ = true;
    refresh();
}

void UI::refresh() {
    if (updating_) return;
    updating_ = true;
    // With no UI change, no screen change and no change to any tree (objects made, freed, moved,
    // reordered, activated; components added, removed, enabled) since the last update there is
    // nothing to check. A second update in the same frame with no UI change skips even the walk
    // over the trees that finds reordered siblings (enabling, disabling and sorting canvases, and
    // reparenting their objects, all count as UI changes).
    const std::uint64_t hierarchy = GameObject::hierarchyVersion();
    if (changes_ == seenChanges_ && Screen::version() == seenScreen_ &&
        (hierarchy == seenHierarchy_ || (Time::frameCount() == seenFrame && !forceCheck_))) {
        stats_.canvases = seenCanvases;
        stats_.nodes = seenNodes;
        forceCheck_ = false;
        updating_ = false;
        return;
    }
    stats_.canvases = stats_.nodes = 0;

    // Root canvases in drawing order.
    // Kept between updates so that a frame's updates allocate nothing (updates do not nest).
    static std::vector<Canvas*> roots;
    roots.clear();
    for (Canvas* c : canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder() != b->sortingOrder() ? a->sortingOrder() < b->sortingOrder() : a->order_ < b->order_;
    });
    bool orderChanged = roots.size() != lastOrder.size() || !std::equal(roots.begin(), roots.end(), lastOrder.begin());
    if (orderChanged) lastOrder.assign(roots.begin(), roots.end());
    ordered.clear();

    const bool screenChanged = Screen::version() != seenScreen_;
    const bool anyChange = changes_ != seenChanges_ || screenChanged;
    seenFrame = Time::frameCount();
    forceCheck_ = false;
    bool fullList = orderChanged;
    static std::vector<CanvasCache*> touched;
    touched.clear();
    for (Canvas* c : roots) {
        CanvasCache& cc = caches[c];
        cc.canvas = c;
        ordered.push_back(&cc);
        std::size_t i = 0;
        const bool same =
            cc.valid && (cc.seenHierarchy == hierarchy || (matches(cc, c->gameObject(), i) && i == cc.nodes.size()));
        cc.seenHierarchy = hierarchy;
        // A canvas that was not a root at the last update may have missed changes: start over.
        bool full = cc.valid && cc.lastUpdate != updates;
        cc.lastUpdate = updates + 1;
        if (!same) {
            // Kept between rebuilds so that they allocate nothing (updates do not nest).
            static std::vector<Node> old;
            old.clear();
            std::swap(old, cc.nodes);
            cc.shape.clear();
            build(cc, c->gameObject(), -1);
            if (cc.valid && !full) keepLaidOut(cc, old);
            cc.valid = true;
            full = false;  // what is new is fresh, what stayed keeps its layout
            fullList = true;
        }
        stats_.nodes += static_cast<int>(cc.nodes.size());
        if (!full && same && !anyChange) continue;
        UIInternals::layout(cc, full);
        for (Node& n : cc.nodes) {
            n.rebuilt = false;
            if (n.active && n.graphic && n.graphic->verticesDirty_ && n.graphic->isActiveAndEnabled()) {
                n.graphic->Rebuild();
                n.placed = false;
                n.rebuilt = true;
                ++stats_.meshRebuilds;
            }
        }
        touched.push_back(&cc);
    }
    stats_.canvases = static_cast<int>(roots.size());
    seenCanvases = stats_.canvases;
    seenNodes = stats_.nodes;
    seenChanges_ = changes_;
    seenScreen_ = Screen::version();
    seenHierarchy_ = hierarchy;
    ++updates;

    if (!fullList)
        for (CanvasCache* cc : touched)
            if (!patchCanvas(*cc)) {
                fullList = true;
                break;
            }
    if (fullList) {
        drawList_.vertices.clear();
        drawList_.indices.clear();
        drawList_.commands.clear();
        for (CanvasCache* cc : ordered) appendCanvas(*cc);
        stats_.drawListRebuilt = true;
    }
    if (fullList || !touched.empty()) ++drawList_.version;
    updating_ = false;
}

RectTransform* UI::Find(const std::string& path) {
    // The built-in player and the tests ask for the same few paths every frame; what a path leads
    // to only changes with the trees or the canvases, so answers (misses too) are kept until then.
    const std::uint64_t version = findVersion();
    if (version != foundVersion || found.size() > 256) {
        found.clear();
        foundVersion = version;
    }
    if (auto it = found.find(path); it != found.end()) return it->second.get();
    RectTransform* rt = findUncached(path);
    found.emplace(path, Ref<RectTransform>(rt));
    return rt;
}

RectTransform* UI::findUncached(const std::string& path) {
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
    // Rectangles and what is shown do not depend on sibling order, so a lookup after another in
    // the same frame with nothing changed between them need not walk the trees again.
    Refresh();
    return RectOf(Find(path));
}

std::optional<Rect> UI::RectOf(RectTransform* rt) {
    if (!rt) return std::nullopt;
    Refresh();
    if (!rt->gameObject()->activeInHierarchy()) return std::nullopt;
    if (!cacheOf(rt->gameObject())) return std::nullopt;
    return rt->screenRect();
}

GameObject* UI::Raycast(Vector2 p) {
    Update();
    return hitTest(p);
}

GameObject* UI::HitTest(Vector2 p) {
    Refresh();
    return hitTest(p);
}

GameObject* UI::hitTest(Vector2 p) {
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        CanvasCache& cc = **it;
        for (std::size_t k = cc.nodes.size(); k-- > 0;) {
            const Node& n = cc.nodes[k];
            if (!n.active || !n.graphic || !n.blocks || !inside(n.bounds, p)) continue;
            if (n.clip >= 0 && !inside(cc.clips[static_cast<std::size_t>(n.clip)], p)) continue;
            Graphic* g = n.graphic;
            if (!g->raycastTarget() || !g->isActiveAndEnabled()) continue;
            if (n.control >= 0) {
                const Node& c = cc.nodes[static_cast<std::size_t>(n.control)];
                // Controls that are switched off let the pointer through to what lies beneath.
                if (!c.selectable->interactable() || !c.interactable) continue;
            }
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
