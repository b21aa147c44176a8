#include "meta/NarrativeController.h"

#include "foundation/GameLog.h"

namespace Vantor {

void NarrativeController::EndAtOnce(const char* name, const std::function<void()>& callback) {
    GameLog::Log("NarrativeController -> {0}", name);
    if (callback) callback();
}

void NarrativeController::AnswerLater(const char* name, const AnswerCallback& callback) {
    GameLog::Log("NarrativeController -> {0}", name);
    if (callback) callback(ENarrativeAnswer::LATER);
}

void NarrativeController::ShowFirstHint(std::function<void()> callback) { EndAtOnce("ShowFirstHint", callback); }

void NarrativeController::ShowFirstExtraWord(std::function<void()> callback) {
    EndAtOnce("ShowFirstExtraWord", callback);
}

void NarrativeController::ShowFirstShuffle(std::function<void()> callback) { EndAtOnce("ShowFirstShuffle", callback); }

void NarrativeController::ShowTutorialFirstTovin(std::function<void()> callback) {
    EndAtOnce("ShowTutorialFirstTovin", callback);
}

void NarrativeController::ShowTutorialWeeklyPhraseFirstLetter(std::function<void()> callback) {
    EndAtOnce("ShowTutorialWeeklyPhraseFirstLetter", callback);
}

void NarrativeController::ShowNewSimpleLocations(std::function<void()> callback) {
    EndAtOnce("ShowNewSimpleLocations", callback);
}

void NarrativeController::ShowNotificationRequest(AnswerCallback callback) {
    AnswerLater("ShowNotificationRequest", callback);
}

void NarrativeController::ShowShopNoAdsMessage(AnswerCallback callback) {
    AnswerLater("ShowShopNoAdsMessage", callback);
}

void NarrativeController::ShowFirstAdsInter(AnswerCallback callback) { AnswerLater("ShowFirstAdsInter", callback); }

}  // namespace Vantor
