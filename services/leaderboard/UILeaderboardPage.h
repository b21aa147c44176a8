/*
 * Gives the leaderboard pages their common state and the overridable steps of loading. Setup
 * stores the widgets, InitializeLeaderboard starts the loading, and the OnLoad handlers take the
 * answers. A derived page changes the flow by overriding a step, as the friends page does with
 * ReloadLeaderboard.
 */
#pragma once
// One page of the leaderboard popup: loads the rows of one leaderboard kind into the list, pins
// the player's own row in the panel, and shows the time left to the weekly reset as whole days
// or as a countdown.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "foundation/EnumNames.h"
#include "foundation/ui/BaseUITimerText.h"
#include "services/backend/PlayFabLeaderboardController.h"
#include "services/leaderboard/UILeaderboardCurrentPlayerPanel.h"
#include "services/leaderboard/UILeaderboardScrollView.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardPage : public engine::Behaviour {
public:
    // Each previous-week kind is its running-week kind plus one, and the friends kinds start at
    // 10. The code compares names and does no arithmetic on the values.
    enum class ELeaderboardType : int { GLOBAL = 0, GLOBAL_PREVIOUS = 1, FRIENDS = 10, FRIENDS_PREVIOUS = 11 };
    using Rows = PlayFab::PlayFabLeaderboardController::Rows;

    static constexpr const char* DaysLeftTerm = "Leaderboard_DaysLeft";

    // The pointers may be left null: the page tests its widgets before calling through them, so a
    // page can do without a timer, a panel or an empty notice.
    struct Parts {
        engine::GameObject* gameObject = nullptr;
        engine::Canvas* canvas = nullptr;
        ELeaderboardType type = ELeaderboardType::GLOBAL;
        UILeaderboardScrollView* scrollView = nullptr;
        UILeaderboardCurrentPlayerPanel* userPanel = nullptr;
        int count = 100;  // rows asked for
        UI::BaseUITimerText* timerText = nullptr;
        // Without this object there is no whole-days display, and the countdown runs however far
        // off the reset is.
        engine::GameObject* leftDaysTextObjects = nullptr;
        // The days text and its term, which takes the parameter {COUNT}.
        engine::Text* leftDaysText = nullptr;
        std::string leftDaysTerm = DaysLeftTerm;
        // Shown while the page has no rows.
        engine::GameObject* emptyObject = nullptr;
    };
    // Stores the parts and loads nothing, so it has to come before InitializeLeaderboard.
    void Setup(const Parts& parts);

    bool IsActive() const;
    bool IsVisible() const;

    virtual void SetActive(bool value);
    virtual void SetVisible(bool value);
    virtual void InitializeLeaderboard();
    virtual void ReloadLeaderboard();
    virtual void InitializeCurrentUserPanel(bool loadStats);
    virtual void LoadLeaderboard(ELeaderboardType type);
    virtual void SetResetTime(std::optional<engine::DateTime> resetTime);
    virtual void LoadCurrentPlayerStats(ELeaderboardType type);
    virtual void Hide();
    virtual void OnPlayFabUpdate();
    virtual void OnLoadLeaderboard(const Rows& rows);
    virtual void OnLoadLeaderboardAroundPlayer(const Rows& rows);

    // Refilled by each loaded answer and emptied by Hide, so references to its elements must not
    // be kept across either.
    const std::vector<PlayFab::LeaderboardItemData>& Items() const { return _items; }
    // True for the whole-days display as well as for the running countdown; SetResetTime decides
    // it.
    bool TimerActive() const { return _timerActive; }
    ELeaderboardType Type() const { return _type; }
    // The rows asked for.
    int Count() const { return _count; }
    // Takes effect with the next LoadLeaderboard; rows already loaded stay as they are.
    void SetCount(int count) { _count = count; }
    UILeaderboardScrollView* ScrollView() const { return _scrollView.Get(); }
    UILeaderboardCurrentPlayerPanel* UserPanel() const { return _userPanel.Get(); }
    UI::BaseUITimerText* TimerText() const { return _timerText.Get(); }
    engine::GameObject* LeftDaysTextObjects() const { return _leftDaysTextObjects.Get(); }
    engine::Text* LeftDaysText() const { return _leftDaysText.Get(); }
    engine::GameObject* EmptyObject() const { return _emptyObject.Get(); }

protected:
    void OnDisable() override;
    // Guards the handlers of late answers and events; a page that is not live ignores them.
    bool IsLive() const;
    void FillPanel(const PlayFab::LeaderboardItemData& row);
    void ShowEmpty(bool empty);

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::Canvas> _canvas;
    ELeaderboardType _type = ELeaderboardType::GLOBAL;
    engine::Ref<UILeaderboardScrollView> _scrollView;
    engine::Ref<UILeaderboardCurrentPlayerPanel> _userPanel;
    int _count = 100;
    engine::Ref<UI::BaseUITimerText> _timerText;
    engine::Ref<engine::GameObject> _leftDaysTextObjects;
    engine::Ref<engine::Text> _leftDaysText;
    std::string _leftDaysTerm = DaysLeftTerm;
    engine::Ref<engine::GameObject> _emptyObject;
    std::vector<PlayFab::LeaderboardItemData> _items;
    bool _timerActive = false;
};

VANTOR_ENUM_NAMES(UILeaderboardPage::ELeaderboardType)

}  // namespace Vantor::Screens::Leaderboard
