#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

// The state behind a Tween or Sequence handle.
class TweenCore {
public:
    TweenCore();

    // Options.
    bool isSequence = false;
    float duration = 0.0f; // one loop, delay excluded
    float delay = 0.0f;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    bool autoKill = true;
    bool relative = false;
    Ease ease = Ease::Unset;
    float overshoot = Easing::DefaultOvershoot;
    float period = 0.0f;
    std::function<float(float)> curve;
    const Object* target = nullptr;
    std::shared_ptr<ObjectLife> targetLife;
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

    // A value tween: reads its start values, then applies eased progress for a loop index.
    std::function<void()> startValues;
    std::function<void(float eased, int loop)> apply;

    // A sequence: items on its timeline, ordered by start.
    struct Item {
        float start = 0.0f;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    std::vector<Item> items;
    float lastStart = 0.0f;

    // State.
    bool active = true;
    bool playing = true;
    bool started = false;
    bool complete = false;
    bool inSequence = false;
    float delayElapsed = 0.0f;
    float position = 0.0f; // in [0, FullDuration()], delay excluded
    int completedLoops = 0;
    long long createdFrame = 0;

    bool Infinite() const { return loops < 0; }
    float FullDuration() const;     // loops included, delay excluded
    float NestedDuration() const;   // as a sequence item: delay + one pass of every loop
    bool TargetDead() const { return targetLife && !targetLife->alive; }

    // One frame of the manager.
    void Advance(float dt);
    void Goto(float newPosition, bool callbacks = true);
    // A nested item placed at `local` seconds from its start (delay included).
    void NestedGoto(float local, bool callbacks);
    void Startup();
    void Kill(bool completeFirst);
    void CompleteNow();
    void Restart();
    void AddItem(Item item);

private:
    float EasedProgress(float linear) const;
    void Evaluate(float pos);
    int LoopIndexAt(float pos) const;
    float LocalAt(float pos) const;   // sequence-local (or tween-local) time within its loop
    void MoveSequence(float from, float to, bool callbacks);
    void RewindChildren();

    float seqLocal_ = -1.0f; // where the sequence's children were last placed; -1 before start
};

} // namespace engine
