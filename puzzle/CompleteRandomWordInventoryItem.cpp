/*
 * Forwards the booster to the completeRandomWord link, returning false with the callback untouched
 * when no link is set.
 */
#include "puzzle/CompleteRandomWordInventoryItem.h"
#include "puzzle/HubLinks.h"

namespace Vantor::Words {

bool CompleteRandomWordInventoryItem::Execute(EInventoryItem item, Callback callback) {
    return HubLinks::completeRandomWord && HubLinks::completeRandomWord(item, std::move(callback));
}

}  // namespace Vantor::Words
