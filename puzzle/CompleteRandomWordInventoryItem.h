#pragma once
#include "puzzle/IInventoryItem.h"

namespace Vantor::Words {

// Solves a random unsolved word.
class CompleteRandomWordInventoryItem : public IInventoryItem {
public:
    bool Execute(EInventoryItem item, Callback callback) override;
};

}  // namespace Vantor::Words
