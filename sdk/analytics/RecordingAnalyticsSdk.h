#pragma once

#include <filesystem>
#include <string>

#include "sdk/analytics/IAnalyticsSdk.h"
#include "sdk/analytics/JsonlFile.h"

namespace sdk::analytics {

// The desktop stand-in of an analytics SDK: every report is appended to
// "analytics_<provider>.jsonl" in the player's data folder and logged. Nothing is sent anywhere.
// Before Start (when the provider needs one) reports reach no instance and are only logged.
class RecordingAnalyticsSdk : public IAnalyticsSdk {
public:
    RecordingAnalyticsSdk(std::string provider, bool startedAtOnce, std::filesystem::path folder = {});

    void Start() override { _started = true; }
    bool IsStarted() const override { return _started; }
    void Send(const std::string& kind, const std::string& name, const std::vector<Param>& params) override;

    std::filesystem::path Path() const { return _file.Path(); }

private:
    std::string _provider;
    bool _started;
    JsonlFile _file;
};

}  // namespace sdk::analytics
