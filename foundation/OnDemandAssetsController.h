/*
 * Lets typed callers load an asset or build a prefab copy from a reference and receive the outcome
 * in a callback. The loading templates check the key, wrap the typed callback in a Finish function
 * and pass it to the untyped Start, so the waiting and the events are written once. A false return
 * means the key was invalid and the callback will not run. True means only that the operation was
 * started; its success arrives in the callback.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"
#include "engine/platform/ResourceRequest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "foundation/AssetReference.h"

namespace Vantor {

// Loads and instantiates assets on demand (completing on a later frame) and reports each
// operation by a success flag, publishing Loading_Start and Loading_Stop around it.
class OnDemandAssetsController {
public:
    static inline bool EnableLogs = true;

    using Loader = std::function<std::shared_ptr<engine::ResourceRequest>(std::string_view key)>;
    template <typename T>
    using LoadCallback = std::function<void(bool success, std::shared_ptr<T> result)>;
    // The result is a plain pointer to a component of the new copy. It can be null although
    // success is true, when the prefab has no component T.
    template <typename T>
    using InstantiateCallback = std::function<void(bool success, T* result)>;

    // T: std::string (text), nlohmann::json, engine::Sprite, engine::Texture or engine::AudioClip.
    template <typename T>
    static bool LoadAssetAsync(const AssetLabelReference& labelReference, LoadCallback<T> callback) {
        // The key is read only after it proved valid. StartLoad itself returns true, so the answer
        // depends on the key check alone.
        return labelReference.RuntimeKeyIsValid() && StartLoad<T>(labelReference.RuntimeKey(), std::move(callback));
    }
    template <typename T>
    static bool LoadAssetAsync(const AssetReference& assetReference, LoadCallback<T> callback) {
        return assetReference.RuntimeKeyIsValid() && StartLoad<T>(assetReference.RuntimeKey, std::move(callback));
    }

    // Builds a copy of the referenced prefab (no parent) and answers its component T.
    template <typename T>
    static bool InstantiateAsync(const AssetReference& labelReference, InstantiateCallback<T> callback) {
        return InstantiateAsync<T>(labelReference, engine::Vector3(), engine::Quaternion::Identity(), nullptr,
                                   std::move(callback));
    }
    template <typename T>
    static bool InstantiateAsync(const AssetReference& labelReference, engine::Vector3 position,
                                 engine::Quaternion rotation, engine::Transform* parent, InstantiateCallback<T> callback) {
        if (!labelReference.RuntimeKeyIsValid()) return false;
        // Copied because the lambda runs after the wait, when the caller's reference may no longer
        // exist.
        const std::string key = labelReference.RuntimeKey;
        // Held as a Ref and not a raw pointer, since the parent may be destroyed while the load is
        // running; Get is called only when the copy is built.
        engine::Ref<engine::Transform> parentRef = parent;
        Start(key, [key, position, rotation, parentRef, callback = std::move(callback)](const engine::ResourceRequest* done) {
            engine::GameObject* copy =
                done && done->IsPrefab() ? Instantiate(key, position, rotation, parentRef.Get()) : nullptr;
            // A missing component does not undo the copy: the callback gets true with null, and
            // the object stays in place.
            T* component = copy ? copy->GetComponent<T>() : nullptr;
            if (callback) callback(copy != nullptr, component);
            // False for a found resource that is not a prefab makes WaitOperation log the wrong
            // kind.
            return copy != nullptr;
        });
        return true;
    }

    template <typename T>
    static bool Release(std::shared_ptr<T>& item) {
        // Drops only the caller's own share; the asset lives on while other shared pointers hold
        // it. A second call on the same pointer returns false, because the first left it null.
        if (!item) return false;
        item.reset();
        return true;
    }
    static bool ReleaseInstance(engine::Component* component);
    static bool ReleaseInstance(engine::GameObject* object);

    // Where the requests come from (the engine's asynchronous loads unless set).
    static void SetLoader(Loader loader);

    // The asset a finished request stands for.
    static std::shared_ptr<std::string> ToAsset(const engine::ResourceRequest& request, std::string*);
    static std::shared_ptr<nlohmann::json> ToAsset(const engine::ResourceRequest& request, nlohmann::json*);
    static std::shared_ptr<engine::Sprite> ToAsset(const engine::ResourceRequest& request, engine::Sprite*);
    static std::shared_ptr<engine::Texture> ToAsset(const engine::ResourceRequest& request, engine::Texture*);
    static std::shared_ptr<engine::AudioClip> ToAsset(const engine::ResourceRequest& request, engine::AudioClip*);

private:
    // Makes the result of a finished request (null when it failed) and calls back; answers
    // whether the operation succeeded.
    using Finish = std::function<bool(const engine::ResourceRequest* done)>;

    template <typename T>
    static bool StartLoad(const std::string& key, LoadCallback<T> callback) {
        Start(key, [callback = std::move(callback)](const engine::ResourceRequest* done) {
            // The typed null pointer carries no data. It only selects the ToAsset overload at
            // compile time, so supporting a new T means adding an overload.
            std::shared_ptr<T> result = done ? ToAsset(*done, static_cast<T*>(nullptr)) : nullptr;
            if (callback) callback(result != nullptr, result);
            return result != nullptr;
        });
        return true;
    }

    // Expects a key the caller has already checked. finish must accept null, which stands for a
    // failed load.
    static void Start(const std::string& key, Finish finish);
    static engine::Routine WaitOperation(std::shared_ptr<engine::ResourceRequest> request, std::string key, Finish finish);
    static engine::GameObject* Instantiate(const std::string& key, engine::Vector3 position, engine::Quaternion rotation,
                                           engine::Transform* parent);
};

}  // namespace Vantor
