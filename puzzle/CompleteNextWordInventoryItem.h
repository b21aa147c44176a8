#pragma once
#include "puzzle/IInventoryItem.h"

namespace Vantor::Words {

// Solves the next unsolved word.
class CompleteNextWordInventoryItem : public IInventoryItem {
public:
    bool Execute(EInventoryItem item, Callback callback) override;
};

}  // namespace Vantor::Words
