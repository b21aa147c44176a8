/*
 * Maps inventory items to hint actions and runs them so that the caller sees one order, even when
 * an action finishes before its own Execute call returns: onActed, the grid sync, then the
 * callback. The action gets a wrapped completion that either finishes at once or, while the action
 * is still choosing, only records that it was called.
 */
#include "puzzle/InventoryItemsExecutor.h"
#include "puzzle/CompleteNextWordInventoryItem.h"
#include "puzzle/CompleteRandomWordInventoryItem.h"
#include "puzzle/HubLinks.h"
#include "puzzle/OpenNextLetterAllCellsInventoryItem.h"
#include "puzzle/OpenNextLetterInventoryItem.h"
#include "puzzle/OpenRandomLetterAllCellsInventoryItem.h"
#include "puzzle/OpenRandomLetterInventoryItem.h"
#include "puzzle/OpenRandomLettersAllWordsInventoryItem.h"

namespace Vantor::Words {

const std::map<EInventoryItem, std::unique_ptr<IInventoryItem>>& InventoryItemsExecutor::Items() {
    // Built on first use and kept. Where two items use the same class, each has its own object,
    // and Execute passes the item on so that the action knows which one was used.
    static const auto items = [] {
        std::map<EInventoryItem, std::unique_ptr<IInventoryItem>> map;
        map[EInventoryItem::LETTER_NEXT] = std::make_unique<OpenNextLetterInventoryItem>();
        map[EInventoryItem::LETTER_NEXT_ALL_CELLS] = std::make_unique<OpenNextLetterAllCellsInventoryItem>();
        map[EInventoryItem::LETTER_RANDOM] = std::make_unique<OpenRandomLetterInventoryItem>();
        map[EInventoryItem::LETTER_RANDOM_ALL_CELLS] = std::make_unique<OpenRandomLetterAllCellsInventoryItem>();
        map[EInventoryItem::LETTER_NEXT_SPECIAL] = std::make_unique<OpenNextLetterInventoryItem>();
        map[EInventoryItem::LETTERS_OF_WORDS] = std::make_unique<OpenRandomLettersAllWordsInventoryItem>();
        map[EInventoryItem::WORD_NEXT] = std::make_unique<CompleteNextWordInventoryItem>();
        map[EInventoryItem::WORD_RANDOM] = std::make_unique<CompleteRandomWordInventoryItem>();
        map[EInventoryItem::DEV_WORD_NEXT] = std::make_unique<CompleteNextWordInventoryItem>();
        map[EInventoryItem::DEV_WORD_RANDOM] = std::make_unique<CompleteRandomWordInventoryItem>();
        return map;
    }();
    return items;
}

bool InventoryItemsExecutor::HasAction(EInventoryItem item) { return Items().count(item) > 0; }

bool InventoryItemsExecutor::Execute(EInventoryItem item, bool checkComplete, std::function<void()> callback,
                                     std::function<void()> onActed) {
    const auto found = Items().find(item);
    if (found == Items().end()) return false;
    // An action that finishes while it is still choosing waits for onActed.
    struct Run {
        bool choosing = true;
        bool finishedEarly = false;
    };
    // Held by a shared pointer because the completion may run after this function has returned.
    auto run = std::make_shared<Run>();
    auto finish = [checkComplete, callback] {
        // Without a live hub the grid sync is skipped, but the callback still runs.
        if (HubLinks::HasHub()) HubLinks::syncWithWordsGridStated(checkComplete, checkComplete);
        if (callback) callback();
    };
    const bool acted = found->second->Execute(item, [run, finish] {
        if (run->choosing)
            run->finishedEarly = true;
        else
            finish();
    });
    // From here a completion calls finish directly; an earlier one has only set finishedEarly and
    // is handled after onActed.
    run->choosing = false;
    // A refusal skips onActed and the grid sync. A completion recorded while choosing is dropped,
    // so it does not run the callback a second time.
    if (!acted) {
        if (callback) callback();
        return false;
    }
    if (onActed) onActed();
    if (run->finishedEarly) finish();
    return true;
}

}  // namespace Vantor::Words
