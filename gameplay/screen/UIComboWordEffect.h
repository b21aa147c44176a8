#pragma once
#include <any>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/EGameAction.h"
#include "foundation/ui/EScreenState.h"

namespace Vantor::Words {

// A glow with particles, visible while the streak of new words is above 1.
class UIComboWordEffect : public engine::Behaviour {
public:
    static constexpr float FadeTime = 0.5f;

    void SetCombo(int value);
    void Show(bool animated, bool force);
    void Hide(bool animated, bool force);
    void SetActiveParticles(bool active);

    UI::EScreenState State() const { return _state; }
    engine::GameObject* Glow() const { return _mainGameObject.Get(); }
    engine::CanvasGroup* GlowCanvasGroup() const { return _canvasGroup.Get(); }

    void Setup(engine::GameObject* root, engine::CanvasGroup* canvasGroup,
               std::vector<engine::ParticleSystem*> particleSystems);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnGameEventHandler(EGameAction action, const std::any& data);

    engine::Ref<engine::GameObject> _mainGameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
    UI::EScreenState _state = UI::EScreenState::CLOSE;
    engine::Sequence _sequence;
};

}  // namespace Vantor::Words
