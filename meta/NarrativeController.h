#pragma once
// The facade of the narratives: one operation per narrative, each fixing its type, character,
// text, side, answer buttons and fade, and whether the caller's callback runs before the
// character leaves (wait-hide off) or after (on), and whether the leave also fades the backdrop
// out and closes the screen (full-hide). It drives the scene's narrative screen and keeps no state:
// the callers decide when a narrative is due and store their own marks.
#include <functional>
#include <string>

#include "foundation/ELocalizationItem.h"
#include "meta/ENarrativeAnswer.h"
#include "meta/narratives/ENarrativeCharacter.h"
#include "meta/narratives/ENarrativeShowSide.h"
#include "meta/narratives/ENarrativeType.h"

namespace Vantor::Narratives {
class UINarrativeScreen;
}

namespace Vantor {

class NarrativeController {
public:
    using Callback = std::function<void()>;
    using AnswerCallback = std::function<void(ENarrativeAnswer)>;
    using ENarrativeType = Narratives::ENarrativeType;
    using ENarrativeCharacter = Narratives::ENarrativeCharacter;
    using ENarrativeShowSide = Narratives::ENarrativeShowSide;

    // The scene's narrative screen (built when the scene has none); none while the engine stops.
    static Narratives::UINarrativeScreen* UiNarrativeScreen();

    // A message with the location character; texts of the group Narrative.
    static void ShowLocationNarrative(ENarrativeType type, ENarrativeCharacter character, ELocalizationItem localizeKey,
                                      int locationIndex, bool waitHideCharacter, bool fullHideCharacter,
                                      Callback callback, ENarrativeShowSide showSide = ENarrativeShowSide::FROM_LEFT);
    static void ShowLocationNarrative(ENarrativeType type, ENarrativeCharacter character, const std::string& text,
                                      int locationIndex, bool waitHideCharacter, bool fullHideCharacter,
                                      Callback callback, ENarrativeShowSide showSide = ENarrativeShowSide::FROM_LEFT);
    // A question with the location question character and its two button texts (NONE hides one).
    static void ShowLocationQuestionNarrative(ENarrativeType type, ENarrativeCharacter character,
                                              ELocalizationItem localizeKey, int locationIndex, bool waitHideCharacter,
                                              bool fullHideCharacter, ELocalizationItem yesAnswer,
                                              ELocalizationItem noAnswer, AnswerCallback callback,
                                              ENarrativeShowSide showSide = ENarrativeShowSide::FROM_LEFT);
    static void ShowLocationQuestionNarrative(ENarrativeType type, ENarrativeCharacter character,
                                              const std::string& text, int locationIndex, bool waitHideCharacter,
                                              bool fullHideCharacter, ELocalizationItem yesAnswer,
                                              ELocalizationItem noAnswer, AnswerCallback callback,
                                              ENarrativeShowSide showSide = ENarrativeShowSide::FROM_LEFT);
    // A question with the type's own item, from the left with fade; with waitFadeOut off the answer
    // is called back before the hiding.
    static void ShownQuestionNarrative(ENarrativeType narrativeType, ELocalizationItem localizationItem,
                                       bool waitFadeOut, AnswerCallback callback);
    static void ShownQuestionNarrative(ENarrativeType narrativeType, const std::string& text, bool waitFadeOut,
                                       AnswerCallback callback);
    // The item on screen leaves (fading the backdrop out with fadeOut), then the screen closes.
    static void HideNarrativeCharacter(Callback callback, bool sendEvent, bool fadeOut);
    static void HideNarrativeUI(Callback callback, bool sendEvent);

    // The first-hint tutorial ("Narrative_Tutor_TextFirstHint").
    static void ShowFirstHint(std::function<void()> callback);
    // The first-extra-word tutorial ("Narrative_Tutor_FirstExtraWord").
    static void ShowFirstExtraWord(std::function<void()> callback);
    // The first-shuffle tutorial ("Narrative_Tutor_FirstShuffle").
    static void ShowFirstShuffle(std::function<void()> callback);
    // The first ghost-helper tutorial ("Narrative_Tutorial_Tovin_First"); the callback may be none.
    static void ShowTutorialFirstTovin(std::function<void()> callback);
    // The first weekly-phrase letter tutorial.
    static void ShowTutorialWeeklyPhraseFirstLetter(std::function<void()> callback);
    // The first visit of the weekly phrase page.
    static void ShowTutorialTutorialWeeklyPhraseFirstPhrase(std::function<void()> callback);
    // The new-locations message of the main menu.
    static void ShowNewSimpleLocations(std::function<void()> callback);
    // Question: may the game send notifications ("Narrative_Notification_Request"); answered as
    // soon as a button is pressed.
    static void ShowNotificationRequest(AnswerCallback callback);
    // Question: leave the special level.
    static void ShowLeftFromSpecialLevel(AnswerCallback callback);
    // Question: the no-ads offer ("Shop_NoAds_InfoMessage"), without dimming; answered after the
    // character has left.
    static void ShowShopNoAdsMessage(AnswerCallback callback);
    // The one-off announcement of interstitial advertisements (one button, answered YES).
    static void ShowFirstAdsInter(AnswerCallback callback);
};

namespace Narratives {
using ::Vantor::NarrativeController;
}

}  // namespace Vantor
