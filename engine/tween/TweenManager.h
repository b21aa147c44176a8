#pragma once
#include "engine/tween/Ease.h"

#include <memory>
#include <vector>

namespace engine {

class Object;
class TweenCore;

// Updates every running tween once a frame (the Tweens phase of the engine).
class TweenManager {
public:
    static void Update(float deltaTime, float unscaledDeltaTime);
    // Number of tweens killed.
    static int Kill(const Object* target, bool complete = false);
    static int KillAll(bool complete = false);
    static bool IsTweening(const Object* target);
    static int ActiveCount();
    // Ease of tweens that set none (OutQuad unless changed); sequences default to Linear.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);

    // Internals.
    static void Add(const std::shared_ptr<TweenCore>& tween);
    static void Clear();
};

} // namespace engine
