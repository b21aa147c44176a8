/*
 * Binds each link to a small lambda that finds its target when it is called, not when Reset runs.
 * Reset can therefore run before the hub, the wheel and the windows exist, and a link follows
 * whichever instance is current. Where a singleton is missing, the call does nothing or gives a
 * default answer. The links start out empty, and calling an empty std::function throws, so Reset
 * must come before the first use.
 */
#include "gameplay/screen/GameplayLinks.h"

#include "gameplay/SelectorLettersController.h"
#include "gameplay/UISelectableLettersContainer.h"
#include "gameplay/effects/EffectsManager.h"
#include "gameplay/popups/GameFailedUI.h"
#include "gameplay/popups/ScreenSharingUI.h"
#include "gameplay/popups/UIFinishScreen.h"
#include "gameplay/popups/UIRateUsScreen.h"
#include "gameplay/popups/UIWordsDictionaryScreen.h"
#include "meta/NarrativeController.h"
#include "meta/UILuckyWheelScreen.h"
#include "meta/WeeklyPhrasesController.h"
#include "services/AdsManager.h"
#include "shell/ApplicationController.h"
#include "shell/ScenesController.h"
#include "shell/UISettingsScreen.h"
#include "shell/notifications/NotificationManager.h"
#include "store/UIShopScreen.h"

namespace Vantor::Words {

namespace {

SelectorLettersController* Hub() { return SelectorLettersController::Instance(); }

// Callers may pass an empty action, which would throw if it were called untested.
void Done(const GameplayLinks::Action& done) {
    if (done) done();
}

}  // namespace

void GameplayLinks::Reset() {
    initializeLevel = [](const LevelItemPtr& level) {
        if (auto* hub = Hub()) hub->Initialize(level);
    };
    // With no hub the callback runs at once. The level start waits for this callback before it
    // goes on, so dropping it would leave that wait without an end.
    animateLettersTable = [](Action done) {
        if (auto* hub = Hub())
            hub->AnimateLettersTable(std::move(done));
        else
            Done(done);
    };
    checkGameModeOnGameField = [](const LevelItemPtr& level) {
        if (auto* hub = Hub()) hub->CheckGameModeOnGameField(level);
    };
    // No hub counts as no mistakes.
    mistakesCount = [] {
        auto* hub = Hub();
        return hub ? hub->MistakesCount() : 0;
    };
    // No hub means that no word counts as completed.
    isWordCompleted = [](const std::u32string& word) {
        auto* hub = Hub();
        return hub && hub->IsWordCompleted(word);
    };
    onGetHintClick = [](UIHintButton* button, EInventoryItem item, bool checkComplete) {
        if (auto* hub = Hub()) hub->OnGetHintClick(button, item, checkComplete);
    };
    activateLetterSelect = [](EInventoryItem item) {
        if (auto* hub = Hub()) hub->ActivateLetterSelect(item);
    };
    deactivateLetterSelect = [] {
        if (auto* hub = Hub()) hub->DeactivateLetterSelect();
    };

    // Same rule as for the letters table: with no wheel to shuffle, done still runs, at once and
    // without the delay.
    shuffleLetters = [](float delay, Action done) {
        if (UISelectableLettersContainer* wheel = UISelectableLettersContainer::Instance())
            wheel->ShufflePos(delay, std::move(done));
        else
            Done(done);
    };

    // onContinue goes to the window and is not run here, so with no window nothing continues.
    showFinishScreen = [](const LevelItemPtr& level, bool isComplete, Action onContinue) {
        if (auto* finish = UIFinishScreen::Instance()) finish->Show(level, isComplete, std::move(onContinue));
    };
    showFailedPopup = [](const std::string& description) {
        if (auto* failed = GameFailedUI::Instance()) failed->Show(description);
    };
    rateUsCheckShow = [] { return UIRateUsScreen::CheckShow(); };
    showRateUs = [] {
        if (auto* rateUs = UIRateUsScreen::Instance()) rateUs->Show(true, false);
    };
    showSharing = [](const std::vector<engine::Camera*>& cameras) {
        if (auto* sharing = ScreenSharingUI::Instance()) sharing->Show(cameras);
    };
    dictionaryHasWords = [] { return UIWordsDictionaryScreen::HasWords(); };
    showDictionary = [] {
        if (auto* dictionary = UIWordsDictionaryScreen::Instance()) dictionary->Show(true, false);
    };
    // Unlike the table and wheel links, this one does not run done when its target is missing.
    playEffect = [](EEffect effect, Action done) {
        if (auto* effects = EffectsManager::Instance()) effects->Play(effect, std::move(done));
    };

    showShop = [] {
        if (auto* shop = Store::UIShopScreen::Instance()) shop->Show(true, false);
    };
    showSettings = [] {
        if (auto* settings = Screens::UISettingsScreen::Instance()) settings->Show(true, false);
    };
    showLuckyWheel = [] {
        if (auto* wheel = UILuckyWheelScreen::Instance()) wheel->Show(true, false);
    };
    loadMap = [](bool withFade) { ScenesController::LoadMap(withFade); };
    initializeAds = [] {
        if (auto* application = ApplicationController::Instance()) application->InitializeAds();
    };
    // With no manager the answer is true, which keeps the level start from asking for a permission
    // that nothing could then handle.
    notificationsAllowed = [] {
        NotificationManager* notifications = NotificationManager::Instance();
        return !notifications || notifications->IsAllowed();
    };
    allowNotifications = [] {
        if (NotificationManager* notifications = NotificationManager::Instance()) notifications->InitializeAndAllowNext();
    };
    // Narrows the narrative's answer to a bool: YES gives true and any other answer gives false.
    // The inner lambda holds its own copy of the callback, because it may run after this call has
    // returned.
    showNotificationRequest = [](Answer answer) {
        NarrativeController::ShowNotificationRequest([answer](ENarrativeAnswer result) {
            if (answer) answer(result == ENarrativeAnswer::YES);
        });
    };
    // Same narrowing as for the notification request.
    showShopNoAdsMessage = [](Answer answer) {
        NarrativeController::ShowShopNoAdsMessage([answer](ENarrativeAnswer result) {
            if (answer) answer(result == ENarrativeAnswer::YES);
        });
    };
    showFirstShuffle = [](Action done) { NarrativeController::ShowFirstShuffle(std::move(done)); };
    checkActivateLetterCell = [](const LevelItemPtr& level) {
        if (auto* phrases = WeeklyPhrasesController::Instance()) phrases->CheckActivateLetterCell(level);
    };
    isReadyRewardedAd = [](EAdsPlacement placement) { return AdsManager::IsReadyRewardedAd(placement); };
    // Only the result Shown is reported as true; other results reach the caller as false, without
    // the reason.
    showRewardedVideo = [](EAdsPlacement placement, std::function<void(bool)> done) {
        AdsManager::ShowRewardedVideo(
            placement, [done](EAdsShownResult result) {
                if (done) done(result == EAdsShownResult::Shown);
            },
            false);
    };
}

}  // namespace Vantor::Words
