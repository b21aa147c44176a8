#pragma once
#include "puzzle/IInventoryItem.h"

namespace Vantor::Words {

// Opens every cell of the first letter still closed.
class OpenNextLetterAllCellsInventoryItem : public IInventoryItem {
public:
    bool Execute(EInventoryItem item, Callback callback) override;
};

}  // namespace Vantor::Words
