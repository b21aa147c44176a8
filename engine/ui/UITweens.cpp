/*
 * Builds tweens that read and write a property of a UI object. Each captures a Ref to its target
 * and checks it on use, and is also bound to the target through SetTarget. FloatOf covers the
 * single-number properties, while colours and counting labels build their tweens directly.
 */
#include "engine/ui/UITweens.h"

#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/tween/Tweens.h"

#include <string>

namespace engine {

namespace {
// A float tween through a target's getter and setter, bound to the target.
template <class T, class Get, class Set>
Tween FloatOf(T* target, float to, float duration, Get get, Set set)
{
    // The callbacks outlive this call, so they hold a Ref, not the raw pointer.
    Ref<T> ref(target);
    // With the target gone the getter yields 0 and the setter does nothing.
    return Tween::To([ref, get]() { return ref ? get(*ref.Get()) : 0.0f; },
                     [ref, set](float v) {
                         if (ref)
                             set(*ref.Get(), v);
                     },
                     to, duration)
        .SetTarget(target);
}
} // namespace

Tween UITweens::Fade(CanvasGroup* group, float to, float duration)
{
    return FloatOf(group, to, duration, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, float v) { g.SetAlpha(v); });
}

Tween UITweens::Color(Graphic* graphic, engine::Color to, float duration)
{
    // Same pattern as FloatOf, written out because the tweened value is a colour.
    Ref<Graphic> ref(graphic);
    return Tween::To([ref]() { return ref ? ref->GetColor() : engine::Color(); },
                     [ref](engine::Color c) {
                         if (ref)
                             ref->SetColor(c);
                     },
                     to, duration)
        .SetTarget(graphic);
}

Tween UITweens::Fade(Graphic* graphic, float to, float duration)
{
    // Tweens just the alpha, leaving red, green and blue to other code.
    return FloatOf(graphic, to, duration, [](Graphic& g) { return g.GetColor().a; }, [](Graphic& g, float v) { g.SetAlpha(v); });
}

Tween UITweens::FillAmount(Image* image, float to, float duration)
{
    return FloatOf(image, to, duration, [](Image& i) { return i.FillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); });
}

Tween UITweens::Value(Slider* slider, float to, float duration)
{
    // Goes through SetValue, so steps are clamped, rounded in whole-number mode, and raise
    // onValueChanged when the value changes.
    return FloatOf(slider, to, duration, [](Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetValue(v); });
}

Tween UITweens::Number(Text* text, int from, int to, float duration)
{
    Ref<Text> ref(text);
    // Starts at the given number and never reads the label's current text.
    return Tweens::NumberText(from, to, duration, [ref](const std::string& s) {
               if (ref)
                   ref->SetText(s);
           })
        .SetTarget(text);
}

} // namespace engine
