#pragma once
#include "engine/core/Event.h"

#include <functional>

namespace engine {

// Progress of a scene load or unload. A load holds at Progress() 0.9 until scene activation is
// allowed; then the scene activates in the next frame and IsDone() becomes true.
class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowSceneActivation() const { return allowActivation_; }
    void SetAllowSceneActivation(bool allow) { allowActivation_ = allow; }

    // Raised once, when the operation is done.
    Event<AsyncOperation*> Completed;

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    bool allowActivation_ = true;
};

} // namespace engine
