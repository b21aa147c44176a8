/*
 * Picks the combo text for the level's word streak, then leaves the pop-in to the completion
 * banner's SetItem.
 */
#include "gameplay/popups/UIFinishScreenComboWordItem.h"

#include "gameplay/SelectorLettersController.h"
#include "gameplay/screen/UIComboWordContainer.h"

namespace Vantor::Words {

void UIFinishScreenComboWordItem::SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) {
    const SelectorLettersController* hub = SelectorLettersController::Instance();
    const int streak = hub ? hub->StreakWords() : 0;
    // Without a hub, or with a streak below 2, the text for 1 is used.
    if (_titleText) _titleText->SetText(UIComboWordContainer::GetText(streak < 2 ? 1 : streak));
    UIFinishScreenCompleteItem::SetItem(levelItem, isComplete, std::move(callback));
}

}  // namespace Vantor::Words
