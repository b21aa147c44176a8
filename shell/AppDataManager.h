#pragma once
// The installation's build-version history, the device class and the locations' states that the
// support mail carries.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "puzzle/LocationStateModel.h"

namespace Vantor {

class AppDataManager {
public:
    // `buildVersion` as read at the last start-up; empty when absent.
    static const std::string& BuildVersion() { return _buildVersion; }
    // The versions this installation has run, oldest first.
    static const std::vector<std::string>& BuildVersions() { return _buildVersions; }

    // The device cannot show ETC2 RGBA8 textures. A desktop can; the platform layer may say otherwise.
    static bool IsWeakDevice() { return _isWeakDevice; }
    static void SetIsWeakDevice(bool value) { _isWeakDevice = value; }

    // Stores the install time once, records the running version and answers whether this start
    // is the installation's first session.
    static bool UpdateBuildVersion();
    // The running version: the build settings' one, else the application's.
    static std::string CurrentBuildVersion();

    // Position in the Simple manager's list -> that location's state; empty without the manager.
    static std::map<int, Words::LocationStateModel> GetLocationsStates();
    // {"0": <location state>, "1": ...}: of every location, or only of the positions given.
    static std::string LocationsStatesJson(const std::optional<std::set<int>>& positions = std::nullopt);

    // The debug logger's current log file through the share sheet, when there is one.
    static void ShareLogsCurrent();
    // Every "*.log" file of the data folder's "Logs" folder, one share request each.
    static void ShareLogsAll();

private:
    static void ResetStatics();

    static inline std::string _buildVersion;
    static inline std::vector<std::string> _buildVersions;
    static inline bool _isWeakDevice = false;
};

}  // namespace Vantor
