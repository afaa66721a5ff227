// engine::LineRenderer: a polyline drawn as a ribbon that always faces the camera, its width
// going from startWidth to endWidth along the line (a fishing line, a cast arc).
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace engine {

class LineRenderer : public Behaviour {
public:
    float startWidth = 0.05f;
    float endWidth = 0.05f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    // Points in world space, or local to this object when false.
    bool useWorldSpace = true;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void setPositionCount(int n) { positions_.resize(static_cast<std::size_t>(std::max(n, 0)), Vector3{0.f}); }
    // Out-of-range indices are ignored.
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions_ = points; }
    const std::vector<Vector3>& positions() const { return positions_; }
    // Sets both ends' colour at once.
    void setColor(const Color& c) { startColor = endColor = c; }

    // The points in world space.
    std::vector<Vector3> WorldPositions() const;

    void OnEnable() override;
    void OnDisable() override;
    static const std::vector<LineRenderer*>& all();

private:
    std::vector<Vector3> positions_;
};

}  // namespace engine
