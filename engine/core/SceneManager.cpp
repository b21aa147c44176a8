/*
 * Builds scenes from registered callbacks and tracks which are loaded and active through
 * ObjectRegistry. Async requests wait in one queue that ProcessOperations works off in request
 * order, from the frame after the request on; LoadScene skips the queue. Both kinds of load end in
 * Activate, which unloads the old scenes for Single, runs the builder, sets the active scene and
 * raises SceneLoaded last.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <map>

namespace engine {

namespace {

struct Registration {
    std::string name;
    int buildIndex = -1;
    SceneManager::Builder builder;
};

// One queued request. A load uses name and mode, an unload uses sceneHandle.
struct PendingOperation {
    std::shared_ptr<AsyncOperation> op;
    bool unload = false;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    int sceneHandle = 0;
    long long requestedFrame = 0;
};

std::vector<Registration>& Registered()
{
    static std::vector<Registration> list;
    return list;
}

std::vector<PendingOperation>& Pending()
{
    static std::vector<PendingOperation> list;
    return list;
}

const Registration* FindRegistration(std::string_view name)
{
    for (const auto& r : Registered())
        if (r.name == name)
            return &r;
    return nullptr;
}

void ChangeActive(int handle)
{
    const int old = ObjectRegistry::ActiveSceneHandle();
    if (old == handle)
        return;
    // Set before the event, so listeners that ask for the active scene already get the new one.
    ObjectRegistry::SetActiveSceneHandle(handle);
    SceneManager::ActiveSceneChanged.Invoke(Scene(old), Scene(handle));
}

// A Single load passes false for reassignActive, since it picks the active scene itself later and
// listeners shouldn't see a scene in between.
void Unload(SceneData& data, bool reassignActive = true)
{
    ObjectRegistry::UnloadContent(data);
    auto& order = ObjectRegistry::LoadedOrder();
    // The handle leaves the order before a successor is chosen, so the front is a scene that
    // stays: with 3 and 5 loaded, unloading the active 3 makes 5 active. An empty order gives 0.
    std::erase(order, data.handle);
    if (reassignActive && ObjectRegistry::ActiveSceneHandle() == data.handle)
        ChangeActive(order.empty() ? 0 : order.front());
    SceneManager::SceneUnloaded.Invoke(Scene(data.handle));
}

Scene Activate(const Registration& reg, LoadSceneMode mode)
{
    if (mode == LoadSceneMode::Single) {
        // A copy, because Unload erases from the registry's own list during the loop.
        const auto loaded = ObjectRegistry::LoadedOrder();
        for (int h : loaded)
            if (SceneData* d = ObjectRegistry::FindScene(h))
                Unload(*d, false);
    }
    SceneData& data = ObjectRegistry::CreateScene(reg.name, reg.buildIndex, true);
    data.mode = mode;
    ObjectRegistry::LoadedOrder().push_back(data.handle);
    const int handle = data.handle;
    // Push and pop enclose the builder so that the objects it creates go to this scene.
    ObjectRegistry::PushBuildScene(handle);
    ObjectRegistry::Guard("Scene builder", nullptr, [&] { reg.builder(Scene(handle)); });
    ObjectRegistry::PopBuildScene();
    // An additive load takes over only when no scene is active. After a Single load replacing 3
    // with 4, listeners get one change (3, 4), although 3 is already unloaded.
    if (mode == LoadSceneMode::Single || ObjectRegistry::ActiveSceneHandle() == 0)
        ChangeActive(handle);
    // Objects are released after the switch, so code they run then finds this scene active.
    ObjectRegistry::ReleaseHeld(*ObjectRegistry::FindScene(handle));
    SceneManager::SceneLoaded.Invoke(Scene(handle), mode);
    return Scene(handle);
}

// Call this after progress_ and done_ are set, so that listeners see a completed operation.
void Finish(const std::shared_ptr<AsyncOperation>& op)
{
    op->Completed.Invoke(op.get());
}

} // namespace

const char* ToString(LoadSceneMode mode) { return mode == LoadSceneMode::Additive ? "Additive" : "Single"; }

// Takes the exact name or its number; on other text, out keeps its value.
bool TryParse(std::string_view text, LoadSceneMode& out)
{
    if (text == "Single" || text == "0")
        out = LoadSceneMode::Single;
    else if (text == "Additive" || text == "1")
        out = LoadSceneMode::Additive;
    else
        return false;
    return true;
}

void SceneManager::Register(std::string name, int buildIndex, Builder builder)
{
    auto& list = Registered();
    // Keeps both name and index unique: with A at 0 and B at 1, registering A at 1 removes both
    // entries. The comparison has to precede the push, which moves name away.
    std::erase_if(list, [&](const Registration& r) { return r.name == name || r.buildIndex == buildIndex; });
    list.push_back({std::move(name), buildIndex, std::move(builder)});
}

bool SceneManager::IsRegistered(std::string_view name) { return FindRegistration(name) != nullptr; }

std::optional<int> SceneManager::BuildIndexOf(std::string_view name)
{
    if (const auto* r = FindRegistration(name))
        return r->buildIndex;
    return std::nullopt;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode)
{
    if (!FindRegistration(name)) {
        Debug::LogErrorFormat("Scene '{}' couldn't be loaded because it has not been registered.", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    Pending().push_back({op, false, std::string(name), mode, 0, Time::FrameCount()});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode)
{
    for (const auto& r : Registered())
        if (r.buildIndex == buildIndex)
            return LoadSceneAsync(r.name, mode);
    Debug::LogErrorFormat("Scene with build index {} couldn't be loaded because it has not been registered.", buildIndex);
    return nullptr;
}

Scene SceneManager::LoadScene(std::string_view name, LoadSceneMode mode)
{
    const Registration* reg = FindRegistration(name);
    if (!reg) {
        Debug::LogErrorFormat("Scene '{}' couldn't be loaded because it has not been registered.", name);
        return {};
    }
    // The builder may call Register, which changes the list reg points into, so the load works on
    // a copy.
    const Registration copy = *reg;
    return Activate(copy, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene scene)
{
    if (!scene.IsLoaded() || scene == DontDestroyOnLoadScene())
        return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    Pending().push_back({op, true, {}, LoadSceneMode::Single, scene.Handle(), Time::FrameCount()});
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name)
{
    return UnloadSceneAsync(GetSceneByName(name));
}

void SceneManager::ProcessOperations()
{
    auto& pending = Pending();
    while (!pending.empty()) {
        PendingOperation& p = pending.front();
        // Requests are queued with rising frame numbers, so when the front is too new, those
        // behind it are too. This also stops the loop from running requests that its own callbacks
        // add.
        if (p.requestedFrame >= Time::FrameCount())
            return; // requested during this frame: a later one
        auto op = p.op;
        if (p.unload) {
            const int handle = p.sceneHandle;
            // The entry goes before any callback can change the queue; p dangles from here on,
            // which is why op and handle were copied.
            pending.erase(pending.begin());
            // The scene may have gone since the request, for example through a Single load ahead
            // in the queue. The operation completes all the same.
            if (SceneData* d = ObjectRegistry::FindScene(handle); d && d->loaded)
                Unload(*d);
            op->progress_ = 1.0f;
            op->done_ = true;
            Finish(op);
            continue;
        }
        op->progress_ = std::max(op->progress_, 0.9f);
        if (!op->allowActivation_)
            return; // held at 0.9; later operations wait behind it
        const Registration* reg = FindRegistration(p.name);
        const LoadSceneMode mode = p.mode;
        // The registration is looked up again because it may have changed since the request. If it
        // is gone, nothing is loaded but the operation still completes.
        const Registration copy = reg ? *reg : Registration{};
        pending.erase(pending.begin());
        if (reg)
            Activate(copy, mode);
        op->progress_ = 1.0f;
        op->done_ = true;
        Finish(op);
    }
}

Scene SceneManager::GetActiveScene() { return Scene(ObjectRegistry::ActiveSceneHandle()); }

bool SceneManager::SetActiveScene(Scene scene)
{
    if (!scene.IsLoaded() || scene == DontDestroyOnLoadScene())
        return false;
    ChangeActive(scene.Handle());
    return true;
}

int SceneManager::SceneCount() { return static_cast<int>(ObjectRegistry::LoadedOrder().size()); }

Scene SceneManager::GetSceneAt(int index)
{
    const auto& order = ObjectRegistry::LoadedOrder();
    if (index < 0 || index >= static_cast<int>(order.size()))
        return {};
    return Scene(order[static_cast<size_t>(index)]);
}

// Searches in load order, so when one scene was loaded additively twice, the earlier copy is
// returned.
Scene SceneManager::GetSceneByName(std::string_view name)
{
    for (int h : ObjectRegistry::LoadedOrder())
        if (Scene(h).Name() == name)
            return Scene(h);
    return {};
}

Scene SceneManager::GetSceneByBuildIndex(int buildIndex)
{
    for (int h : ObjectRegistry::LoadedOrder())
        if (Scene(h).BuildIndex() == buildIndex)
            return Scene(h);
    return {};
}

Scene SceneManager::DontDestroyOnLoadScene() { return Scene(ObjectRegistry::DontDestroyHandle()); }

// Dropped operations never complete, and their Completed listeners aren't called. Scenes already
// loaded stay as they are.
void SceneManager::Reset()
{
    Pending().clear();
    Registered().clear();
    SceneLoaded.Clear();
    SceneUnloaded.Clear();
    ActiveSceneChanged.Clear();
}

} // namespace engine
