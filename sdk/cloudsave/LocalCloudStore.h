#pragma once

#include <filesystem>

#include "sdk/cloudsave/ICloudStore.h"

namespace sdk::cloudsave {

// No cloud on this machine: the record is a file in the player's data folder, replaced whole
// (written aside, then renamed), so a crash never leaves half a record.
class LocalCloudStore : public ICloudStore {
public:
    static constexpr const char* FileName = "cloud_save.json";

    bool Authenticate() override { return true; }
    CloudLoad Load() override;
    CloudWrite Save(const std::string& data) override;

    static std::filesystem::path RecordPath();
};

}  // namespace sdk::cloudsave
