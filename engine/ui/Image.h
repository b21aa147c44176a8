#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElementSource.h"

#include <memory>

namespace engine {

class Sprite;

// A sprite, or without one a drawn shape (rectangle, rounded rectangle, circle), in its rect.
// Filled images show `FillAmount` of themselves, cut horizontally, vertically or radially.
class Image : public Graphic, public LayoutElementSource
{
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class Shape { Rectangle = 0, RoundedRectangle = 1, Circle = 2 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    // Fill origins: Horizontal Left 0 / Right 1; Vertical Bottom 0 / Top 1;
    // Radial360 Bottom 0 / Right 1 / Top 2 / Left 3; Radial90 BottomLeft 0 / TopLeft 1 / TopRight 2 /
    // BottomRight 3; Radial180 Bottom 0 / Left 1 / Top 2 / Right 3.

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Type GetType() const { return type_; }
    void SetType(Type type) { Set(type_, type); }
    Shape GetShape() const { return shape_; }
    void SetShape(Shape shape) { Set(shape_, shape); }
    // Radius of the rounded rectangle's corners, in local units.
    float CornerRadius() const { return cornerRadius_; }
    void SetCornerRadius(float radius) { Set(cornerRadius_, radius); }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { Set(fillMethod_, method); }
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin) { Set(fillOrigin_, origin); }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { Set(fillClockwise_, clockwise); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { Set(preserveAspect_, value); }
    // Only the inside of the shape takes pointers (a round button); the rect otherwise.
    bool UseShapeForRaycast() const { return shapeRaycast_; }
    void SetUseShapeForRaycast(bool value) { shapeRaycast_ = value; }

    // Sizes the rect to the sprite's pixels.
    void SetNativeSize();

    bool Raycast(Vector2 screenPoint, Camera* eventCamera) const override;
    void Paint(UIPaintContext& context) override;

    float PreferredWidth() const override;
    float PreferredHeight() const override;
    bool LayoutActive() const override { return IsActiveAndEnabled(); }

private:
    template <class T>
    void Set(T& field, T value)
    {
        if (field == value)
            return;
        field = value;
        ChangeTracker::MarkVisible(GetTransform());
    }
    // Nine pieces of the sprite: corners at their size, edges stretched along, the centre both ways.
    void PaintSliced(UIPaintContext& context, const Rect& r, Rgba8 color) const;
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    Shape shape_ = Shape::Rectangle;
    float cornerRadius_ = 16.0f;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1.0f;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool shapeRaycast_ = false;
};

} // namespace engine
