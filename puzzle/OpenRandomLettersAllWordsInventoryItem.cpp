/*
 * Forwards the item's use to the hub's link with a fixed true, and returns false when no link is
 * set.
 */
#include "puzzle/OpenRandomLettersAllWordsInventoryItem.h"
#include "puzzle/HubLinks.h"

namespace Vantor::Words {

bool OpenRandomLettersAllWordsInventoryItem::Execute(EInventoryItem item, Callback callback) {
    return HubLinks::openRandomLettersWords && HubLinks::openRandomLettersWords(true, item, std::move(callback));
}

}  // namespace Vantor::Words
