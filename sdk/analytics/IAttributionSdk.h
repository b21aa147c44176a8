#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sdk::analytics {

// Receives the attribution SDK's callbacks (texts are JSON objects of texts).
class IAttributionListener {
public:
    virtual ~IAttributionListener() = default;
    virtual void didReceiveConversionData(const std::string& conversionData) = 0;
    virtual void didReceiveConversionDataWithError(const std::string& error) = 0;
    virtual void onAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void onAppOpenAttributionFailure(const std::string& error) = 0;
};

// The attribution SDK: install attribution (campaigns) and rich events of texts.
class IAttributionSdk {
public:
    using Texts = std::vector<std::pair<std::string, std::string>>;

    virtual ~IAttributionSdk() = default;
    virtual void SetIsDebug(bool debug) = 0;
    virtual void SetAppId(const std::string& appId) = 0;
    // Starts with the developer key; callbacks go to the listener (the object named `callbackObject`).
    virtual void Start(const std::string& devKey, const std::string& callbackObject, IAttributionListener* listener) = 0;
    virtual void SendEvent(const std::string& name, const Texts& values) = 0;
    // This installation's id; empty when there is none.
    virtual std::string InstallationId() const = 0;
};

}  // namespace sdk::analytics
