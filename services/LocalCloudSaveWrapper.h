#pragma once
#include <memory>

#include "sdk/cloudsave/ICloudStore.h"
#include "sdk/cloudsave/LocalCloudStore.h"
#include "services/ICloudSaveWrapper.h"

namespace Vantor::CloudSaves {

// The cloud save over the platform's cloud store (`sdk/cloudsave`): on this machine a record in
// the player's data folder; no network is involved.
class LocalCloudSaveWrapper : public ICloudSaveWrapper {
public:
    static constexpr const char* FileName = sdk::cloudsave::LocalCloudStore::FileName;

    explicit LocalCloudSaveWrapper(std::shared_ptr<sdk::cloudsave::ICloudStore> store = nullptr);

    void Authenticate(AuthCallback callback) override;
    void LoadGame(LoadCallback callback) override;
    void SaveGame(const std::string& gameData, SaveCallback callback) override;

private:
    std::shared_ptr<sdk::cloudsave::ICloudStore> _store;
};

}  // namespace Vantor::CloudSaves
