#pragma once
// The value store of the remote configuration: the packed defaults of "Configs/RemoteConfig"
// (a flat object of key name -> value text), overwritten in memory by received values.
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/ISingletonProjectConfigs.h"
#include "services/RemoteConfigConverters.h"
#include "services/RemoteConfigDictionary.h"

namespace Vantor::RemoteConfigs {

class RemoteConfig : public ISingletonProjectConfigs<RemoteConfig> {
public:
    static constexpr int ORDER = 201;

    template <typename T>
    T GetValue(ERemoteConfigKey key, const T& defaultValue) const {
        const RemoteConfigItem* item = _items.Find(key);
        if (!item) return defaultValue;
        return RemoteConfigConverters::FromString<T>(item->StringValue());
    }

    // Stores a text, creating the key's item when it has none.
    void SetValue(ERemoteConfigKey key, const std::string& text);

    // Stores an int, float, bool or colour as the text its converter writes.
    template <typename T>
        requires(RemoteConfigConverters::GetConverterType<T>() != EValueType::String)
    void SetValue(ERemoteConfigKey key, const T& value) {
        using Converter = RemoteConfigConverters::IGenericValueConverter<T>;
        const auto converter = RemoteConfigConverters::GetConverter<T>();
        SetValue(key, static_cast<const Converter&>(*converter).ToString(value));
    }

    const RemoteConfigDictionary& Items() const { return _items; }

    // Unknown key names are skipped; values that are not texts are kept as their JSON text.
    friend void from_json(const nlohmann::json& j, RemoteConfig& config);

private:
    RemoteConfigDictionary _items;
};

}  // namespace Vantor::RemoteConfigs
