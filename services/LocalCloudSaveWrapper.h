#pragma once
#include <filesystem>
#include "services/ICloudSaveWrapper.h"

namespace Vantor::CloudSaves {

// Keeps the cloud record as a file in the player's data folder; no network is involved.
class LocalCloudSaveWrapper : public ICloudSaveWrapper {
public:
    static constexpr const char* FileName = "cloud_save.json";

    void Authenticate(AuthCallback callback) override;
    void LoadGame(LoadCallback callback) override;
    void SaveGame(const std::string& gameData, SaveCallback callback) override;

private:
    static std::filesystem::path RecordPath();
};

}  // namespace Vantor::CloudSaves
