#pragma once
#include "puzzle/IInventoryItem.h"

namespace Vantor::Words {

// Opens every cell of a random closed letter.
class OpenRandomLetterAllCellsInventoryItem : public IInventoryItem {
public:
    bool Execute(EInventoryItem item, Callback callback) override;
};

}  // namespace Vantor::Words
