#pragma once
// Start-up of the mobile backend services. The local stand-in has no dependencies to check, so
// the first Initialize makes it ready at once; a second call changes nothing.
#include "engine/core/Event.h"
#include "foundation/MonoBehaviourCreatedSingleton.h"

namespace Vantor::Firebase {

class FirebaseController : public MonoBehaviourCreatedSingleton<FirebaseController> {
public:
    // Raised once with the result when the backend becomes ready.
    static inline engine::Event<bool> onInitialized;

    static bool Initialized() { return _initialized; }
    void Initialize();

protected:
    void Awake() override;

private:
    static void ResetStatics();
    static inline bool _initialized = false;
};

}  // namespace Vantor::Firebase
