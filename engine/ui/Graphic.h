#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

namespace engine {

class Canvas;
class Camera;
struct UIPaintContext;

// Something a canvas draws: a colour, whether it takes pointer raycasts, and its drawing in its
// RectTransform's rect.
class Graphic : public Behaviour
{
public:
    Color GetColor() const { return color_; }
    virtual void SetColor(Color color);
    // Sets only the alpha of the colour.
    void SetAlpha(float alpha);

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The nearest canvas above (or on) this object.
    Canvas* GetCanvas() const;

    // A tint over the colour, animated by CrossFadeColor (selectable transitions use it).
    Color TintColor() const { return tint_; }
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);

    // Whether a screen point hits this graphic: inside its rect and accepted by the raycast
    // filters of its object and parents (masks, narrower hit tests, canvas groups).
    virtual bool Raycast(Vector2 screenPoint, Camera* eventCamera) const;

    // Draws it; the canvas calls this in draw order.
    virtual void Paint(UIPaintContext& context) { (void)context; }

    // Something the graphic draws changed outside its setters (the next frame draws it again);
    // SetLayoutDirty also lays its tree out again.
    void SetAllDirty() { SetLayoutDirty(); }
    void SetVerticesDirty() { ChangeTracker::MarkVisible(GetTransform()); }
    void SetLayoutDirty() { ChangeTracker::MarkLayout(GetTransform()); }

    // Advances running cross-fades (the engine calls this once a frame).
    static void UpdateCrossFades(float deltaTime, float unscaledDeltaTime);

protected:
    void OnDisable() override;
    // The colour to draw with: colour times tint.
    Color DrawColor() const { return color_ * tint_; }

private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = true;
};

} // namespace engine
