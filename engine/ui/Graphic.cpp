/*
 * Setters store a new value and tell the UI that something changed. Colour is baked into the
 * vertices, so changing it also marks the vertex list out of date, while the tint is kept apart
 * and needs no rebuild. Rebuild clears the list, has OnPopulateMesh fill it, then passes it
 * through the mesh modifiers.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"

namespace engine {

void Graphic::setColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::setAlpha(float a) {
    Color c = color_;
    c.a = a;
    setColor(c);
}

void Graphic::setTint(const Color& c) {
    if (c == tint_) return;
    tint_ = c;
    UI::MarkChanged();
}

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

// The walk goes on past the first canvas found and lets higher ones overwrite it, so with nested
// canvases the outermost wins; null when there is none.
Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    for (GameObject* g = gameObject(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) found = c;
    return found;
}

const std::shared_ptr<Texture>& Graphic::mainTexture() const {
    return Texture::White();
}

void Graphic::SetVerticesDirty() {
    verticesDirty_ = true;
    UI::MarkChanged();
}

void Graphic::OnEnable() {
    SetVerticesDirty();
}
void Graphic::OnDisable() {
    UI::MarkChanged();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    const RectTransform* rt = rectTransform();
    const Rect r = rt ? rt->rect() : Rect{};
    const Color32 c = Color32::From(color_);
    // Corners run clockwise from the bottom left.
    const UIVertex quad[4] = {
        UIVertex::Make({r.xMin(), r.yMin()}, c, {0.f, 0.f}), UIVertex::Make({r.xMin(), r.yMax()}, c, {0.f, 1.f}),
        UIVertex::Make({r.xMax(), r.yMax()}, c, {1.f, 1.f}), UIVertex::Make({r.xMax(), r.yMin()}, c, {1.f, 0.f})};
    vh.AddUIVertexQuad(quad);
}

void Graphic::Rebuild() {
    if (!verticesDirty_) return;
    mesh_.Clear();
    OnPopulateMesh(mesh_);
    // Copy: a modifier may add components while it runs.
    std::vector<BaseMeshEffect*> effects;
    for (const auto& c : gameObject()->components())
        if (auto* e = dynamic_cast<BaseMeshEffect*>(c.get()); e && !e->isDestroying()) effects.push_back(e);
    for (auto* e : effects) e->ModifyMesh(mesh_);
    // Cleared last, so a SetVerticesDirty call made by a modifier during this pass does not leave
    // the list dirty.
    verticesDirty_ = false;
}

}  // namespace engine
