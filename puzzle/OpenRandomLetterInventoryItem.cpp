/*
 * Forwards to the hub's single-cell link, or returns false without calling back when it is unset.
 */
#include "puzzle/OpenRandomLetterInventoryItem.h"
#include "puzzle/HubLinks.h"

namespace Vantor::Words {

bool OpenRandomLetterInventoryItem::Execute(EInventoryItem item, Callback callback) {
    return HubLinks::openRandomLetterCell && HubLinks::openRandomLetterCell(item, std::move(callback));
}

}  // namespace Vantor::Words
