#pragma once
#include "puzzle/IInventoryItem.h"

namespace Vantor::Words {

// Opens a random closed letter in every unsolved word.
class OpenRandomLettersAllWordsInventoryItem : public IInventoryItem {
public:
    bool Execute(EInventoryItem item, Callback callback) override;
};

}  // namespace Vantor::Words
