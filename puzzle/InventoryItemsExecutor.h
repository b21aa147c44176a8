#pragma once
#include <functional>
#include <map>
#include <memory>
#include "puzzle/EInventoryItem.h"
#include "puzzle/IInventoryItem.h"

namespace Vantor::Words {

// Runs the hint action registered for an item on the level-play hub.
class InventoryItemsExecutor {
public:
    // False for an item without an action (no callback) or when the action refuses (callback at
    // once). When the action has chosen what it opens, `onActed` runs, always before the callback.
    // Once the action finishes, the hub agrees with its grid (saving and checking completion with
    // checkComplete), then the callback runs.
    static bool Execute(EInventoryItem item, bool checkComplete, std::function<void()> callback,
                        std::function<void()> onActed = {});
    static bool HasAction(EInventoryItem item);

private:
    static const std::map<EInventoryItem, std::unique_ptr<IInventoryItem>>& Items();
};

}  // namespace Vantor::Words
