#pragma once
#include <any>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "foundation/ui/EScreenState.h"
#include "gameplay/screen/UIComboWordView.h"

namespace Vantor::Words {

// A glow with particles, visible while the streak of new words is above 1.
class UIComboWordEffect : public UIComboWordView {
public:
    static constexpr float FadeTime = 0.5f;

    void SetCombo(int value) override;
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
    // Also hides the glow when a level starts.
    void OnGameEventHandler(EGameAction action, const std::any& data) override;

private:
    std::vector<engine::Ref<engine::ParticleSystem>> _particleSystems;
    UI::EScreenState _state = UI::EScreenState::CLOSE;
};

}  // namespace Vantor::Words
