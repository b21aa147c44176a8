/*
 * Handles a behaviour's enabled flag and the coroutines it owns. Each change of the flag is passed
 * on to the object registry and the change tracker. Handles of started routines are kept in
 * routines_ so that they can be stopped together, at the latest in the destructor.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/RoutineScheduler.h"

#include <algorithm>

namespace engine {

Behaviour::Behaviour() = default;

Behaviour::~Behaviour()
{
    for (const auto& r : routines_)
        RoutineScheduler::Stop(r);
}

void Behaviour::SetEnabled(bool enabled)
{
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Without a game object there is nothing to synchronise yet.
    if (GetGameObject()) {
        ObjectRegistry::SyncBehaviour(this);
        ChangeTracker::MarkLayout(GetTransform());
    }
}

bool Behaviour::IsActiveAndEnabled() const
{
    return enabled_ && GetGameObject() && GetGameObject()->ActiveInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine)
{
    if (!routine.Valid())
        return {};
    if (!IsActiveAndEnabled() || destroyed_) {
        Debug::LogErrorFormat("Coroutine couldn't be started because the game object '{}' is inactive!", Name());
        return {};
    }
    // Finished routines are cleared out here, so the list does not grow with every start.
    std::erase_if(routines_, [](const Coroutine& c) { return !c.IsRunning(); });
    Coroutine handle = RoutineScheduler::Start(std::move(routine), this);
    // A routine that never waits has already ended by now.
    if (handle.IsRunning())
        routines_.push_back(handle);
    return handle;
}

void Behaviour::StopCoroutine(const Coroutine& routine)
{
    RoutineScheduler::Stop(routine);
    std::erase(routines_, routine);
}

void Behaviour::StopAllCoroutines()
{
    // Taken out first, so the loop is unaffected if stopping a routine changes routines_.
    auto running = std::move(routines_);
    routines_.clear();
    for (const auto& r : running)
        RoutineScheduler::Stop(r);
}

} // namespace engine
