/*
 * Opens the dictionary on a tap if it has words, and otherwise shows a short message that it is
 * empty. Without a message screen instance, a tap on an empty dictionary gives only the tap
 * feedback.
 */
#include "gameplay/screen/UIWordsDictionaryButton.h"

#include "foundation/ui/UIMessageMiniScreen.h"
#include "gameplay/screen/GameplayLinks.h"
#include "gameplay/screen/TapFeedback.h"

namespace Vantor::Words {

void UIWordsDictionaryButton::OnButtonClick() {
    TapFeedback::Play();
    if (GameplayLinks::dictionaryHasWords()) {
        GameplayLinks::showDictionary();
    } else if (UI::UIMessageMiniScreen* toast = UI::UIMessageMiniScreen::Instance()) {
        toast->Show(ELocalizationItem::Message_WordsDictionary_Empty, ELocalizationGroup::Default, true, false);
    }
}

}  // namespace Vantor::Words
