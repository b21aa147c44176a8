/*
 * Keeps the scenes with their root objects and drives the life cycle of the behaviours in them.
 * RefreshActive settles active flags and passes the changed objects' behaviours to SyncBehaviour,
 * which wakes, enables or disables them and maintains the update list and the start queue.
 * RunStarts, RunUpdate and RunLateUpdate work from those two, and ProcessDestroyQueue carries out
 * the destroys requested earlier. All of it shares one State. Callbacks may create or destroy
 * objects in the middle of a pass, so the code relies on weak handles, swapped batches and null
 * slots.
 */
#include "engine/core/ObjectRegistry.h"

#include "engine/core/Behaviour.h"
#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

// A requested destroy. The shared life flag outlives the object, so it must be checked before the
// raw pointer is used.
struct PendingDestroy {
    std::shared_ptr<ObjectLife> life;
    Object* object = nullptr;
    double due = 0.0;
};

struct State {
    std::map<int, std::unique_ptr<SceneData>> scenes;
    std::vector<int> loadedOrder;
    std::vector<int> buildStack;
    // Handles start at 1, so 0 in these three fields means that no such scene exists yet.
    int activeScene = 0;
    int dontDestroy = 0;
    int staging = 0;
    int nextSceneHandle = 1;
    int nextInstanceId = 1;
    // Enabled behaviours, each at the index held in its updateSlot_. A removed one leaves a null
    // entry until CompactUpdatables runs.
    std::vector<Behaviour*> updatables;
    int holes = 0;
    // Depth of the running update passes; entries may move only when it is back at 0.
    int iterating = 0;
    std::vector<Ref<Behaviour>> pendingStarts;
    std::vector<PendingDestroy> destroyQueue;
    std::vector<PendingDestroy> delayedDestroys;
};

State& S()
{
    static State state;
    return state;
}

void AddUpdatable(Behaviour* b, int& slot)
{
    slot = static_cast<int>(S().updatables.size());
    S().updatables.push_back(b);
}

// Clears the entry instead of erasing it, because erasing would shift the slots of later
// behaviours and upset a running pass. A negative slot means the behaviour is not listed.
void RemoveUpdatable(int& slot)
{
    if (slot < 0)
        return;
    S().updatables[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++S().holes;
}

// Collects the subtree pre-order as weak handles, so callbacks may change it meanwhile.
void Collect(GameObject* go, std::vector<Ref<GameObject>>& out)
{
    out.emplace_back(go);
    for (Transform* child : go->GetTransform()->Children())
        Collect(child->GetGameObject(), out);
}

// A root has no parent to ask, so its scene decides: it must be loaded and not held.
bool ParentActive(const GameObject* go)
{
    if (Transform* parent = go->GetTransform()->Parent())
        return parent->GetGameObject()->ActiveInHierarchy();
    const SceneData* scene = ObjectRegistry::FindScene(go->GetScene().Handle());
    return scene && scene->loaded && !scene->held;
}

template <class Fn>
void ForEachBehaviour(GameObject* go, Fn fn)
{
    // The list is taken first as weak handles, since fn may add or destroy components of this
    // object.
    std::vector<Ref<Behaviour>> list;
    for (const auto& c : go->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()))
            list.emplace_back(b);
    for (const auto& b : list)
        if (b)
            fn(b.Get());
}

} // namespace

SceneData* ObjectRegistry::FindScene(int handle)
{
    auto it = S().scenes.find(handle);
    return it == S().scenes.end() ? nullptr : it->second.get();
}

// The scene data lives on the heap behind a unique_ptr, so the returned reference stays valid when
// more scenes are added.
SceneData& ObjectRegistry::CreateScene(std::string name, int buildIndex, bool held)
{
    auto data = std::make_unique<SceneData>();
    data->handle = S().nextSceneHandle++;
    data->name = std::move(name);
    data->buildIndex = buildIndex;
    data->held = held;
    SceneData& ref = *data;
    S().scenes[ref.handle] = std::move(data);
    return ref;
}

std::vector<int>& ObjectRegistry::LoadedOrder() { return S().loadedOrder; }
int ObjectRegistry::ActiveSceneHandle() { return S().activeScene; }
void ObjectRegistry::SetActiveSceneHandle(int handle) { S().activeScene = handle; }

// Created on first use and kept out of loadedOrder; VisitObjects adds it at the end by itself.
int ObjectRegistry::DontDestroyHandle()
{
    if (!S().dontDestroy)
        S().dontDestroy = CreateScene("DontDestroyOnLoad", -1, false).handle;
    return S().dontDestroy;
}

// This scene is created held, so ParentActive is false for its roots and nothing built there wakes
// up while it stays so.
int ObjectRegistry::StagingHandle()
{
    if (!S().staging)
        S().staging = CreateScene("Staging", -1, true).handle;
    return S().staging;
}

void ObjectRegistry::PushBuildScene(int handle) { S().buildStack.push_back(handle); }
void ObjectRegistry::PopBuildScene() { S().buildStack.pop_back(); }

// The innermost scene being built comes first, then the active scene. If there is neither, an
// unnamed scene is created and made active, so objects can be created before any scene is loaded.
int ObjectRegistry::SceneForNewRoots()
{
    if (!S().buildStack.empty())
        return S().buildStack.back();
    if (!S().activeScene) {
        S().activeScene = CreateScene("", -1, false).handle;
        S().loadedOrder.push_back(S().activeScene);
    }
    return S().activeScene;
}

int ObjectRegistry::NextInstanceId() { return S().nextInstanceId++; }

std::vector<std::unique_ptr<GameObject>>* ObjectRegistry::SiblingsOf(GameObject* go)
{
    if (Transform* parent = go->GetTransform()->Parent())
        return &parent->childObjects_;
    SceneData* scene = FindScene(go->sceneHandle_);
    return scene ? &scene->roots : nullptr;
}

// Hands ownership to the caller and unlinks the object from its parent; dropping the result
// destroys the object and its subtree. Returns null if no owner holds it. The scene handle stays
// as it was until AddRoot sets it.
std::unique_ptr<GameObject> ObjectRegistry::TakeFromOwner(GameObject* go)
{
    std::unique_ptr<GameObject> owned;
    auto* siblings = SiblingsOf(go);
    if (!siblings)
        return owned;
    auto it = std::find_if(siblings->begin(), siblings->end(), [&](const auto& p) { return p.get() == go; });
    if (it == siblings->end())
        return owned;
    owned = std::move(*it);
    siblings->erase(it);
    if (Transform* parent = go->GetTransform()->Parent()) {
        auto& kids = parent->children_;
        kids.erase(std::find(kids.begin(), kids.end(), go->GetTransform()));
        go->GetTransform()->parent_ = nullptr;
    }
    return owned;
}

// The handle must belong to an existing scene. A negative or too large index appends. Active flags
// are not updated here, so a caller that needs that runs RefreshActive afterwards.
void ObjectRegistry::AddRoot(std::unique_ptr<GameObject> go, int sceneHandle, int index)
{
    SceneData* scene = FindScene(sceneHandle);
    SetSceneRecursive(go.get(), sceneHandle);
    auto& roots = scene->roots;
    if (index < 0 || index > static_cast<int>(roots.size()))
        roots.push_back(std::move(go));
    else
        roots.insert(roots.begin() + index, std::move(go));
}

void ObjectRegistry::SetSceneRecursive(GameObject* go, int sceneHandle)
{
    go->sceneHandle_ = sceneHandle;
    for (Transform* child : go->GetTransform()->Children())
        SetSceneRecursive(child->GetGameObject(), sceneHandle);
}

// Turns an exception from a callback into a log line, so one failing behaviour does not stop the
// others or the frame.
void ObjectRegistry::Guard(const char* what, const Object* who, const std::function<void()>& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogErrorFormat("{} of {} failed: {}", what, who ? who->ToString() : std::string("?"), e.what());
    } catch (...) {
        Debug::LogErrorFormat("{} of {} failed", what, who ? who->ToString() : std::string("?"));
    }
}

// Brings a behaviour in line with its current flags and may be called again at any time. Each
// state flag is set before its callback, so a nested call from inside that callback does not
// repeat it. Awake does not depend on enabled_: a disabled behaviour on an active object gets
// Awake but no OnEnable.
void ObjectRegistry::SyncBehaviour(Behaviour* b)
{
    GameObject* go = b->GetGameObject();
    Ref<Behaviour> alive(b);
    if (go->ActiveInHierarchy() && !go->destroying_ && !b->destroying_ && !b->awakened_) {
        b->awakened_ = true;
        Guard("Awake", b, [b] { b->Awake(); });
        if (!alive)
            return;
    }
    // Worked out after Awake, which may have disabled the behaviour or deactivated its object.
    const bool want = b->awakened_ && go->ActiveInHierarchy() && b->enabled_ && !go->destroying_ && !b->destroying_;
    if (want && !b->onEnabled_) {
        b->onEnabled_ = true;
        // Listed before OnEnable runs, so a nested disable from that callback finds a valid slot
        // to clear.
        AddUpdatable(b, b->updateSlot_);
        if (!b->started_)
            S().pendingStarts.emplace_back(b);
        Guard("OnEnable", b, [b] { b->OnEnable(); });
    } else if (!want && b->onEnabled_) {
        b->onEnabled_ = false;
        RemoveUpdatable(b->updateSlot_);
        Guard("OnDisable", b, [b] { b->OnDisable(); });
        // OnDisable may have destroyed the behaviour, so the weak handle is checked before it is
        // used again.
        if (alive)
            b->StopAllCoroutines();
    }
}

void ObjectRegistry::RefreshActive(GameObject* root)
{
    std::vector<Ref<GameObject>> changed;
    // First settle the flags of the whole subtree, so Awake of a parent sees its children active.
    std::function<void(GameObject*, bool)> mark = [&](GameObject* go, bool parentActive) {
        const bool now = parentActive && go->activeSelf_;
        // Only objects whose state really changes are collected. A child switched off by its own
        // flag stays inactive when its parent is activated and gets no callback.
        if (now != go->activeInHierarchy_) {
            go->activeInHierarchy_ = now;
            changed.emplace_back(go);
        }
        for (Transform* child : go->GetTransform()->Children())
            mark(child->GetGameObject(), now);
    };
    mark(root, ParentActive(root));
    // Parents come before their children here. An earlier callback may have destroyed a later
    // object, which its weak handle reveals.
    for (const auto& go : changed)
        if (go)
            ForEachBehaviour(go.Get(), [](Behaviour* b) { SyncBehaviour(b); });
}

// Works in phases over the whole subtree: mark, OnDisable, OnDestroy, clear the liveness flags,
// free the memory. Each phase finishes before the next, so the callbacks still find the subtree's
// objects in place unless a callback removed them.
void ObjectRegistry::DestroyNow(GameObject* go)
{
    if (!go || go->destroying_)
        return;
    std::vector<Ref<GameObject>> subtree;
    Collect(go, subtree);
    // The mark makes SyncBehaviour disable every enabled behaviour, and makes a nested destroy of
    // an object in this subtree return at once.
    for (const auto& g : subtree)
        g->destroying_ = true;
    for (const auto& g : subtree)
        if (g)
            ForEachBehaviour(g.Get(), [](Behaviour* b) { SyncBehaviour(b); });
    for (const auto& g : subtree)
        if (g)
            ForEachBehaviour(g.Get(), [](Behaviour* b) {
                // Also covers behaviours that were not enabled, for which SyncBehaviour did
                // nothing.
                b->StopAllCoroutines();
                // A behaviour that never had Awake gets no OnDestroy either.
                if (b->awakened_ && !b->destroyed_) {
                    b->destroyed_ = true;
                    Guard("OnDestroy", b, [b] { b->OnDestroy(); });
                }
            });
    // A callback may have destroyed an ancestor, and this object with it.
    if (!Ref<GameObject>(go))
        return;
    // What it drew goes from the frame's items, which shows where the frame changed.
    if (Transform* parent = go->GetTransform()->Parent())
        ChangeTracker::MarkLayout(parent);
    else
        ChangeTracker::MarkVisible(go->GetTransform());
    // All flags are cleared before any memory is freed, so weak handles into the subtree already
    // read as empty while destructors run.
    for (const auto& g : subtree)
        if (g)
            for (const auto& c : g->Components())
                c->Life()->alive = false;
    for (const auto& g : subtree)
        if (g)
            g->Life()->alive = false;
    // The descendants are owned through this object's transform, so releasing the top object frees
    // them all.
    auto owned = TakeFromOwner(go);
    owned.reset();
}

void ObjectRegistry::DestroyNow(Component* c)
{
    if (!c || c->destroying_)
        return;
    GameObject* go = c->GetGameObject();
    // The rest of the engine reaches an object's parent and children through its transform, so it
    // cannot go alone.
    if (c == go->GetTransform()) {
        Debug::LogError("Can't destroy the Transform of a game object; destroy the game object instead.");
        return;
    }
    c->destroying_ = true;
    Ref<Component> alive(c);
    if (auto* b = dynamic_cast<Behaviour*>(c)) {
        SyncBehaviour(b);
        b->StopAllCoroutines();
        if (b->awakened_ && !b->destroyed_) {
            b->destroyed_ = true;
            Guard("OnDestroy", b, [b] { b->OnDestroy(); });
        }
    }
    if (!alive)
        return;
    c->Life()->alive = false;
    ChangeTracker::MarkLayout(go->GetTransform());
    auto& list = go->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; });
    if (it != list.end()) {
        // The component leaves the list before it is freed at the end of this block, so its
        // destructor does not run in the middle of the erase.
        auto owned = std::move(*it);
        list.erase(it);
    }
}

// A delay of zero or less goes to the immediate queue. Otherwise the due time is absolute: at game
// time 10, a delay of 2 gives 12.
void ObjectRegistry::QueueDestroy(Object* o, float delay)
{
    if (!o)
        return;
    PendingDestroy p{o->Life(), o, Time::GameTimeExact() + delay};
    if (delay > 0.0f)
        S().delayedDestroys.push_back(std::move(p));
    else
        S().destroyQueue.push_back(std::move(p));
}

void ObjectRegistry::ProcessDestroyQueue()
{
    auto& delayed = S().delayedDestroys;
    for (auto it = delayed.begin(); it != delayed.end();) {
        if (!it->life->alive) {
            it = delayed.erase(it);
        } else if (Time::GameTimeExact() + 1e-6 >= it->due) {
            S().destroyQueue.push_back(*it);
            it = delayed.erase(it);
        } else {
            ++it;
        }
    }
    // OnDestroy may queue further destroys, which are handled in this same call. Swapping the
    // queue out keeps those additions from disturbing the batch being walked.
    while (!S().destroyQueue.empty()) {
        std::vector<PendingDestroy> batch;
        batch.swap(S().destroyQueue);
        for (const auto& p : batch) {
            // An object queued twice, or one that went with its parent, is skipped here.
            if (!p.life->alive)
                continue;
            if (auto* go = dynamic_cast<GameObject*>(p.object))
                DestroyNow(go);
            else if (auto* c = dynamic_cast<Component*>(p.object))
                DestroyNow(c);
        }
    }
}

// Behaviours enabled by a Start are started in this same call, in a later batch. One that is
// disabled by now is dropped, but enabling it again queues it anew because started_ is still
// false.
void ObjectRegistry::RunStarts()
{
    while (!S().pendingStarts.empty()) {
        std::vector<Ref<Behaviour>> batch;
        batch.swap(S().pendingStarts);
        for (const auto& b : batch) {
            if (!b || b->started_ || !b->onEnabled_)
                continue;
            b->started_ = true;
            Behaviour* raw = b.Get();
            Guard("Start", raw, [raw] { raw->Start(); });
        }
    }
}

namespace {
template <class Fn>
void ForEachUpdatable(Fn fn)
{
    auto& list = S().updatables;
    ++S().iterating;
    // The count is fixed up front, so behaviours added during the pass are not visited in it.
    // Indexing is needed because such an addition may move the vector's storage.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = list[i];
        if (b)
            fn(b);
    }
    --S().iterating;
    // Only the outermost pass may compact, as that moves entries an outer loop has yet to reach.
    if (S().iterating == 0 && S().holes > 0)
        ObjectRegistry::CompactUpdatables();
}
} // namespace

// Closes the gaps and keeps the order: the entries A, null, B become A in slot 0 and B in slot 1.
void ObjectRegistry::CompactUpdatables()
{
    auto& list = S().updatables;
    size_t w = 0;
    for (Behaviour* b : list)
        if (b) {
            b->updateSlot_ = static_cast<int>(w);
            list[w++] = b;
        }
    list.resize(w);
    S().holes = 0;
}

void ObjectRegistry::RunUpdate()
{
    ForEachUpdatable([](Behaviour* b) {
        // A behaviour enabled since the last RunStarts is already listed, but must not update
        // before its Start.
        if (b->started_)
            Guard("Update", b, [b] { b->Update(); });
    });
}

void ObjectRegistry::RunLateUpdate()
{
    ForEachUpdatable([](Behaviour* b) {
        if (b->started_)
            Guard("LateUpdate", b, [b] { b->LateUpdate(); });
    });
}

namespace {
// Gathers the behaviours before the first call, so callbacks may change the hierarchy. Inactive
// objects are included, and the callers check awakened_ themselves, since behaviours that have not
// had Awake are passed on too.
template <class Fn>
void ForEachAwakened(Fn fn)
{
    std::vector<Ref<Behaviour>> all;
    auto visit = [&](GameObject* go) {
        for (const auto& c : go->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->IsAlive())
                all.emplace_back(b);
        return false;
    };
    ObjectRegistry::VisitObjects(true, visit);
    for (const auto& b : all)
        if (b)
            fn(b.Get());
}
} // namespace

void ObjectRegistry::SendPause(bool paused)
{
    ForEachAwakened([paused](Behaviour* b) {
        if (b->awakened_)
            Guard("OnApplicationPause", b, [b, paused] { b->OnApplicationPause(paused); });
    });
}

void ObjectRegistry::SendFocus(bool focused)
{
    ForEachAwakened([focused](Behaviour* b) {
        if (b->awakened_)
            Guard("OnApplicationFocus", b, [b, focused] { b->OnApplicationFocus(focused); });
    });
}

void ObjectRegistry::SendQuit()
{
    ForEachAwakened([](Behaviour* b) {
        if (b->awakened_)
            Guard("OnApplicationQuit", b, [b] { b->OnApplicationQuit(); });
    });
}

// Walks depth-first through the scenes in load order, with the scene that survives loads last.
// Held and unloaded scenes are skipped. A true result from fn ends the whole walk.
bool ObjectRegistry::VisitObjects(bool includeInactive, const std::function<bool(GameObject*)>& fn)
{
    std::function<bool(GameObject*)> walk = [&](GameObject* go) {
        if (!includeInactive && !go->ActiveInHierarchy())
            return false;
        if (fn(go))
            return true;
        for (Transform* child : go->GetTransform()->Children())
            if (walk(child->GetGameObject()))
                return true;
        return false;
    };
    std::vector<int> order = S().loadedOrder;
    if (S().dontDestroy)
        order.push_back(S().dontDestroy);
    for (int handle : order) {
        SceneData* scene = FindScene(handle);
        if (!scene || !scene->loaded || scene->held)
            continue;
        // Copying the root list lets fn add roots. The copies are raw pointers, so fn must not
        // destroy roots that are still to come.
        std::vector<GameObject*> roots;
        for (const auto& r : scene->roots)
            roots.push_back(r.get());
        for (GameObject* r : roots)
            if (walk(r))
                return true;
    }
    return false;
}

void ObjectRegistry::UnloadContent(SceneData& scene)
{
    // The list is read afresh each round, because callbacks may add or remove roots. The scene's
    // entry itself stays registered, only marked as not loaded.
    while (!scene.roots.empty()) {
        GameObject* last = scene.roots.back().get();
        DestroyNow(last);
        if (!scene.roots.empty() && scene.roots.back().get() == last)
            scene.roots.pop_back(); // a root that refused to go (already being destroyed)
    }
    scene.loaded = false;
}

void ObjectRegistry::ReleaseHeld(SceneData& scene)
{
    // Must come before RefreshActive, which finds the roots inactive for as long as the scene is
    // held.
    scene.held = false;
    std::vector<Ref<GameObject>> roots;
    for (const auto& r : scene.roots)
        roots.emplace_back(r.get());
    for (const auto& r : roots)
        if (r)
            RefreshActive(r.Get());
}

void ObjectRegistry::Reset()
{
    // Destroy what is left with the usual callbacks, scene by scene, then forget everything.
    std::vector<int> handles;
    // Handles are copied because callbacks during the unload may create scenes and so change the
    // map.
    for (const auto& [h, _] : S().scenes)
        handles.push_back(h);
    for (int h : handles)
        if (SceneData* scene = FindScene(h))
            UnloadContent(*scene);
    // Also restarts scene handles and instance ids at 1, so earlier ones must not be kept across a
    // reset.
    S() = State{};
}

} // namespace engine
