#pragma once
// One stored remote value, always as text.
#include <string>

namespace Vantor::RemoteConfigs {

class RemoteConfigItem {
public:
    RemoteConfigItem() = default;
    explicit RemoteConfigItem(std::string value) : _value(std::move(value)) {}

    const std::string& StringValue() const { return _value; }
    void SetStringValue(std::string value) { _value = std::move(value); }

private:
    std::string _value;
};

}  // namespace Vantor::RemoteConfigs
