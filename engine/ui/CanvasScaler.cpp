/*
 * Turns the screen size into a scale factor and hands it to the canvas on the same object.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(float screenWidth, float screenHeight) const
{
    // Sizes of zero or less would divide by zero or break the logarithm, so they fall back to the
    // constant factor.
    if (mode_ == ScaleMode::ConstantPixelSize || reference_.x <= 0 || reference_.y <= 0 || screenWidth <= 0 ||
        screenHeight <= 0)
        return constantScale_;
    const float byWidth = screenWidth / reference_.x, byHeight = screenHeight / reference_.y;
    if (screenMatch_ == ScreenMatchMode::Expand)
        return std::min(byWidth, byHeight);
    if (screenMatch_ == ScreenMatchMode::Shrink)
        return std::max(byWidth, byHeight);
    // Blend on a log scale so that halving one side and doubling the other cancel out.
    const float logWidth = std::log2(byWidth);
    const float logHeight = std::log2(byHeight);
    // For reference 1080x1920 on a 2160x1920 screen the ratios are 2 and 1, their logs 1 and 0;
    // match 0.5 gives 2^0.5, about 1.41.
    return std::pow(2.0f, Mathf::LerpUnclamped(logWidth, logHeight, Mathf::Clamp01(match_)));
}

void CanvasScaler::Apply()
{
    // A nested canvas is left alone.
    if (auto* canvas = GetComponent<Canvas>(); canvas && canvas->IsRootCanvas())
        canvas->SetScaleFactor(ComputeScaleFactor(static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
}

} // namespace engine
