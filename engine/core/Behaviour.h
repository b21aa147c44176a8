#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

#include <vector>

namespace engine {

// A component with an enabled flag and the lifecycle:
//   Awake      once, when the object first becomes active in the hierarchy
//   OnEnable   each time it becomes active and enabled
//   Start      once, before its first Update
//   Update, LateUpdate   every frame while active and enabled
//   OnDisable  each time it stops being active and enabled (also before OnDestroy)
//   OnDestroy  when destroyed, if it was awakened
// and the application notifications, sent to every awakened behaviour.
class Behaviour : public Component {
public:
    Behaviour();
    ~Behaviour() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    // Runs the routine at once up to its first wait; it is stopped when this behaviour is
    // disabled or destroyed. Not started (empty handle, error logged) on an inactive behaviour.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

private:
    friend class ObjectRegistry;
    friend class GameObject;
    friend class RoutineScheduler;

    bool enabled_ = true;
    bool awakened_ = false;
    bool started_ = false;
    bool onEnabled_ = false;      // OnEnable ran without a matching OnDisable
    bool destroyed_ = false;      // OnDestroy ran
    int updateSlot_ = -1;         // place in the engine's update list
    std::vector<Coroutine> routines_;
};

} // namespace engine
