/*
 * Shows a group of particle systems for a fixed time, then calls back and hides them, in a routine
 * that checks the item is still there after the wait.
 */
#include "gameplay/effects/EffectParticlesItem.h"

#include "foundation/CoroutineExecutor.h"

namespace Vantor::Words {

void EffectParticlesItem::Play(std::function<void()> callback) {
    CoroutineExecutor::LocalExecute(PlayRoutine(this, std::move(callback)), GetGameObject());
}

engine::Routine EffectParticlesItem::PlayRoutine(engine::Ref<EffectParticlesItem> self, std::function<void()> callback) {
    if (engine::GameObject* root = self->_gameObject.Get()) root->SetActive(true);
    for (const auto& system : self->_particleSystems)
        if (system) system->Play();
    // The wait goes by _time alone and does not ask the systems whether they have finished; a
    // _time shorter than their particles live cuts them off when the root is hidden.
    co_await engine::WaitForSeconds(self->_time);
    if (callback) callback();
    if (self)
        if (engine::GameObject* root = self->_gameObject.Get()) root->SetActive(false);
}

void EffectParticlesItem::Setup(engine::GameObject* root, float seconds,
                                std::vector<engine::ParticleSystem*> particleSystems) {
    _gameObject = root;
    _time = seconds;
    _particleSystems.assign(particleSystems.begin(), particleSystems.end());
}

}  // namespace Vantor::Words
