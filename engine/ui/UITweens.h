#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Slider;
class Text;

// Tween shortcuts for UI targets; each is bound to its target and dies with it.
class UITweens
{
public:
    static Tween Fade(CanvasGroup* group, float to, float duration);
    static Tween Color(Graphic* graphic, engine::Color to, float duration);
    static Tween Fade(Graphic* graphic, float to, float duration);
    static Tween FillAmount(Image* image, float to, float duration);
    static Tween Value(Slider* slider, float to, float duration);
    // Counts from `from` to `to`, writing the plain decimal number into the label.
    static Tween Number(Text* text, int from, int to, float duration);
};

} // namespace engine
