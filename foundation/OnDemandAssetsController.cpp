/*
 * Turns a resource key into a finished request and hands that to a callback which builds the
 * asset. Start takes the request from the loader given to SetLoader, or from the engine when none
 * is set, and WaitOperation polls it frame by frame before calling finish. The ToAsset overloads
 * then convert the finished request to the wanted type. Instantiate and ReleaseInstance create and
 * destroy prefab copies.
 */
#include "foundation/OnDemandAssetsController.h"

#include "engine/platform/Resources.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameLog.h"

namespace Vantor {

namespace {
// The static inside the function is built on the first call, so SetLoader works however early it
// runs. An empty function means the engine's own loading.
OnDemandAssetsController::Loader& CurrentLoader() {
    static OnDemandAssetsController::Loader loader;
    return loader;
}

std::optional<std::filesystem::path> FileOf(const engine::ResourceRequest& request,
                                            const std::vector<std::string>& extensions) {
    return engine::Resources::FindFile(request.Path(), extensions);
}
}  // namespace

void OnDemandAssetsController::SetLoader(Loader loader) { CurrentLoader() = std::move(loader); }

void OnDemandAssetsController::Start(const std::string& key, Finish finish) {
    std::shared_ptr<engine::ResourceRequest> request =
        CurrentLoader() ? CurrentLoader()(key) : engine::Resources::LoadAsync(key);
    // Without a request there is nothing to wait for, so the failure still reaches the callback,
    // through the executor. Loading_Start has not been published yet, so no Loading_Stop is owed
    // on this path.
    if (!request) {
        GameLog::LogError("OnDemandAssetsController -> Load -> invalid operation handle for '{0}'", key);
        CoroutineExecutor::Perform([finish = std::move(finish)] { finish(nullptr); }, 0);
        return;
    }
    GameEventsManager::LogActionHandler(EGameAction::Loading_Start);
    // The coroutine takes the key by value because the caller's string may be gone when it resumes
    // on a later frame.
    CoroutineExecutor::GlobalExecute(WaitOperation(std::move(request), key, std::move(finish)));
}

engine::Routine OnDemandAssetsController::WaitOperation(std::shared_ptr<engine::ResourceRequest> request,
                                                        std::string key, Finish finish) {
    while (!request->IsDone()) co_await engine::NextFrame();
    const bool found = request->Found();
    if (!found) GameLog::LogError("OnDemandAssetsController -> Load -> '{0}' was not found", key);
    // finish runs on failure too, with null. A missing resource is logged above, so this second
    // message is only for one that was found but gave no usable result.
    if (!finish(found ? request.get() : nullptr) && found)
        GameLog::LogError("OnDemandAssetsController -> Load -> '{0}' is not an asset of the requested kind", key);
    // Published after finish, so the callback has already run when the handlers hear of the stop.
    GameEventsManager::LogActionHandler(EGameAction::Loading_Stop);
}

engine::GameObject* OnDemandAssetsController::Instantiate(const std::string& key, engine::Vector3 position,
                                                          engine::Quaternion rotation, engine::Transform* parent) {
    engine::GameObject* copy = engine::Resources::Instantiate(key, parent);
    if (!copy) return nullptr;
    copy->GetTransform()->SetPosition(position);
    copy->GetTransform()->SetRotation(rotation);
    return copy;
}

bool OnDemandAssetsController::ReleaseInstance(engine::Component* component) {
    // Releasing a component destroys the whole game object that holds it, not just the component.
    return component && ReleaseInstance(component->GetGameObject());
}

bool OnDemandAssetsController::ReleaseInstance(engine::GameObject* object) {
    if (!object) return false;
    engine::Object::Destroy(object);
    return true;
}

std::shared_ptr<std::string> OnDemandAssetsController::ToAsset(const engine::ResourceRequest& request, std::string*) {
    return request.Text() ? std::make_shared<std::string>(*request.Text()) : nullptr;
}

std::shared_ptr<nlohmann::json> OnDemandAssetsController::ToAsset(const engine::ResourceRequest& request,
                                                                  nlohmann::json*) {
    auto json = request.Json();
    return json ? std::make_shared<nlohmann::json>(std::move(*json)) : nullptr;
}

std::shared_ptr<engine::Sprite> OnDemandAssetsController::ToAsset(const engine::ResourceRequest& request,
                                                                  engine::Sprite*) {
    // The request only supplies the path here; the sprite is loaded from the file itself. A key
    // with no .png file gives null, which WaitOperation reports as the wrong kind.
    auto file = FileOf(request, {".png"});
    return file ? engine::Sprite::Load(file->string()) : nullptr;
}

std::shared_ptr<engine::Texture> OnDemandAssetsController::ToAsset(const engine::ResourceRequest& request,
                                                                   engine::Texture*) {
    auto file = FileOf(request, {".png"});
    return file ? engine::Texture::Load(file->string()) : nullptr;
}

std::shared_ptr<engine::AudioClip> OnDemandAssetsController::ToAsset(const engine::ResourceRequest& request,
                                                                     engine::AudioClip*) {
    auto file = FileOf(request, {".wav"});
    return file ? engine::AudioClip::LoadWav(file->string()) : nullptr;
}

}  // namespace Vantor
