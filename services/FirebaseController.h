#pragma once
// Start-up of the mobile backend: its dependency check runs once the first Initialize asks for
// it, and its result is published as a flag and an event. Also the backend's analytics user
// properties, which are set only while the backend is ready.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"
#include "services/analytics/EFirebaseUserProperty.h"

namespace sdk::mobile {
class IDependencyCheck;
}

namespace Vantor::Firebase {

class FirebaseController : public MonoBehaviourCreatedSingleton<FirebaseController> {
public:
    // Raised at the end of every dependency check with its result.
    static inline engine::Event<bool> onInitialized;

    // The last dependency check succeeded.
    static bool Initialized() { return _initialized; }
    // Starts a dependency check unless the backend is ready already.
    void Initialize();

    static void SetUserProperty(EFirebaseUserProperty property, const std::string& value);
    static void SetUserProperty(const std::string& key, const std::string& value);

protected:
    void Awake() override;

private:
    static void ResetStatics();
    engine::Routine WaitCheck(std::shared_ptr<sdk::mobile::IDependencyCheck> check);

    static inline bool _initialized = false;
};

}  // namespace Vantor::Firebase
