/*
 * Computes a rectangle from its parent's rectangle, using anchors as fractions of the parent plus
 * a size and position offset. The result is not cached here: GetRect and LocalPosition work it out
 * from the parent on each call, so a change must be announced. Setters that can alter the
 * rectangle end in RectChanged, which also notifies the children; those that only move it mark
 * just this object.
 */
#include "engine/core/RectTransform.h"

#include "engine/core/ChangeTracker.h"

namespace engine {

namespace {
float& AxisRef(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
// Exact: a setter skips only a value it already holds.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
} // namespace

void RectTransform::SetAnchorMin(Vector2 v)
{
    if (Same(v, anchorMin_))
        return;
    anchorMin_ = v;
    RectChanged();
}

void RectTransform::SetAnchorMax(Vector2 v)
{
    if (Same(v, anchorMax_))
        return;
    anchorMax_ = v;
    RectChanged();
}

void RectTransform::SetPivot(Vector2 v)
{
    if (Same(v, pivot_))
        return;
    pivot_ = v;
    RectChanged();
}

void RectTransform::SetAnchoredPosition(Vector2 v)
{
    if (Same(v, anchoredPosition_))
        return;
    anchoredPosition_ = v;
    // A move leaves the rectangle's size and pivot alone, so children need no notification.
    MarkDirty();
    ChangeTracker::MarkLayout(this);
}

void RectTransform::SetAnchoredPosition3D(Vector3 v)
{
    if (Same({v.x, v.y}, anchoredPosition_) && v.z == localZ_)
        return;
    anchoredPosition_ = {v.x, v.y};
    localZ_ = v.z;
    MarkDirty();
    ChangeTracker::MarkLayout(this);
}

void RectTransform::SetSizeDelta(Vector2 v)
{
    if (Same(v, sizeDelta_))
        return;
    sizeDelta_ = v;
    RectChanged();
}

// The minimum corner measured from the anchors: position 20, size 100 and pivot 0.5 give -30, and
// OffsetMax gives 70.
Vector2 RectTransform::OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

Vector2 RectTransform::OffsetMax() const
{
    return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::One() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v)
{
    // Moves one corner and holds the other. In that example, setting -10 makes offset 20, size 80
    // and position 30, so OffsetMax stays 70.
    const Vector2 offset = v - OffsetMin();
    sizeDelta_ -= offset;
    anchoredPosition_ += Vector2::Scale(offset, Vector2::One() - pivot_);
    RectChanged();
}

void RectTransform::SetOffsetMax(Vector2 v)
{
    const Vector2 offset = v - OffsetMax();
    sizeDelta_ += offset;
    anchoredPosition_ += Vector2::Scale(offset, pivot_);
    RectChanged();
}

Rect RectTransform::ParentRect() const
{
    if (auto* parent = dynamic_cast<const RectTransform*>(Parent()))
        return parent->GetRect();
    // Without a RectTransform parent the anchors contribute nothing, and the size is sizeDelta_
    // alone.
    return {};
}

Vector2 RectTransform::ParentSize() const { return ParentRect().Size(); }

Rect RectTransform::GetRect() const
{
    // Parent width 400, anchors 0 to 1 and delta -20 give 380. The origin is the pivot, so pivot
    // 0.5 puts x at -190.
    const Vector2 size = Vector2::Scale(ParentSize(), anchorMax_ - anchorMin_) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const
{
    const Rect r = GetRect();
    // Order: bottom left, top left, top right, bottom right.
    return {Vector3{r.XMin(), r.YMin(), 0}, Vector3{r.XMin(), r.YMax(), 0}, Vector3{r.XMax(), r.YMax(), 0},
            Vector3{r.XMax(), r.YMin(), 0}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const
{
    auto corners = GetLocalCorners();
    const Matrix4x4& m = LocalToWorldMatrix();
    for (auto& c : corners)
        c = m.MultiplyPoint(c);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size)
{
    const int a = static_cast<int>(axis);
    // Solves GetRect's size formula for the delta: size 250 in a parent of 400 with anchors 0.25
    // to 0.75 stores 50.
    AxisRef(sizeDelta_, a) = size - AxisOf(ParentSize(), a) * (AxisOf(anchorMax_, a) - AxisOf(anchorMin_, a));
    RectChanged();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size)
{
    const int a = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    const float anchor = end ? 1.0f : 0.0f;
    AxisRef(anchorMin_, a) = anchor;
    AxisRef(anchorMax_, a) = anchor;
    AxisRef(sizeDelta_, a) = size;
    const float p = AxisOf(pivot_, a);
    // Position places the pivot, not the edge. Size 100, inset 10 and pivot 0.5 give 60 from the
    // left edge or -60 from the right.
    AxisRef(anchoredPosition_, a) = end ? -inset - size * (1.0f - p) : inset + size * p;
    RectChanged();
}

void RectTransform::Stretch()
{
    anchorMin_ = Vector2::Zero();
    anchorMax_ = Vector2::One();
    anchoredPosition_ = Vector2::Zero();
    sizeDelta_ = Vector2::Zero();
    RectChanged();
}

Vector3 RectTransform::LocalPosition() const
{
    const Rect parent = ParentRect();
    // With the anchors apart, the reference point lies between them at the pivot's fraction.
    const Vector2 anchor{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
                         anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
    const Vector2 ref = parent.Min() + Vector2::Scale(parent.Size(), anchor);
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localZ_};
}

void RectTransform::SetLocalPosition(Vector3 p)
{
    const Vector3 current = LocalPosition();
    if (p.x == current.x && p.y == current.y && p.z == localZ_)
        return;
    // Applies only the difference, so anchors and size stay as they are.
    anchoredPosition_ += Vector2{p.x - current.x, p.y - current.y};
    localZ_ = p.z;
    MarkDirty();
    ChangeTracker::MarkLayout(this);
}

void RectTransform::OnParentRectChanged() { RectChanged(); }

void RectTransform::RectChanged()
{
    MarkDirty();
    ChangeTracker::MarkLayout(this);
    // Children derive their size and position from this rectangle; OnParentRectChanged repeats the
    // step one level down.
    for (Transform* child : Children())
        NotifyParentRectChanged(child);
}

} // namespace engine
