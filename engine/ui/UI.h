// engine::UI: the UI tree's frame work and queries. Each UI phase it lays out the canvases whose
// trees changed, rebuilds the vertex lists of changed graphics and assembles one draw list for the
// renderer; when nothing changed it only checks that the trees kept their shape. Also finds
// elements by path and hit-tests screen points, for tests and the built-in player.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"

namespace engine {

class Canvas;
class Graphic;
class RectTransform;
class ScrollRect;

// A vertex of the draw list, in screen pixels.
struct UIDrawVertex {
    Vector2 position{0.f};
    Color32 color{};
    Vector2 uv{0.f};
};

// A run of triangles with one texture and one clip rectangle.
struct UIDrawCommand {
    const Texture* texture = nullptr;  // never null; valid until the next UI phase
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool clip = false;
    Rect clipRect{};  // screen pixels, when clip
};

struct UIDrawList {
    std::vector<UIDrawVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<UIDrawCommand> commands;  // in drawing order
    // Goes up each time the list is rebuilt.
    std::uint64_t version = 0;
};

class UI {
public:
    // Registers the UI phase (layout and mesh, then pointer events). Same as EventSystem::Install.
    static void Install();
    // Forgets canvases' caches and the pointer state (tests); canvases stay registered.
    static void Reset();

    // Brings layout, meshes and the draw list up to date (the UI phase does it each frame; the
    // queries below do it first too).
    static void Update();
    // The same, but skips the check for reordered siblings when nothing else changed since the
    // last update of this frame (rectangles do not depend on sibling order). Inline: the built-in
    // player asks before each of the few dozen elements it reads a frame, nearly always for nothing.
    static void Refresh() {
        if (updating_) return;
        if (changes_ == seenChanges_ && Screen::version() == seenScreen_ &&
            GameObject::hierarchyVersion() == seenHierarchy_) {
            forceCheck_ = false;
            return;
        }
        refresh();
    }
    static const UIDrawList& drawList();

    // An element by path: the first name is a registered canvas's object (or a child of one), the
    // rest are children, e.g. "HUD/FishingButton". Null when absent.
    static RectTransform* Find(const std::string& path);
    // Goes up whenever Find could answer differently: a tree changed (see
    // GameObject::hierarchyVersion) or a canvas came or went. An answer of Find may be kept while
    // it stays the same.
    static std::uint64_t findVersion() { return GameObject::hierarchyVersion() + canvasRegistrations_; }
    // The screen rectangle of an element found by path; empty when absent or not shown. Brings
    // the layout up to date as Refresh does.
    static std::optional<Rect> FindRect(const std::string& path);
    // The same for an element already found (null: empty).
    static std::optional<Rect> RectOf(RectTransform* rt);
    // The topmost object that would take pointer events at a screen point (null: none).
    static GameObject* Raycast(Vector2 screenPoint);
    // The same, trusting that siblings were not reordered since this frame's UI phase without any
    // other change (what the event system uses between the events of one frame).
    static GameObject* HitTest(Vector2 screenPoint);

    // Something in a UI tree changed (setters call this).
    static void MarkChanged() { ++changes_; }
    static std::uint64_t changes() { return changes_; }

    // What the UI did since the start of this frame's UI phase (for benchmarks and tests of the
    // fast path).
    struct Stats {
        int canvases = 0;
        int nodes = 0;
        int layouts = 0;               // rectangles recomputed
        int meshRebuilds = 0;          // graphics whose vertex lists were rebuilt
        bool drawListRebuilt = false;  // rebuilt whole (else unchanged or patched in place)
    };
    static const Stats& stats();

    // Registration (canvases and scroll rects do this when enabled and disabled).
    static void AddCanvas(Canvas* c);
    static void RemoveCanvas(Canvas* c);
    static void AddScrollRect(ScrollRect* s);
    static void RemoveScrollRect(ScrollRect* s);
    static bool updating() { return updating_; }

private:
    static GameObject* hitTest(Vector2 screenPoint);
    static RectTransform* findUncached(const std::string& path);
    static void refresh();
    // What the last full pass saw (refresh() holds the whole rule for skipping a pass).
    static inline std::uint64_t seenChanges_ = 0;
    static inline unsigned seenScreen_ = 0;
    static inline std::uint64_t seenHierarchy_ = 0;
    static inline std::uint64_t canvasRegistrations_ = 0;
    static inline std::uint64_t changes_ = 1;
    static inline bool updating_ = false;
    static inline bool forceCheck_ = true;
};

}  // namespace engine
