#pragma once
// The full screen that closes a won level: the completion banner, the coins, the word score, the
// levels chest and last the buttons, one after the other. Only then does the next-level button
// take a tap, which may first show a level-end interstitial and then runs the continue action.
#include <functional>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/ui/IResourcesScreen.h"
#include "gameplay/popups/UIFinishScreenBaseItem.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

class UIFinishScreen : public UI::IResourcesScreen<UIFinishScreen> {
public:
    using Callback = std::function<void()>;
    static constexpr float ContentDelay = 2.0f;
    static constexpr float ContentFadeTime = 0.75f;
    static constexpr int UnsetCounter = -2147483647 - 1;

    // Opens the screen for the won level; `callback` leaves it (next level or menu).
    virtual void Show(const LevelItemPtr& levelItem, bool isComplete, Callback callback);
    using UI::IResourcesScreen<UIFinishScreen>::Show;

    virtual void OnNextLevelClick();

    // The level-end interstitial rule; `callback` runs when the game may go on.
    static void ShowAdsAfterLevelIfNeeded(const LevelItemPtr& levelItem, Callback callback);
    static int IgnoreInterCountLevels() { return _ignoreInterCountLevels; }
    static void ResetInterstitialCounter() { _ignoreInterCountLevels = UnsetCounter; }

    struct Items {
        UIFinishScreenBaseItem* cognition = nullptr;
        UIFinishScreenBaseItem* coins = nullptr;
        UIFinishScreenBaseItem* levelsChest = nullptr;
        UIFinishScreenBaseItem* complete = nullptr;
        UIFinishScreenBaseItem* comboWords = nullptr;
        UIFinishScreenBaseItem* buttons = nullptr;
    };
    void Setup(engine::CanvasGroup* mainCanvasGroup, engine::Button* nextLevelButton, const Items& items);

    engine::Button* NextLevelButton() const { return _nextLevelButton.Get(); }
    bool HasPendingContinue() const { return static_cast<bool>(_finishCallback); }

protected:
    void Start() override;
    void OnBeforeShow() override;
    void OnAfterShow() override;
    void OnAfterHide() override;

private:
    void FadeInContent();
    void PlayItems();
    void FinishLevel();
    void SetNextLevelButtonEnabled(bool enabled);

    engine::Ref<engine::CanvasGroup> _mainCanvasGroup;
    engine::Ref<engine::Button> _nextLevelButton;
    engine::Ref<UIFinishScreenBaseItem> _cognitionItem;
    engine::Ref<UIFinishScreenBaseItem> _coinsItem;
    engine::Ref<UIFinishScreenBaseItem> _levelsChestItem;
    engine::Ref<UIFinishScreenBaseItem> _completeItem;
    engine::Ref<UIFinishScreenBaseItem> _comboWordsItem;
    engine::Ref<UIFinishScreenBaseItem> _buttonsItem;
    bool _isComplete = false;
    LevelItemPtr _levelItem;
    Callback _finishCallback;
    bool _waitAds = false;

    static inline int _ignoreInterCountLevels = UnsetCounter;
};

}  // namespace Vantor::Words
