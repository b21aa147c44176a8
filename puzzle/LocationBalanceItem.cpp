/*
 * Gathers level files as bridges and builds the list of their locations on first request, keeping
 * it until it is cleared or a bridge is added.
 */
#include "puzzle/LocationBalanceItem.h"

namespace Vantor::Words {

void LocationBalanceItem::AddLocationBridge(LocationStreamingItem fileItem, std::string text) {
    AddLocationBridge(LocationItemBridge(std::move(fileItem), std::move(text)));
}

void LocationBalanceItem::AddLocationBridge(LocationItemBridge bridge) { _locationItemBridges.push_back(std::move(bridge)); }

void LocationBalanceItem::ClearLocations() {
    _locations.clear();
    _bridgesRead = 0;
    for (auto& bridge : _locationItemBridges) bridge.ClearLocation();
}

const std::vector<LocationItemPtr>& LocationBalanceItem::Locations() {
    // The count shows whether the list is current: adding a third bridge after two were read makes
    // 2 differ from 3 and forces a rebuild.
    if (_bridgesRead == _locationItemBridges.size()) return _locations;
    _locations.clear();
    for (auto& bridge : _locationItemBridges)
        if (const auto& location = bridge.GetLocationItem()) _locations.push_back(location);
    _bridgesRead = _locationItemBridges.size();
    return _locations;
}

}  // namespace Vantor::Words
