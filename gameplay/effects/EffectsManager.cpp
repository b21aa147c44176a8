/*
 * Keeps the effects layer shown while an effect plays. Play finds the effect by id, switches the
 * layer on and hands the effect a callback that switches it off again before the caller hears of
 * the end. Awake sets the resting state, with both layers off.
 */
#include "gameplay/effects/EffectsManager.h"

namespace Vantor::Words {

void EffectsManager::Awake() {
    MonoBehaviourSingleton<EffectsManager>::Awake();
    // A manager that is not the singleton's instance leaves its layers untouched.
    if (!IsInstance()) return;
    ShowLayer(_mainGameObject.Get(), _mainCanvas.Get(), false);
    ShowLayer(_fadeGameObject.Get(), _fadeCanvas.Get(), false);
    if (engine::CanvasGroup* fade = _fadeCanvasGroup.Get()) {
        fade->SetAlpha(0);
        fade->SetInteractable(false);
        fade->SetBlocksRaycasts(false);
    }
}

void EffectsManager::Play(EEffect effect, std::function<void()> callback) {
    const auto found = _effects.find(effect);
    // An entry whose effect has been destroyed counts as missing too.
    if (found == _effects.end() || !found->second) return;
    ShowLayer(_mainGameObject.Get(), _mainCanvas.Get(), true);
    engine::Ref<EffectsManager> self = this;
    found->second->Play([self, callback = std::move(callback)] {
        // The layer goes off before the callback runs; the other way round, a callback that plays
        // another effect would have its layer switched off at once.
        if (self) ShowLayer(self->_mainGameObject.Get(), self->_mainCanvas.Get(), false);
        if (callback) callback();
    });
}

void EffectsManager::ShowLayer(engine::GameObject* layer, engine::Canvas* canvas, bool shown) {
    if (layer) layer->SetActive(shown);
    if (canvas) canvas->SetEnabled(shown);
}

void EffectsManager::Setup(engine::GameObject* mainGameObject, engine::Canvas* mainCanvas,
                           engine::GameObject* fadeGameObject, engine::Canvas* fadeCanvas,
                           engine::CanvasGroup* fadeCanvasGroup) {
    _mainGameObject = mainGameObject;
    _mainCanvas = mainCanvas;
    _fadeGameObject = fadeGameObject;
    _fadeCanvas = fadeCanvas;
    _fadeCanvasGroup = fadeCanvasGroup;
}

}  // namespace Vantor::Words
