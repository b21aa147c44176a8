#pragma once
#include <functional>
#include "puzzle/EInventoryItem.h"

namespace Vantor::Words {

// The hint action of an inventory item, run on the level-play hub.
class IInventoryItem {
public:
    using Callback = std::function<void()>;

    virtual ~IInventoryItem() = default;
    // Whether the action acted; the callback runs once it has finished.
    virtual bool Execute(EInventoryItem item, Callback callback) = 0;
};

}  // namespace Vantor::Words
