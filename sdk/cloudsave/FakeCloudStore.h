#pragma once

#include <optional>
#include <string>
#include <vector>

#include "sdk/cloudsave/ICloudStore.h"

namespace sdk::cloudsave {

// Scripted cloud store for tests: answers `loadAnswer` (none: a failed load), records saves.
class FakeCloudStore : public ICloudStore {
public:
    bool authenticated = true;
    std::optional<CloudLoad> loadAnswer;
    bool saveOk = true;
    std::vector<std::string> saved;

    bool Authenticate() override { return authenticated; }
    CloudLoad Load() override { return loadAnswer.value_or(CloudLoad{false, {}, "no answer"}); }
    CloudWrite Save(const std::string& data) override;
};

}  // namespace sdk::cloudsave
