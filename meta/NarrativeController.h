#pragma once
#include <functional>

#include "meta/ENarrativeAnswer.h"

namespace Vantor {

// Shows the narrative dialogues of the character (tutorials, questions) on the narrative screen.
// The narrative screen is not part of the game yet: a tutorial ends at once (its callback runs
// now), and a question is answered LATER, since the player was not asked.
class NarrativeController {
public:
    using AnswerCallback = std::function<void(ENarrativeAnswer)>;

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
    // The new-locations message of the main menu.
    static void ShowNewSimpleLocations(std::function<void()> callback);
    // Question: may the game send notifications ("Narrative_Notification_Request").
    static void ShowNotificationRequest(AnswerCallback callback);
    // Question: the no-ads offer ("Shop_NoAds_InfoMessage").
    static void ShowShopNoAdsMessage(AnswerCallback callback);
    // The one-off announcement of interstitial advertisements.
    static void ShowFirstAdsInter(AnswerCallback callback);

private:
    static void EndAtOnce(const char* name, const std::function<void()>& callback);
    static void AnswerLater(const char* name, const AnswerCallback& callback);
};

}  // namespace Vantor
