/*
 * Forwards to the hub's link for random letter cells, or returns false without calling back when
 * it is unset.
 */
#include "puzzle/OpenRandomLetterAllCellsInventoryItem.h"
#include "puzzle/HubLinks.h"

namespace Vantor::Words {

bool OpenRandomLetterAllCellsInventoryItem::Execute(EInventoryItem item, Callback callback) {
    return HubLinks::openRandomLetterCells && HubLinks::openRandomLetterCells(true, item, std::move(callback));
}

}  // namespace Vantor::Words
