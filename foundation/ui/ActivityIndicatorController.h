/*
 * Holds the canvas, the fade graphic and the sequence that the indicator's methods work on; Setup
 * has to supply the first two before a fade can be seen.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "foundation/MonoBehaviourSingleton.h"

namespace Vantor::UI {

// Dims the screen (to 0.4 over 0.5 s) while something runs.
class ActivityIndicatorController : public MonoBehaviourSingleton<ActivityIndicatorController> {
public:
    // Used for fading in and for a stop that is not immediate.
    static constexpr float FadeTime = 0.5f;
    static constexpr float DimAlpha = 0.4f;

    void Setup(engine::Canvas* canvas, engine::Graphic* fadeImage) {
        _canvas = canvas;
        _fadeImage = fadeImage;
    }

    void LaunchIndicator();
    void StopIndicator(bool immediately);
    void Hide();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Graphic> _fadeImage;
    // The latest fade in either direction, kept so that the next call can kill it.
    engine::Sequence _fadeSequence;
};

}  // namespace Vantor::UI
