/*
 * Shows narratives on the scene's narrative screen and settles when the caller's callback runs.
 * The general operations look the screen up and hand it a page or question with a completion
 * lambda; that lambda goes through FinishShow, which calls back before or after the character
 * leaves. The named narratives log their name and fix the arguments; the own-item tutorials and
 * the shop question bypass FinishShow and close the screen before calling back. Without a screen
 * the callback runs at once, with NO for questions, so a waiting caller can go on.
 */
#include "meta/NarrativeController.h"

#include <memory>

#include "foundation/GameLog.h"
#include "foundation/LocalizationManager.h"
#include "meta/narratives/UINarrativeScreen.h"

namespace Vantor {

using Narratives::UINarrativeScreen;

namespace {

using Callback = NarrativeController::Callback;
using AnswerCallback = NarrativeController::AnswerCallback;
using ENarrativeType = Narratives::ENarrativeType;
using ENarrativeCharacter = Narratives::ENarrativeCharacter;
using ENarrativeShowSide = Narratives::ENarrativeShowSide;

// The location index that the named narratives with a location character pass on.
constexpr int kLocationIndex = 0;

// The named narratives log before they look for a screen, so an entry shows that one was
// requested, not that it appeared.
void LogShow(const char* name) { GameLog::Log("NarrativeController -> {0}", name); }

// Looks only in the group Narrative; a text of another group has to be fetched by the caller and
// passed as a string, as ShowShopNoAdsMessage does.
std::string NarrativeText(ELocalizationItem key) {
    return LocalizationManager::GetLocalization(key, ELocalizationGroup::Narrative);
}

// The caller's callback, run at most once however many paths reach it.
Callback Once(Callback callback) {
    // The function sits in shared storage because std::function copies its target: copies of the
    // returned lambda must see the same slot, or each copy could run the callback once.
    auto held = std::make_shared<Callback>(std::move(callback));
    return [held] {
        if (!*held) return;
        // The slot is emptied before the call, so a callback that leads back here finds nothing to
        // run. The explicit null is needed because a moved-from std::function has unspecified
        // content.
        Callback run = std::move(*held);
        *held = nullptr;
        run();
    };
}

// The leave after the last page or the answer: the callback now (wait-hide off) or after the
// hiding, which closes the screen with full-hide.
void FinishShow(Callback callback, bool waitHideCharacter, bool fullHideCharacter) {
    // Both the early call and the end of the hiding use this wrapper. With wait-hide off and
    // full-hide on, the callback runs first and the later call from HideNarrativeUI does nothing;
    // with both on, only that later call runs it. An empty callback passes through harmlessly.
    Callback once = Once(std::move(callback));
    if (!waitHideCharacter) once();
    if (fullHideCharacter) {
        NarrativeController::HideNarrativeCharacter(once, true, true);
    } else if (UINarrativeScreen* screen = NarrativeController::UiNarrativeScreen()) {
        // Only the item leaves here: HideNarrativeUI is not reached, so this path does not
        // deactivate the screen.
        screen->HideCurrentNarrativeItem(false, once);
    } else {
        // No screen is there to report the end of a hiding, so the callback has to run directly;
        // if it already ran above, this does nothing.
        once();
    }
}

}  // namespace

UINarrativeScreen* NarrativeController::UiNarrativeScreen() { return UINarrativeScreen::Instance(); }

void NarrativeController::ShowLocationNarrative(ENarrativeType type, ENarrativeCharacter character,
                                                ELocalizationItem localizeKey, int locationIndex,
                                                bool waitHideCharacter, bool fullHideCharacter, Callback callback,
                                                ENarrativeShowSide showSide) {
    // The key is turned into text here, and the string overload alone deals with a missing screen
    // and the completion.
    ShowLocationNarrative(type, character, NarrativeText(localizeKey), locationIndex, waitHideCharacter,
                          fullHideCharacter, std::move(callback), showSide);
}

void NarrativeController::ShowLocationNarrative(ENarrativeType type, ENarrativeCharacter character,
                                                const std::string& text, int locationIndex, bool waitHideCharacter,
                                                bool fullHideCharacter, Callback callback,
                                                ENarrativeShowSide showSide) {
    UINarrativeScreen* screen = UiNarrativeScreen();
    if (!screen) {
        if (callback) callback();
        return;
    }
    // The lambda holds copies of the callback and both flags, so it does not depend on this call's
    // arguments still existing. It does not hold the screen: FinishShow looks it up again when the
    // page is done.
    screen->ShowLocationNarrative(type, character, text, locationIndex, true, showSide, true,
                                  [callback, waitHideCharacter, fullHideCharacter] {
                                      FinishShow(callback, waitHideCharacter, fullHideCharacter);
                                  });
}

void NarrativeController::ShowLocationQuestionNarrative(ENarrativeType type, ENarrativeCharacter character,
                                                        ELocalizationItem localizeKey, int locationIndex,
                                                        bool waitHideCharacter, bool fullHideCharacter,
                                                        ELocalizationItem yesAnswer, ELocalizationItem noAnswer,
                                                        AnswerCallback callback, ENarrativeShowSide showSide) {
    ShowLocationQuestionNarrative(type, character, NarrativeText(localizeKey), locationIndex, waitHideCharacter,
                                  fullHideCharacter, yesAnswer, noAnswer, std::move(callback), showSide);
}

void NarrativeController::ShowLocationQuestionNarrative(ENarrativeType type, ENarrativeCharacter character,
                                                        const std::string& text, int locationIndex,
                                                        bool waitHideCharacter, bool fullHideCharacter,
                                                        ELocalizationItem yesAnswer, ELocalizationItem noAnswer,
                                                        AnswerCallback callback, ENarrativeShowSide showSide) {
    UINarrativeScreen* screen = UiNarrativeScreen();
    if (!screen) {
        // NO also stands for a question that could not be asked, so callers must not read it as
        // proof that the button was pressed.
        if (callback) callback(ENarrativeAnswer::NO);
        return;
    }
    screen->ShowQuestionLocationNarrative(
        type, character, text, locationIndex, yesAnswer, noAnswer, true, showSide, true,
        [callback, waitHideCharacter, fullHideCharacter](ENarrativeAnswer answer) {
            // FinishShow takes a callback without arguments, so the answer is bound into one. That
            // wrapper is never empty, even when the caller passed no callback, hence the check
            // inside it.
            FinishShow([callback, answer] { if (callback) callback(answer); }, waitHideCharacter, fullHideCharacter);
        });
}

void NarrativeController::ShownQuestionNarrative(ENarrativeType narrativeType, ELocalizationItem localizationItem,
                                                 bool waitFadeOut, AnswerCallback callback) {
    ShownQuestionNarrative(narrativeType, NarrativeText(localizationItem), waitFadeOut, std::move(callback));
}

void NarrativeController::ShownQuestionNarrative(ENarrativeType narrativeType, const std::string& text,
                                                 bool waitFadeOut, AnswerCallback callback) {
    UINarrativeScreen* screen = UiNarrativeScreen();
    if (!screen) {
        if (callback) callback(ENarrativeAnswer::NO);
        return;
    }
    // The item comes from the type, and no button texts are passed, unlike in the location
    // question. waitFadeOut takes the place of wait-hide, and full-hide is fixed on, so the screen
    // is closed after the answer in either case.
    screen->ShowQuestionNarrative(screen->GetQuestionNarrative(narrativeType), text, true,
                                  ENarrativeShowSide::FROM_LEFT, true, [callback, waitFadeOut](ENarrativeAnswer answer) {
                                      FinishShow([callback, answer] { if (callback) callback(answer); }, waitFadeOut,
                                                 true);
                                  });
}

void NarrativeController::HideNarrativeCharacter(Callback callback, bool sendEvent, bool fadeOut) {
    UINarrativeScreen* screen = UiNarrativeScreen();
    if (!screen) {
        if (callback) callback();
        return;
    }
    // The screen is deactivated from the completion of the item's hiding, not beside it, so the
    // item can finish leaving first. sendEvent is only carried along to that second step.
    screen->HideCurrentNarrativeItem(fadeOut, [callback, sendEvent] { HideNarrativeUI(callback, sendEvent); });
}

// Deactivation comes before the callback, so a callback that shows the next narrative does not
// have it closed by this same call. A missing screen skips only the closing; the callback still
// runs.
void NarrativeController::HideNarrativeUI(Callback callback, bool sendEvent) {
    if (UINarrativeScreen* screen = UiNarrativeScreen()) screen->Deactivate(sendEvent);
    if (callback) callback();
}

// ---------------------------------------------------------------------------------------------
// Named narratives

namespace {

// Wait-hide and full-hide are both on, so the callback runs only after the character has left and
// the screen was deactivated, or at once without a screen.
void ShowTravelerMessage(const char* name, ELocalizationItem text, Callback callback) {
    LogShow(name);
    NarrativeController::ShowLocationNarrative(ENarrativeType::Traveler_Default, ENarrativeCharacter::Traveler, text,
                                               kLocationIndex, true, true, std::move(callback));
}

// A tutorial with the type's own item; the callback runs once the screen has closed.
void ShowOwnItemTutorial(const char* name, ENarrativeType type, ELocalizationItem text, ENarrativeShowSide side,
                         Callback callback) {
    LogShow(name);
    UINarrativeScreen* screen = NarrativeController::UiNarrativeScreen();
    if (!screen) {
        if (callback) callback();
        return;
    }
    // HideNarrativeCharacter is called directly instead of FinishShow because the order is fixed:
    // hide, deactivate, then call back. With a single path to the callback, no run-once guard is
    // needed.
    screen->ShowNarrative(screen->GetNarrative(type), NarrativeText(text), true, side, true,
                          [callback] { NarrativeController::HideNarrativeCharacter(callback, true, true); });
}

}  // namespace

void NarrativeController::ShowFirstHint(std::function<void()> callback) {
    ShowOwnItemTutorial("ShowFirstHint", ENarrativeType::Tutorial_Hint_First, ELocalizationItem::Narrative_Tutor_TextFirstHint,
                        ENarrativeShowSide::FROM_LEFT, std::move(callback));
}

void NarrativeController::ShowFirstExtraWord(std::function<void()> callback) {
    ShowOwnItemTutorial("ShowFirstExtraWord", ENarrativeType::ExtraWords_First,
                        ELocalizationItem::Narrative_Tutor_FirstExtraWord, ENarrativeShowSide::FROM_RIGHT,
                        std::move(callback));
}

void NarrativeController::ShowFirstShuffle(std::function<void()> callback) {
    ShowOwnItemTutorial("ShowFirstShuffle", ENarrativeType::Tutorial_Shuffle_First,
                        ELocalizationItem::Narrative_Tutor_FirstShuffle, ENarrativeShowSide::FROM_RIGHT,
                        std::move(callback));
}

void NarrativeController::ShowTutorialFirstTovin(std::function<void()> callback) {
    ShowTravelerMessage("ShowTutorialFirstTovin", ELocalizationItem::Narrative_Tutorial_Tovin_First, std::move(callback));
}

void NarrativeController::ShowTutorialWeeklyPhraseFirstLetter(std::function<void()> callback) {
    ShowTravelerMessage("ShowTutorialWeeklyPhraseFirstLetter",
                        ELocalizationItem::Narrative_Tutorial_Weekly_Phrase_First_Letter, std::move(callback));
}

void NarrativeController::ShowTutorialTutorialWeeklyPhraseFirstPhrase(std::function<void()> callback) {
    ShowTravelerMessage("ShowTutorialTutorialWeeklyPhraseFirstPhrase",
                        ELocalizationItem::Narrative_Tutorial_Weekly_Phrase_First_Phrase, std::move(callback));
}

void NarrativeController::ShowNewSimpleLocations(std::function<void()> callback) {
    ShowTravelerMessage("ShowNewSimpleLocations", ELocalizationItem::Narrative_Game_NewLocations, std::move(callback));
}

// Wait-hide is off, so the answer reaches the caller before the hiding starts; full-hide then
// still closes the screen.
void NarrativeController::ShowNotificationRequest(AnswerCallback callback) {
    LogShow("ShowNotificationRequest");
    ShowLocationQuestionNarrative(ENarrativeType::Traveler_Default, ENarrativeCharacter::Traveler,
                                  ELocalizationItem::Narrative_Notification_Request, kLocationIndex, false, true,
                                  ELocalizationItem::Yes, ELocalizationItem::No, std::move(callback));
}

// Uses the same timing as the notification question: the caller acts on the answer while the
// character is still on screen.
void NarrativeController::ShowLeftFromSpecialLevel(AnswerCallback callback) {
    LogShow("ShowLeftFromSpecialLevel");
    ShowLocationQuestionNarrative(ENarrativeType::Traveler_Default, ENarrativeCharacter::Traveler,
                                  ELocalizationItem::Narrative_SpecialLevel_LeftFromGame, kLocationIndex, false, true,
                                  ELocalizationItem::Yes, ELocalizationItem::No, std::move(callback));
}

// NONE as the second text leaves one button. Wait-hide is on, so the caller continues only after
// the announcement has gone.
void NarrativeController::ShowFirstAdsInter(AnswerCallback callback) {
    LogShow("ShowFirstAdsInter");
    ShowLocationQuestionNarrative(ENarrativeType::Info_Ads_Inter_First, ENarrativeCharacter::Traveler,
                                  ELocalizationItem::Narrative_Ads_FirstInterstitial, kLocationIndex, true, true,
                                  ELocalizationItem::Ads_Inter_Ok, ELocalizationItem::NONE, std::move(callback));
}

void NarrativeController::ShowShopNoAdsMessage(AnswerCallback callback) {
    LogShow("ShowShopNoAdsMessage");
    UINarrativeScreen* screen = UiNarrativeScreen();
    if (!screen) {
        if (callback) callback(ENarrativeAnswer::NO);
        return;
    }
    // Calls the screen directly because ShownQuestionNarrative fixes the left side and the fade,
    // while this question comes from the right without it. Its text is also looked up without the
    // group Narrative.
    screen->ShowQuestionNarrative(screen->GetQuestionNarrative(ENarrativeType::Info_Shop_NoAds_Message),
                                  LocalizationManager::GetLocalization(ELocalizationItem::Shop_NoAds_InfoMessage), true,
                                  ENarrativeShowSide::FROM_RIGHT, false, [callback](ENarrativeAnswer answer) {
                                      // The answer is kept in the inner lambda until the screen is
                                      // closed, so whatever the caller opens next does not overlap
                                      // the leaving character.
                                      HideNarrativeCharacter([callback, answer] { if (callback) callback(answer); },
                                                             true, true);
                                  });
}

}  // namespace Vantor
