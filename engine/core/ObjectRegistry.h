#pragma once
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;

// One scene's data; the scene owns its root objects.
struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = true;
    bool held = false;        // lifecycle held (being built, or the staging area of prefabs)
    LoadSceneMode mode = LoadSceneMode::Single;
    std::vector<std::unique_ptr<GameObject>> roots;
};

// The engine's object world: scenes, ownership moves, the lifecycle and the per-frame lists.
// Used inside engine/core only (GameObject, Object, SceneManager, Engine::Frame); the game goes
// through their public faces. Moving a root to another scene:
//   std::unique_ptr<GameObject> owned = ObjectRegistry::TakeFromOwner(go);
//   if (owned) ObjectRegistry::AddRoot(std::move(owned), ObjectRegistry::DontDestroyHandle());
// and each frame runs RunStarts(), RunUpdate(), RunLateUpdate(), then ProcessDestroyQueue().
class ObjectRegistry {
public:
    // Scenes.
    static SceneData* FindScene(int handle);
    static SceneData& CreateScene(std::string name, int buildIndex, bool held);
    static std::vector<int>& LoadedOrder();
    static int ActiveSceneHandle();
    static void SetActiveSceneHandle(int handle);
    static int DontDestroyHandle();
    static int StagingHandle();
    static void PushBuildScene(int handle);
    static void PopBuildScene();
    static int SceneForNewRoots();
    // Destroys the roots of a scene and marks it unloaded (no notification).
    static void UnloadContent(SceneData& scene);
    // Lifecycle of a whole scene after it was built.
    static void ReleaseHeld(SceneData& scene);

    static int NextInstanceId();

    // Ownership.
    static std::unique_ptr<GameObject> TakeFromOwner(GameObject* go);
    static void AddRoot(std::unique_ptr<GameObject> go, int sceneHandle, int index = -1);
    static std::vector<std::unique_ptr<GameObject>>* SiblingsOf(GameObject* go);
    static void SetSceneRecursive(GameObject* go, int sceneHandle);

    // Lifecycle.
    static void RefreshActive(GameObject* go);
    static void SyncBehaviour(Behaviour* b);
    static void DestroyNow(GameObject* go);
    static void DestroyNow(Component* c);
    static void QueueDestroy(Object* o, float delay);
    static void ProcessDestroyQueue();
    static void RunStarts();
    static void RunUpdate();
    static void RunLateUpdate();
    static void CompactUpdatables();
    static void SendPause(bool paused);
    static void SendFocus(bool focused);
    static void SendQuit();
    // Runs fn, logging what it throws.
    static void Guard(const char* what, const Object* who, const std::function<void()>& fn);

    // Visits active (or all) objects of the loaded scenes, pre-order, until fn returns true.
    static bool VisitObjects(bool includeInactive, const std::function<bool(GameObject*)>& fn);

    static void Reset();
};

} // namespace engine
