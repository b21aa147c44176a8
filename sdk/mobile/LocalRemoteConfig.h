#pragma once

#include <filesystem>
#include <optional>

#include "sdk/mobile/IRemoteConfigService.h"
#include "sdk/mobile/RemoteValueTable.h"

namespace sdk::mobile {

// Remote configuration of the local backend. A fetch reads "remote_config.json" from the data
// folder (a flat object of key name -> value text), or the packed "Configs/RemoteConfig" when the
// file is missing; a file that does not parse fails the fetch. Nothing is throttled.
class LocalRemoteConfig : public IRemoteConfigService {
public:
    static constexpr const char* FileName = "remote_config.json";
    static constexpr const char* PackedDefaults = "Configs/RemoteConfig";

    explicit LocalRemoteConfig(std::filesystem::path folder = {}) : _folder(std::move(folder)) {}

    void SetDefaults(const NamedTexts& defaults) override { _values.defaults = defaults; }
    std::shared_ptr<IFetchTask> Fetch(double cacheExpirationSeconds) override;
    bool Activate() override;
    FetchInfo Info() const override { return _info; }
    std::vector<std::string> Keys() const override { return _values.Keys(); }
    std::string GetValue(const std::string& key) const override { return _values.GetValue(key); }

private:
    std::optional<NamedTexts> ReadServerValues() const;

    std::filesystem::path _folder;
    RemoteValueTable _values;
    std::optional<NamedTexts> _fetched;  // fetched and not activated yet
    bool _hasFetched = false;
    FetchInfo _info;
};

}  // namespace sdk::mobile
