/*
 * Asks the hub to open the cells of the first uncompleted letter.
 */
#include "puzzle/OpenNextLetterAllCellsInventoryItem.h"
#include "puzzle/HubLinks.h"

namespace Vantor::Words {

bool OpenNextLetterAllCellsInventoryItem::Execute(EInventoryItem item, Callback callback) {
    if (!HubLinks::HasHub()) return false;
    const auto letters = HubLinks::nonCompletedLetters();
    // Guards front(), which needs a non-empty list; the callback is not called here.
    if (letters.empty()) return false;
    return HubLinks::openLetterCellsByLetter(letters.front(), item, std::move(callback));
}

}  // namespace Vantor::Words
