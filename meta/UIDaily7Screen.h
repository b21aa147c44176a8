#pragma once
// The seven-day daily rewards: once switched on (at a remote minimum level), one chest per local
// calendar day, walking through the row of day cells and starting again after the last. A missed
// day loses nothing: the next chest waits for the player. The class is both the popup that shows
// the row and opens today's chest, and the keeper of the feature's saved state.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Ref.h"
#include "foundation/EGameAction.h"
#include "foundation/ui/BaseUITimerText.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "meta/daily/UIDaily7Item.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Screens::DailyRewards {

class UIDaily7Screen : public UI::IResourcesPopupScreen<UIDaily7Screen> {
public:
    static constexpr const char* TitleKey = "DailyRewardsTitle";

    struct Parts {
        std::vector<UIDaily7Item*> rewardItems;  // the seven days, in order
        UI::BaseUITimerText* timerText = nullptr;
        engine::GameObject* timerPanel = nullptr;  // the countdown's caption, shown with it
    };
    void Setup(const Parts& parts);

    // The live popup, else a new one as its own canvas root.
    static UIDaily7Screen* Instance();

    // The feature is switched on.
    static bool IsEnable();
    // The feature is on and the next chest's day has come (local date).
    static bool CanOpen();
    // The first local day on which the next chest may open; tomorrow is stored when none is.
    static engine::DateTime NextOpenTime();
    static void SetNextOpenTime(engine::DateTime value);
    // The next chest opens tomorrow.
    static void SetNextOpenTime();
    // Switches the feature on when due: at once with `force`, else when the player's level reaches
    // the remote minimum (now, or at a later level start or level reward).
    static void Initialize(bool force);
    static void Activate(bool rewardNow);
    static bool CheckInitialize(const Words::LevelItemPtr& levelItem);
    // Developer: a chest can open today.
    static void DecNextOpenTime();
    // Chests of the current row already opened.
    static int OpenChests();
    static bool IsSubscribed() { return _subscribed; }

    void OnCloseClick() override;
    virtual void OpenCurrentChest(bool force);
    virtual void SetButtonsStates();
    virtual void SetChests();
    // The reward id of each day, read from the remote value on first use.
    const std::vector<std::string>& Rewards();
    bool OpeningChest() const { return _openingChest; }
    const std::vector<engine::Ref<UIDaily7Item>>& RewardItems() const { return _rewardItems; }
    UI::BaseUITimerText* TimerText() const { return _timerText.Get(); }
    engine::GameObject* TimerPanel() const { return _timerPanel.Get(); }

protected:
    void OnBeforeShow() override;
    void OnAfterHide() override;

private:
    static void OnGameAction(EGameAction action, const std::any& data);
    static void Unsubscribe();
    static void ResetStatics();
    void StopTimer();
    void OnChestFinished();

    std::vector<engine::Ref<UIDaily7Item>> _rewardItems;
    engine::Ref<UI::BaseUITimerText> _timerText;
    engine::Ref<engine::GameObject> _timerPanel;
    bool _openingChest = false;
    std::optional<std::vector<std::string>> _rewards;
    static inline bool _subscribed = false;
};

}  // namespace Vantor::Screens::DailyRewards
