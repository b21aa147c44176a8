/*
 * Parses a level file's text when its location is first asked for and hands out the same result
 * until ClearLocation drops it.
 */
#include "puzzle/LocationItemBridge.h"
#include "puzzle/LocationsContainer.h"

namespace Vantor::Words {

LocationItemBridge::LocationItemBridge(LocationStreamingItem fileItem, std::string text)
    : _fileItem(std::move(fileItem)), _text(std::move(text)) {}

// A null location is accepted: the file item keeps its defaults and GetLocationItem returns null.
LocationItemBridge::LocationItemBridge(LocationItemPtr location) : _locationItem(std::move(location)), _parsed(true) {
    if (_locationItem) {
        _fileItem.Language = _locationItem->Language();
        _fileItem.Balance = _locationItem->Balance();
        _fileItem.LocationIndex = _locationItem->LocationIndex();
        _fileItem.LocationType = _locationItem->LocationType();
    }
}

const LocationItemPtr& LocationItemBridge::GetLocationItem() {
    if (!_parsed) {
        // Set before parsing, so the flag means "tried" and a null result also counts as final.
        _parsed = true;
        _locationItem = LocationsContainer::DeserializeLocation(_fileItem, _text);
    }
    return _locationItem;
}

void LocationItemBridge::ClearLocation() {
    if (_text.empty()) return;  // made around a built location: nothing to parse again
    _locationItem.reset();
    _parsed = false;
}

}  // namespace Vantor::Words
