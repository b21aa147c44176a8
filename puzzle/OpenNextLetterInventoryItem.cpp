/*
 * Forwards to the hub's link and returns its result, or false without calling back when the link
 * is unset.
 */
#include "puzzle/OpenNextLetterInventoryItem.h"
#include "puzzle/HubLinks.h"

namespace Vantor::Words {

bool OpenNextLetterInventoryItem::Execute(EInventoryItem item, Callback callback) {
    return HubLinks::openNextLetterCell && HubLinks::openNextLetterCell(item, std::move(callback));
}

}  // namespace Vantor::Words
