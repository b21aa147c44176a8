#pragma once

#include "engine/core/Vector2.h"
#include "engine/ui/Graphic.h"

#include <vector>

namespace engine {

// A line through points in its local space, drawn with a width in local units.
class UILineRenderer : public Graphic
{
public:
    UILineRenderer() { SetRaycastTarget(false); }

    const std::vector<Vector2>& Points() const { return points_; }
    void SetPoints(std::vector<Vector2> points)
    {
        points_ = std::move(points);
        SetVerticesDirty();
    }
    // For changes in place; the line counts as changed.
    std::vector<Vector2>& MutablePoints()
    {
        SetVerticesDirty();
        return points_;
    }
    float LineThickness() const { return thickness_; }
    void SetLineThickness(float thickness)
    {
        thickness_ = thickness;
        SetVerticesDirty();
    }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop)
    {
        loop_ = loop;
        SetVerticesDirty();
    }

    void Paint(UIPaintContext& context) override;

private:
    std::vector<Vector2> points_;
    float thickness_ = 10.0f;
    bool loop_ = false;
};

} // namespace engine
