#pragma once
#include "puzzle/IInventoryItem.h"

namespace Vantor::Words {

// Opens one random closed letter.
class OpenRandomLetterInventoryItem : public IInventoryItem {
public:
    bool Execute(EInventoryItem item, Callback callback) override;
};

}  // namespace Vantor::Words
