// engine::Graphic: the base of every drawn UI element. It builds its vertex list (in its local
// rectangle space) when something about it changed, lets the mesh modifiers on its object rewrite
// that list in component order, and the UI phase places the result on the screen.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/ui/Rect.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class RectTransform;
class Canvas;

class Graphic : public Behaviour {
public:
    const Color& color() const { return color_; }
    void setColor(const Color& c);
    // Alpha of color(), for fades.
    float alpha() const { return color_.a; }
    void setAlpha(float a);

    // Whether the pointer can hit this graphic (it then receives and blocks pointer events).
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool v) { raycastTarget_ = v; }

    RectTransform* rectTransform() const;
    // The root canvas above, if any (found each call).
    Canvas* canvas() const;

    // The texture the vertices sample; the white texture unless a subclass has one.
    virtual const std::shared_ptr<Texture>& mainTexture() const;

    // Asks for a rebuild of the vertex list at the next UI phase (mesh modifiers call this when
    // their settings change).
    void SetVerticesDirty();
    void SetAllDirty() { SetVerticesDirty(); }

    // A multiplier over color() that selectables use for their state tints; not part of color().
    const Color& tint() const { return tint_; }
    void setTint(const Color& c);

    // The vertex list after the mesh modifiers, as of the last rebuild (local space).
    const VertexHelper& mesh() const { return mesh_; }
    // Builds the vertex list now if it is out of date.
    void Rebuild();
    bool verticesDirty() const { return verticesDirty_; }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Fills `vh` with this graphic's vertices; the default is one quad over the rectangle.
    virtual void OnPopulateMesh(VertexHelper& vh);

private:
    friend class UI;
    friend struct UIInternals;
    Color color_ = Color::white();
    Color tint_ = Color::white();
    bool raycastTarget_ = true;
    bool verticesDirty_ = true;
    VertexHelper mesh_;
    Rect builtFor_{};  // the rectangle the mesh was built for
};

}  // namespace engine
