/*
 * Keeps a glow lit while the streak is above 1. SetCombo asks for Show or Hide on each streak
 * event, and the state decides whether that request changes anything. Both directions share the
 * base's single sequence, so starting one ends the other. The state is set to OPENING or CLOSING
 * at once and to OPEN or CLOSE only when the fade has finished.
 */
#include "gameplay/screen/UIComboWordEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

using UI::EScreenState;

void UIComboWordEffect::Setup(engine::GameObject* root, engine::CanvasGroup* canvasGroup,
                              std::vector<engine::ParticleSystem*> particleSystems) {
    SetRoot(root, canvasGroup);
    _particleSystems.assign(particleSystems.begin(), particleSystems.end());
}

// Forced, because the state starts as CLOSE and the guard in Hide would otherwise skip the call
// and leave the glow visible.
void UIComboWordEffect::Awake() { Hide(false, true); }

void UIComboWordEffect::OnGameEventHandler(EGameAction action, const std::any& data) {
    // A streak doesn't carry over into a new level, so the glow goes without a fade whatever its
    // state.
    if (action == EGameAction::Level_Start)
        Hide(false, true);
    else
        UIComboWordView::OnGameEventHandler(action, data);
}

void UIComboWordEffect::SetCombo(int value) {
    if (value > 1)
        Show(true, false);
    else
        Hide(true, false);
}

void UIComboWordEffect::Show(bool animated, bool force) {
    // A streak going from 2 to 3 finds the glow OPENING or OPEN and returns, so the fade isn't
    // restarted. CLOSING is let through so that a new streak can turn a fade-out around.
    if (!force && _state != EScreenState::CLOSE && _state != EScreenState::CLOSING) return;
    _state = EScreenState::OPENING;
    UI::SequenceExtensions::SafeKill(_sequence);
    if (_mainGameObject) _mainGameObject->SetActive(true);
    if (!_canvasGroup) return;
    if (!animated) {
        _canvasGroup->SetAlpha(1);
        return;
    }
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::UITweens::Fade(_canvasGroup.Get(), 1, FadeTime));
    // With FadeTime 0.5 the particles start at 0.25 seconds, when the glow is already half
    // visible.
    _sequence.InsertCallback(FadeTime / 2, [this] { SetActiveParticles(true); });
    _sequence.AppendCallback([this] { _state = EScreenState::OPEN; });
    // The callbacks capture this; the base kills the sequence in OnDestroy, so they can't run on a
    // destroyed view.
    _sequence.SetTarget(this);
}

void UIComboWordEffect::Hide(bool animated, bool force) {
    if (!force && _state != EScreenState::OPEN && _state != EScreenState::OPENING) return;
    _state = EScreenState::CLOSING;
    UI::SequenceExtensions::SafeKill(_sequence);
    // Without a group there is nothing to fade, so an animated request also ends here. The state
    // stays CLOSING, which the guard in Show accepts.
    if (!animated || !_canvasGroup) {
        if (_mainGameObject) _mainGameObject->SetActive(false);
        if (_canvasGroup) _canvasGroup->SetAlpha(0);
        return;
    }
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::UITweens::Fade(_canvasGroup.Get(), 0, FadeTime));
    _sequence.InsertCallback(FadeTime / 2, [this] { SetActiveParticles(false); });
    // The object is switched off only after the fade, since doing it earlier would cut the fade
    // short.
    _sequence.AppendCallback([this] {
        if (_mainGameObject) _mainGameObject->SetActive(false);
        _state = EScreenState::CLOSE;
    });
    _sequence.SetTarget(this);
}

void UIComboWordEffect::SetActiveParticles(bool active) {
    for (auto& particles : _particleSystems) {
        if (!particles) continue;
        // Each listed system is searched for nested ones, so an effect made of several emitters
        // starts and stops as a whole.
        for (engine::ParticleSystem* system : particles->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            if (active)
                system->Play();
            else
                system->Stop();
        }
    }
}

}  // namespace Vantor::Words
