/*
 * Runs the end of a level as a chain of callbacks. Show stores the level and the continue action,
 * OnBeforeShow resets the items with the content transparent, and OnAfterShow waits, fades the
 * content in and plays them. Word score, chest and buttons follow one another, and the last link
 * enables the next-level button. A tap goes through the interstitial rule to FinishLevel, which
 * uses up the continue action. The interstitial counter is static, so it outlives a single screen.
 */
#include "gameplay/popups/UIFinishScreen.h"

#include "devtools/DebugProperties.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/GameLog.h"
#include "foundation/TutorialData.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "gameplay/screen/TapFeedback.h"
#include "meta/NarrativeController.h"
#include "puzzle/LevelItemExtensions.h"
#include "services/AdsManager.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

using RemoteConfigs::RemoteConfigValues;

void UIFinishScreen::Setup(engine::CanvasGroup* mainCanvasGroup, engine::Button* nextLevelButton, const Items& items) {
    _mainCanvasGroup = mainCanvasGroup;
    _nextLevelButton = nextLevelButton;
    _cognitionItem = items.cognition;
    _coinsItem = items.coins;
    _levelsChestItem = items.levelsChest;
    _completeItem = items.complete;
    _comboWordsItem = items.comboWords;
    _buttonsItem = items.buttons;
}

void UIFinishScreen::Start() {
    if (_nextLevelButton) _nextLevelButton->onClick.Add(this, &UIFinishScreen::OnNextLevelClick);
}

// On a wrapper the call goes to the loaded window, and without one it ends here with the callback
// unused. Otherwise the state is stored before the base Show, because OnBeforeShow reads it.
void UIFinishScreen::Show(const LevelItemPtr& levelItem, bool isComplete, Callback callback) {
    if (IsResourcesWrapper()) {
        if (UIFinishScreen* window = LoadedWindow()) window->Show(levelItem, isComplete, std::move(callback));
        return;
    }
    _levelItem = levelItem;
    _isComplete = isComplete;
    _finishCallback = std::move(callback);
    Show(true, false);
}

void UIFinishScreen::SetNextLevelButtonEnabled(bool enabled) {
    if (_nextLevelButton) _nextLevelButton->SetEnabled(enabled);
}

void UIFinishScreen::OnBeforeShow() {
    IResourcesScreen::OnBeforeShow();
    SetNextLevelButtonEnabled(false);
    if (_buttonsItem) _buttonsItem->ResetItem(_levelItem, _isComplete, false);
    if (_cognitionItem) _cognitionItem->ResetItem(_levelItem, _isComplete, true);
    if (_coinsItem) _coinsItem->ResetItem(_levelItem, _isComplete, true);
    if (_levelsChestItem) _levelsChestItem->ResetItem(_levelItem, _isComplete, true);
    if (_completeItem) _completeItem->ResetItem(_levelItem, _isComplete, false);
    if (_mainCanvasGroup) _mainCanvasGroup->SetAlpha(0);
}

void UIFinishScreen::OnAfterShow() {
    IResourcesScreen::OnAfterShow();
    engine::Ref<UIFinishScreen> self(this);
    // The items start after this 2 s delay and the 0.75 s fade; the screen may be gone by then,
    // hence the check.
    CoroutineExecutor::Perform(
        [self] {
            if (self) self->FadeInContent();
        },
        ContentDelay, GetGameObject());
}

void UIFinishScreen::FadeInContent() {
    if (!_mainCanvasGroup) {
        PlayItems();
        return;
    }
    engine::Ref<UIFinishScreen> self(this);
    UI::CanvasGroupAdvancedMethods::Fade(_mainCanvasGroup.Get(), 1, ContentFadeTime).OnComplete([self] {
        if (self) self->PlayItems();
    });
}

void UIFinishScreen::PlayItems() {
    ApplicationController::PlayerDataManager().OnChangeCoins(true, true);
    // Banner and coins run beside the chain. The coins item does not call back when it has nothing
    // to count, so chaining on it could leave the button disabled.
    if (_completeItem) _completeItem->SetItem(_levelItem, _isComplete, nullptr);
    if (_coinsItem) _coinsItem->SetItem(_levelItem, _isComplete, nullptr);
    engine::Ref<UIFinishScreen> self(this);
    auto enableButton = [self] {
        if (self) self->SetNextLevelButtonEnabled(true);
    };
    // The links are built last to first, as each captures the one after it. A missing item passes
    // straight on, so the button still gets enabled.
    auto playButtons = [self, enableButton] {
        if (!self) return;
        if (self->_buttonsItem)
            self->_buttonsItem->SetItem(self->_levelItem, self->_isComplete, enableButton);
        else
            enableButton();
    };
    auto playChest = [self, playButtons] {
        if (!self) return;
        if (self->_levelsChestItem)
            self->_levelsChestItem->SetItem(self->_levelItem, self->_isComplete, playButtons);
        else
            playButtons();
    };
    if (_cognitionItem)
        _cognitionItem->SetItem(_levelItem, _isComplete, playChest);
    else
        playChest();
}

void UIFinishScreen::OnNextLevelClick() {
    if (!_finishCallback) return;
    TapFeedback::Play();
    // A second tap while the ad is pending finishes at once; the late ad callback then finds the
    // flag cleared and does nothing.
    if (_waitAds) {
        _waitAds = false;
        FinishLevel();
        return;
    }
    // Set before the call, since the rule may call back immediately and the callback is ignored
    // while the flag is false.
    _waitAds = true;
    engine::Ref<UIFinishScreen> self(this);
    ShowAdsAfterLevelIfNeeded(_levelItem, [self] {
        GameLog::Log("FinishGameUI -> OnNextLevelClick -> OnShowAds");
        if (!self || !self->_waitAds) return;
        self->_waitAds = false;
        self->FinishLevel();
    });
}

void UIFinishScreen::FinishLevel() {
    // Moved to a local first, because the action may hide the screen and OnAfterHide clears the
    // member. Later taps find it empty and return.
    Callback callback = std::move(_finishCallback);
    _finishCallback = nullptr;
    SetNextLevelButtonEnabled(false);
    if (callback) callback();
}

void UIFinishScreen::OnAfterHide() {
    IResourcesScreen::OnAfterHide();
    _finishCallback = nullptr;
    _waitAds = false;
}

void UIFinishScreen::ShowAdsAfterLevelIfNeeded(const LevelItemPtr& levelItem, Callback callback) {
    auto done = [callback](EAdsShownResult) {
        if (callback) callback();
    };
    if (ApplicationController::PlayerDataManager().HasNoAds() ||
        !AdsManager::IsReadyInterstitialAd(EAdsPlacement::Interstitial_LevelEnd)) {
        if (callback) callback();
        return;
    }
    if (levelItem &&
        LevelItemExtensions::CompareTo(levelItem.get(), RemoteConfigValues::ads_interstitial_min_level()) < 0 &&
        !DebugProperties::IgnoreMinLevelForInterstitial.Value()) {
        // Starting at -1 lets the first level that qualifies raise the counter to 0 and show an
        // ad.
        if (_ignoreInterCountLevels == UnsetCounter) _ignoreInterCountLevels = -1;
        if (callback) callback();
        return;
    }
    if (_ignoreInterCountLevels == UnsetCounter) _ignoreInterCountLevels = 0;
    // With a distance of 3 the counter restarts at -3: the next two counted levels make it -2 and
    // -1 and pass without an ad, the third makes it 0 and shows one. Levels that returned above
    // are not counted.
    ++_ignoreInterCountLevels;
    if (_ignoreInterCountLevels < 0) {
        if (callback) callback();
        return;
    }
    _ignoreInterCountLevels = -RemoteConfigValues::ads_interstitial_distance_levels();
    if (!RemoteConfigValues::ads_interstitial_first_narrative() ||
        TutorialData::IsDoneTutorialStep(ETutorialStep::First_AdsInter)) {
        AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, done, true);
        return;
    }
    // Marked done before the narrative opens, so it is not repeated; any answer leads on to the
    // ad.
    TutorialData::FinishTutorialStep(ETutorialStep::First_AdsInter);
    NarrativeController::ShowFirstAdsInter(
        [done](ENarrativeAnswer) { AdsManager::ShowInterstitial(EAdsPlacement::Interstitial_LevelEnd, done, true); });
}

}  // namespace Vantor::Words
