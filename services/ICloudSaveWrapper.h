#pragma once
#include <functional>
#include <string>

namespace Vantor::CloudSaves {

// The platform side of the cloud save: authentication, loading and saving one text record.
class ICloudSaveWrapper {
public:
    using AuthCallback = std::function<void(bool)>;
    using LoadCallback = std::function<void(bool success, const std::string& gameData)>;
    using SaveCallback = std::function<void(bool success, const std::string& message)>;

    virtual ~ICloudSaveWrapper() = default;

    virtual void Initialize(AuthCallback onAuthenticated) { _onAuthenticated = std::move(onAuthenticated); }
    virtual void Authenticate(AuthCallback callback) = 0;
    virtual void LoadGame(LoadCallback callback) = 0;
    virtual void SaveGame(const std::string& gameData, SaveCallback callback) = 0;

protected:
    AuthCallback _onAuthenticated;
};

}  // namespace Vantor::CloudSaves
