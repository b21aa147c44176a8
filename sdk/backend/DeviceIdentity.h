#pragma once

#include "sdk/backend/IOnlineBackend.h"

namespace sdk::backend {

// This installation's device identity: a random id made once and kept in the data folder (the
// desktop has no platform device id), with the machine's model and system texts.
class DeviceIdentity {
public:
    static constexpr const char* FileName = "device_id";

    static DeviceInfo Current();
};

}  // namespace sdk::backend
