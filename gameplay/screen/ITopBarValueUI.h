#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/ui/FlyingParticlesController.h"

namespace Vantor::Screens::TopBar {

// A counter of the top bar: keeps the shown number in step with a model value, counting up to it,
// and can fly reward particles towards itself.
class ITopBarValueUI : public engine::Behaviour {
public:
    // The model value the counter follows.
    virtual int PlayerValueCount() = 0;

    // The shown value becomes the model value at once.
    virtual void UpdateValue();
    // The model's change listener: counts to `value` with `update`, then floats the change with `playAnim`.
    virtual void OnChangeValue(int value, bool update, bool playAnim);
    virtual void UpdateValueCount(int value, float delay);
    virtual void PlayAnim(int value, float duration, float delay) = 0;
    virtual void EmitFlyingEffect(engine::Vector2 screenPosition, int count);
    virtual void EmitFlyingTest();

    int CurrentValueCount() const { return _currentValueCount; }
    engine::Text* ValueText() const { return _valueText.Get(); }

    void Setup(engine::RectTransform* rectTransform, engine::Text* valueText, engine::RectTransform* panelForFly,
               UI::FlyingParticlesController* flyParticles);

protected:
    void Start() override;
    void OnDestroy() override;
    virtual void SubscribeEvents() {}
    virtual void UnsubscribeEvents() {}

    void SetShownValue(int value);
    // Tweens the shown value from where it stands to `value`, after `delay` when above 0.
    void CountTo(int value, float delay);

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Text> _valueText;
    float _incrementDuration = 1.0f;
    float _incrementDefaultDelay = 0.2f;
    engine::Ref<engine::RectTransform> _panelForFly;
    engine::Ref<UI::FlyingParticlesController> _sourceFlyParticles;
    int _currentValueCount = 0;
    engine::Sequence _valueSequence;
};

}  // namespace Vantor::Screens::TopBar
