/*
 * Keeps the list of running tweens and advances them on each Update, on scaled or unscaled time.
 * Cores enter through Add and leave in Prune, once they are killed or taken over by a sequence.
 * Callbacks may create or kill tweens in the middle of a walk, so the walks that run them use
 * copies or a fixed bound, and Prune waits until no update is running.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"
#include "engine/tween/TweenCore.h"

#include <algorithm>

namespace engine {

namespace {
struct ManagerState {
    std::vector<std::shared_ptr<TweenCore>> tweens;
    Ease defaultEase = Ease::OutQuad;
    int updating = 0;
};

ManagerState& M()
{
    static ManagerState state;
    return state;
}

void Prune()
{
    if (M().updating == 0)
        std::erase_if(M().tweens, [](const auto& t) { return !t->active || t->inSequence; });
}
} // namespace

void TweenManager::Update(float deltaTime, float unscaledDeltaTime)
{
    auto& list = M().tweens;
    ++M().updating;
    const long long frame = Time::FrameCount();
    // Tweens added by callbacks lie past n and wait for a later update.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        // Holding a copy of the pointer keeps the core alive during the call, even if a callback
        // makes the list grow and move.
        std::shared_ptr<TweenCore> t = list[i];
        if (t->active && !t->inSequence && t->createdFrame < frame)
            t->Advance(t->ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    --M().updating;
    Prune();
}

int TweenManager::Kill(const Object* target, bool complete)
{
    if (!target)
        return 0;
    // Collected first, since Kill runs callbacks that may add to the list.
    std::vector<std::shared_ptr<TweenCore>> hits;
    for (const auto& t : M().tweens)
        if (t->active && !t->inSequence && t->target == target)
            hits.push_back(t);
    for (const auto& t : hits)
        t->Kill(complete);
    Prune();
    return static_cast<int>(hits.size());
}

int TweenManager::KillAll(bool complete)
{
    const auto all = M().tweens;
    int killed = 0;
    for (const auto& t : all)
        if (t->active && !t->inSequence) {
            t->Kill(complete);
            ++killed;
        }
    Prune();
    return killed;
}

bool TweenManager::IsTweening(const Object* target)
{
    return target && std::any_of(M().tweens.begin(), M().tweens.end(), [&](const auto& t) {
               // A tween whose target died stays active until its next Advance, so TargetDead is
               // checked too.
               return t->active && !t->inSequence && t->target == target && !t->TargetDead();
           });
}

int TweenManager::ActiveCount()
{
    return static_cast<int>(std::count_if(M().tweens.begin(), M().tweens.end(),
                                          [](const auto& t) { return t->active && !t->inSequence; }));
}

Ease TweenManager::DefaultEase() { return M().defaultEase; }
void TweenManager::SetDefaultEase(Ease ease) { M().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease; }

void TweenManager::Add(const std::shared_ptr<TweenCore>& tween) { M().tweens.push_back(tween); }

void TweenManager::Clear()
{
    auto all = std::move(M().tweens);
    M().tweens.clear();
    for (auto& t : all) {
        // No onKill runs here; clearing active makes handles that are still held report a killed
        // tween.
        t->onKill = nullptr;
        t->active = false;
    }
    M().defaultEase = Ease::OutQuad;
}

} // namespace engine
