/*
 * Sets the object's particle system, if there is one, to report its stop through a callback.
 */
#include "foundation/ui/ParticleSystemEventReceiver.h"

namespace Vantor::Extensions {

void ParticleSystemEventReceiver::Awake() {
    if (auto* system = GetComponent<engine::ParticleSystem>())
        system->SetStopAction(engine::ParticleSystem::StopAction::Callback);
}

}  // namespace Vantor::Extensions
