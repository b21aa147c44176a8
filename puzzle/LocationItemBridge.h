#pragma once
#include <string>
#include "puzzle/LocationItem.h"
#include "puzzle/LocationStreamingItem.h"

namespace Vantor::Words {

// One loaded level file: its text, parsed into a location on first use. A text that does not
// parse is remembered as failed, so it is neither parsed nor reported again.
class LocationItemBridge {
public:
    LocationItemBridge(LocationStreamingItem fileItem, std::string text);
    explicit LocationItemBridge(LocationItemPtr location);

    const LocationStreamingItem& FileItem() const { return _fileItem; }
    // None for a text that is empty or does not parse.
    const LocationItemPtr& GetLocationItem();
    // Forgets the parsed location; the text is parsed again on next use.
    void ClearLocation();

private:
    LocationStreamingItem _fileItem;
    std::string _text;
    LocationItemPtr _locationItem;
    bool _parsed = false;
};

}  // namespace Vantor::Words
