/*
 * Adapts a cloud store to the wrapper's callback interface; each store call finishes first, and
 * its callbacks run before the method returns.
 */
#include "services/LocalCloudSaveWrapper.h"

namespace Vantor::CloudSaves {

// A null store is replaced by the local one, so _store is set for every later call.
LocalCloudSaveWrapper::LocalCloudSaveWrapper(std::shared_ptr<sdk::cloudsave::ICloudStore> store)
    : _store(store ? std::move(store) : std::make_shared<sdk::cloudsave::LocalCloudStore>()) {}

void LocalCloudSaveWrapper::Authenticate(AuthCallback callback) {
    const bool result = _store->Authenticate();
    // The caller's callback runs before the listener registered through Initialize, and both get
    // the same result.
    if (callback) callback(result);
    if (_onAuthenticated) _onAuthenticated(result);
}

void LocalCloudSaveWrapper::LoadGame(LoadCallback callback) {
    const auto answer = _store->Load();
    if (callback) callback(answer.ok, answer.data);
}

void LocalCloudSaveWrapper::SaveGame(const std::string& gameData, SaveCallback callback) {
    const auto answer = _store->Save(gameData);
    if (callback) callback(answer.ok, answer.message);
}

}  // namespace Vantor::CloudSaves
