#include "services/LocalCloudSaveWrapper.h"
#include <fstream>
#include <sstream>
#include "engine/platform/Application.h"

namespace Vantor::CloudSaves {

std::filesystem::path LocalCloudSaveWrapper::RecordPath() {
    return engine::Application::PersistentDataPath() / FileName;
}

void LocalCloudSaveWrapper::Authenticate(AuthCallback callback) {
    if (callback) callback(true);
    if (_onAuthenticated) _onAuthenticated(true);
}

void LocalCloudSaveWrapper::LoadGame(LoadCallback callback) {
    std::ifstream file(RecordPath(), std::ios::binary);
    std::ostringstream content;
    if (file) content << file.rdbuf();
    if (callback) callback(static_cast<bool>(file), content.str());
}

void LocalCloudSaveWrapper::SaveGame(const std::string& gameData, SaveCallback callback) {
    const auto path = RecordPath();
    const auto temporary = std::filesystem::path(path).concat(".tmp");
    bool saved = false;
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << gameData;
        saved = static_cast<bool>(file);
    }
    std::error_code error;
    if (saved) std::filesystem::rename(temporary, path, error);
    saved = saved && !error;
    if (callback) callback(saved, saved ? path.string() : "the cloud record could not be written");
}

}  // namespace Vantor::CloudSaves
