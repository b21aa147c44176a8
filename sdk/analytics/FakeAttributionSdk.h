/*
 * Stores what the code under test passes in as public fields: settings keep their latest value,
 * while events pile up in call order.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/IAttributionSdk.h"

namespace sdk::analytics {

// Scripted attribution SDK for tests: records the set-up and events; the test delivers callbacks
// through `listener`.
class FakeAttributionSdk : public IAttributionSdk {
public:
    void SetIsDebug(bool value) override { debug = value; }
    void SetAppId(const std::string& value) override { appId = value; }
    void Start(const std::string& key, const std::string& object, IAttributionListener* receiver) override {
        devKey = key;
        callbackObject = object;
        // Not owned, and null until Start is called, so a test must start the SDK before
        // delivering callbacks.
        listener = receiver;
        // Counted because a repeated start would otherwise just overwrite the fields unnoticed.
        ++starts;
    }
    void SendEvent(const std::string& name, const Texts& values) override { events.emplace_back(name, values); }
    std::string InstallationId() const override { return installationId; }

    bool debug = false;
    std::string appId;
    std::string devKey;
    std::string callbackObject;
    IAttributionListener* listener = nullptr;
    int starts = 0;
    // Empty by default, which means there is no id; a test sets one when it needs it.
    std::string installationId;
    std::vector<std::pair<std::string, Texts>> events;
};

}  // namespace sdk::analytics
