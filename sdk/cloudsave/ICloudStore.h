#pragma once

#include <string>

namespace sdk::cloudsave {

struct CloudLoad {
    bool ok = false;
    std::string data;  // empty when nothing was saved yet
    std::string error;
};

struct CloudWrite {
    bool ok = false;
    std::string message;
};

// The platform's cloud store of one text record per player.
class ICloudStore {
public:
    virtual ~ICloudStore() = default;
    virtual bool Authenticate() = 0;
    virtual CloudLoad Load() = 0;
    virtual CloudWrite Save(const std::string& data) = 0;
};

}  // namespace sdk::cloudsave
