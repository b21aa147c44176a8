/*
 * Fades the whole screen through a singleton that drives one image on one canvas. Setup hands it
 * both along with the colour, and FadeIn and FadeOut then share a single tween sequence.
 */
#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "foundation/MonoBehaviourSingleton.h"

namespace Vantor::UI {

// A full-screen colour fade in and out.
class FadeScreenController : public MonoBehaviourSingleton<FadeScreenController> {
public:
    // Seconds for one direction; a fade-in that uncovers by itself spends its length twice.
    static constexpr float DEFAULT_FADE_LENGTH = 0.5f;

    void Setup(engine::Canvas* canvas, engine::Graphic* fadeImage, engine::Color color) {
        _canvas = canvas;
        _fadeImage = fadeImage;
        _color = color;
    }

    // Covers the screen; without `manualFadeout` it uncovers again when covered.
    void FadeIn(float fadeLength = DEFAULT_FADE_LENGTH, bool manualFadeout = false, std::function<void()> callback = nullptr);
    // The callback runs after the delay and the fade, once the cover is hidden.
    void FadeOut(float fadeLength = DEFAULT_FADE_LENGTH, float delay = 0, std::function<void()> callback = nullptr);
    void StopFade();
    void Hide();


protected:
    void Awake() override;

private:
    engine::Tween ColorTo(engine::Color color, float duration);

    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Graphic> _fadeImage;
    // The colour a fade-in ends on; its alpha decides how much still shows through.
    engine::Color _color = engine::Color::Black();
    engine::Sequence _sequence;
};

}  // namespace Vantor::UI
