#pragma once
#include "puzzle/IInventoryItem.h"

namespace Vantor::Words {

// Opens the next closed letter of the level.
class OpenNextLetterInventoryItem : public IInventoryItem {
public:
    bool Execute(EInventoryItem item, Callback callback) override;
};

}  // namespace Vantor::Words
