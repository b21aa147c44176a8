/*
 * Answers questions about a scene by looking its handle up in ObjectRegistry on each call, so the
 * handle itself holds no scene data. When the lookup finds nothing, the answers are neutral:
 * false, an empty name, -1, 0 or an empty list.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"

namespace engine {

bool Scene::IsValid() const { return ObjectRegistry::FindScene(handle_) != nullptr; }

bool Scene::IsLoaded() const
{
    const SceneData* d = ObjectRegistry::FindScene(handle_);
    return d && d->loaded;
}

const std::string& Scene::Name() const
{
    // Static, because the returned reference must outlive the call.
    static const std::string none;
    const SceneData* d = ObjectRegistry::FindScene(handle_);
    return d ? d->name : none;
}

int Scene::BuildIndex() const
{
    const SceneData* d = ObjectRegistry::FindScene(handle_);
    return d ? d->buildIndex : -1;
}

int Scene::RootCount() const
{
    const SceneData* d = ObjectRegistry::FindScene(handle_);
    return d ? static_cast<int>(d->roots.size()) : 0;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const
{
    std::vector<GameObject*> out;
    if (const SceneData* d = ObjectRegistry::FindScene(handle_))
        for (const auto& r : d->roots)
            out.push_back(r.get());
    return out;
}

} // namespace engine
