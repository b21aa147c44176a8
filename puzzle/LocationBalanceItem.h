#pragma once
#include <string>
#include <vector>
#include "puzzle/LocationItemBridge.h"

namespace Vantor::Words {

// The level files of one language and balance, and the locations parsed from them.
class LocationBalanceItem {
public:
    void AddLocationBridge(LocationStreamingItem fileItem, std::string text);
    void AddLocationBridge(LocationItemBridge bridge);
    // Drops the parsed locations; they are parsed again on next use.
    void ClearLocations();
    // Every bridge's location in bridge order; files that yield none are left out.
    const std::vector<LocationItemPtr>& Locations();

private:
    std::vector<LocationItemBridge> _locationItemBridges;
    std::vector<LocationItemPtr> _locations;
    size_t _bridgesRead = 0;
};

}  // namespace Vantor::Words
