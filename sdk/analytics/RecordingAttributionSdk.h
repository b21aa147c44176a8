#pragma once

#include <filesystem>

#include "sdk/analytics/IAttributionSdk.h"
#include "sdk/analytics/JsonlFile.h"

namespace sdk::analytics {

// The desktop stand-in of the attribution SDK: no install is ever attributed (no conversion data,
// no id); the start and every event are appended to "analytics_attribution.jsonl" in the player's
// data folder and logged. The developer key is never written down.
class RecordingAttributionSdk : public IAttributionSdk {
public:
    explicit RecordingAttributionSdk(std::filesystem::path folder = {});

    void SetIsDebug(bool debug) override { _debug = debug; }
    void SetAppId(const std::string& appId) override { _appId = appId; }
    void Start(const std::string& devKey, const std::string& callbackObject, IAttributionListener* listener) override;
    void SendEvent(const std::string& name, const Texts& values) override;
    std::string InstallationId() const override { return {}; }

private:
    bool _debug = false;
    std::string _appId;
    JsonlFile _file;
};

}  // namespace sdk::analytics
