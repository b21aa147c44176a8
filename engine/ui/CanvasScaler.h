#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

// Sets its canvas's scale factor from the screen size. With ScaleWithScreenSize the reference
// resolution is matched by the screen match mode: blended between matching the width (0) and the
// height (1) on a log scale, expanded (the whole reference fits on the screen, the canvas grows
// along the longer side) or shrunk (the reference covers the screen).
class CanvasScaler : public Behaviour
{
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode UiScaleMode() const { return mode_; }
    void SetUiScaleMode(ScaleMode mode) { mode_ = mode; }
    Vector2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 resolution) { reference_ = resolution; }
    ScreenMatchMode GetScreenMatchMode() const { return screenMatch_; }
    void SetScreenMatchMode(ScreenMatchMode mode) { screenMatch_ = mode; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match) { match_ = match; }
    float ScaleFactor() const { return constantScale_; }
    void SetScaleFactor(float factor) { constantScale_ = factor; }

    // The factor for a screen size.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
    // Applies it to the canvas on this object (the engine does this each frame).
    void Apply();

protected:
    void OnEnable() override { Apply(); }

private:
    ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
    ScreenMatchMode screenMatch_ = ScreenMatchMode::MatchWidthOrHeight;
    Vector2 reference_{1080.0f, 1920.0f};
    float match_ = 0.0f;
    float constantScale_ = 1.0f;
};

} // namespace engine
