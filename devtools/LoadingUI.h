#pragma once
// A stand-alone loading screen: loads `sceneToLoad` alone with its activation held, fills the
// bar over `loadingTime` seconds, and lets the scene in once the time has run out and the load
// waits at 0.9.
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace Vantor {

class LoadingUI : public engine::Behaviour {
public:
    std::string sceneToLoad;
    float loadingTime = 0;
    engine::Ref<engine::Image> imgLoadingFiller;

    float MaxTime() const { return maxTime; }
    const std::shared_ptr<engine::AsyncOperation>& Operation() const { return _operation; }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    float maxTime = 0;
    std::shared_ptr<engine::AsyncOperation> _operation;
};

}  // namespace Vantor
