#pragma once
// The in-game word-score panel: slides in from the right, flies particles for a gain, counts its
// number up to the level's word score and slides out again.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "foundation/MonoBehaviourSingleton.h"
#include "foundation/ui/FlyingParticlesController.h"

namespace Vantor::Pellow::Cognition {

class UICognitionPanel : public MonoBehaviourSingleton<UICognitionPanel> {
public:
    static constexpr float SlideSeconds = 0.5f;
    static constexpr float CountDelay = 1.0f;
    static constexpr float CountSeconds = 0.5f;
    static constexpr float AutoHideDelay = 3.0f;

    // Scene data.
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Text> _valueText;
    engine::Ref<UI::FlyingParticlesController> _flyingParticles;
    engine::Ref<engine::Transform> _fromTransform;
    engine::Ref<engine::Transform> _targetTransform;

    // The panel animation of a gain of `value` (the level score already includes it).
    void AddScore(int value, bool autoHide);
    // Shows the panel counting to `value`.
    void SubtractScore(int value, bool autoHide);
    void ShowPanel(bool anim);
    void HidePanel(bool anim);
    // `count` particles from the target point to another target; `duration` is not passed on.
    void FlyParticles(int count, engine::Transform* targetTransform, float delay, float duration,
                      std::function<void()> callback);

    // The number the panel shows now.
    int ShownValue() const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void KillAnimations();
    void SetShownValue(int value);
    // Slides in at 0 s and, with autoHide, out at 3 s, counting to `value` from `countAt`.
    void PlayScoreSequence(int value, float countAt, bool autoHide, std::function<void()> atStart);
    engine::Sequence SlideTo(bool shown);

    engine::Sequence _scoreSequence;
    engine::Sequence _panelSequence;
};

}  // namespace Vantor::Pellow::Cognition

namespace Vantor {
using Pellow::Cognition::UICognitionPanel;
}
