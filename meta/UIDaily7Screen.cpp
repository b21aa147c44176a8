/*
 * Keeps the daily-chest state in player preferences and shows it as a row of cells. Static methods
 * decide whether the feature is on and when the next chest may open; Initialize either activates
 * it or listens to game events until a level qualifies. On show, the instance methods draw the
 * row, run the countdown and start opening the current chest if it is due. Claiming stores
 * tomorrow's date and the raised count, after which the row and the timer are redrawn from those
 * stored values.
 */
#include "meta/UIDaily7Screen.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Clock.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameEventsManager.h"
#include "foundation/PlayerPrefsManager.h"
#include "meta/BalanceConfigs.h"
#include "meta/daily/UIDaily7ScreenPrefab.h"
#include "puzzle/LevelItemExtensions.h"
#include "puzzle/SimpleLevelsManager.h"
#include "services/RemoteConfigValues.h"
#include "shell/ApplicationController.h"

namespace Vantor::Screens::DailyRewards {

namespace {

// Midnight that starts the next local day, so a chest taken at 23:50 is followed by one ten
// minutes later.
engine::DateTime Tomorrow() { return engine::Clock::Now().AddDays(1).Date(); }

}  // namespace

void UIDaily7Screen::Setup(const Parts& parts) {
    _rewardItems.assign(parts.rewardItems.begin(), parts.rewardItems.end());
    _timerText = parts.timerText;
    _timerPanel = parts.timerPanel;
}

UIDaily7Screen* UIDaily7Screen::Instance() {
    if (UIDaily7Screen* popup = PopupScreenSingleton<UIDaily7Screen>::Instance()) return popup;
    // Building a popup while the engine shuts down would create objects during teardown, so
    // callers must accept null.
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = UIDaily7ScreenPrefab::Build(nullptr);
    return built ? built->GetComponent<UIDaily7Screen>() : nullptr;
}

bool UIDaily7Screen::IsEnable() { return PlayerPrefsManager::GetBool(EPlayerPrefsKey::daily7_active); }

bool UIDaily7Screen::CanOpen() { return IsEnable() && NextOpenTime() <= engine::Clock::Today(); }

engine::DateTime UIDaily7Screen::NextOpenTime() {
    // This read can write: with no stored time it stores tomorrow, so CanOpen then answers false
    // for today.
    if (!PlayerPrefsManager::HasKey(EPlayerPrefsKey::daily7_next_open_time)) SetNextOpenTime();
    return PlayerPrefsManager::GetDateTime(EPlayerPrefsKey::daily7_next_open_time);
}

void UIDaily7Screen::SetNextOpenTime(engine::DateTime value) {
    PlayerPrefsManager::SetDateTime(EPlayerPrefsKey::daily7_next_open_time, value);
}

void UIDaily7Screen::SetNextOpenTime() { SetNextOpenTime(Tomorrow()); }

void UIDaily7Screen::DecNextOpenTime() { SetNextOpenTime(engine::Clock::Now().AddDays(-1).Date()); }

int UIDaily7Screen::OpenChests() { return PlayerPrefsManager::GetInt(EPlayerPrefsKey::daily7_open_chests); }

void UIDaily7Screen::Initialize(bool force) {
    if (IsEnable()) return;
    if (force) {
        Activate(true);
        return;
    }
    Words::SimpleLevelsManager* levels = ApplicationController::SimpleLevelsManager();
    // Tries the current level first; events are needed only if that fails, and _subscribed keeps
    // the handler from being added twice.
    if (CheckInitialize(levels ? levels->GetFirstAvailableLevelItem() : nullptr) || _subscribed) return;
    // Clears the flag with the other statics; left true into another engine run, it would stop
    // Initialize from subscribing again.
    EngineStatics::Register(&ResetStatics);
    GameEventsManager::onHappenedGlobalAction.Add(&UIDaily7Screen::OnGameAction);
    _subscribed = true;
}

bool UIDaily7Screen::CheckInitialize(const Words::LevelItemPtr& levelItem) {
    if (IsEnable()) return false;
    const std::string minLevel = RemoteConfigs::RemoteConfigValues::daily_reward_min_level();
    // A null item or an empty minimum skips the comparison and activates at once; a negative
    // result means the level comes before the minimum.
    if (levelItem && !minLevel.empty() && Words::LevelItemExtensions::CompareTo(levelItem.get(), minLevel) < 0) return false;
    Activate(true);
    return true;
}

void UIDaily7Screen::OnGameAction(EGameAction action, const std::any& data) {
    if (IsEnable() || (action != EGameAction::Level_Start && action != EGameAction::Level_Rewarded)) return;
    // The pointer form of any_cast yields null for another payload type instead of throwing.
    if (const auto* level = std::any_cast<Words::LevelItemPtr>(&data); level && *level) CheckInitialize(*level);
}

void UIDaily7Screen::Activate(bool rewardNow) {
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::daily7_active, true);
    if (rewardNow) SetNextOpenTime(engine::Clock::Today());
    else SetNextOpenTime();
    Unsubscribe();
}

void UIDaily7Screen::Unsubscribe() {
    if (!_subscribed) return;
    GameEventsManager::onHappenedGlobalAction.Remove(&UIDaily7Screen::OnGameAction);
    _subscribed = false;
}

void UIDaily7Screen::ResetStatics() { _subscribed = false; }

const std::vector<std::string>& UIDaily7Screen::Rewards() {
    if (_rewards) return *_rewards;
    // Filled before parsing, so a bad value is cached as an empty list and logged once per popup.
    // The parser is told not to throw; failed input comes back as a non-array.
    _rewards.emplace();
    const nlohmann::json json =
        nlohmann::json::parse(RemoteConfigs::RemoteConfigValues::daily_reward_items(), nullptr, false);
    if (json.is_array()) {
        for (const auto& id : json)
            if (id.is_string()) _rewards->push_back(id.get<std::string>());
    } else {
        engine::Debug::LogError("UIDaily7Screen -> Rewards -> daily_reward_items is not a list of reward ids");
    }
    return *_rewards;
}

void UIDaily7Screen::OnBeforeShow() {
    IResourcesPopupScreen<UIDaily7Screen>::OnBeforeShow();
    PlayerPrefsManager::SetBool(EPlayerPrefsKey::daily7_active, true);
    StopTimer();
    SetButtonsStates();
    SetChests();
    // Forced because the popup isn't OPEN yet at this point, which the unforced path requires.
    if (IsEnable() && CanOpen()) OpenCurrentChest(true);
}

void UIDaily7Screen::StopTimer() {
    if (_timerText) _timerText->StopTimer();
    if (_timerPanel) _timerPanel->SetActive(false);
}

void UIDaily7Screen::SetButtonsStates() {
    StopTimer();
    if (!IsEnable() || CanOpen() || !_timerText) return;
    const engine::DateTime next = NextOpenTime();
    // The timer's callback comes back here, so an elapsed time must not start another countdown.
    if (next <= engine::Clock::Now()) return;
    if (_timerPanel) _timerPanel->SetActive(true);
    engine::Ref<UIDaily7Screen> self = this;
    _timerText->StartTimer(next, false, [self] {
        if (self) self->SetButtonsStates();
    });
    if (_timerPanel && !_timerText->IsActive()) _timerPanel->SetActive(false);
}

void UIDaily7Screen::SetChests() {
    const int cells = static_cast<int>(_rewardItems.size());
    int opened = OpenChests();
    if (opened >= cells) {
        // A full row starts again from the first day.
        PlayerPrefsManager::SetInt(EPlayerPrefsKey::daily7_open_chests, 0);
        opened = 0;
    }
    const bool canOpen = CanOpen();
    // With 3 opened of 7, cells 0 to 2 are opened, cell 3 is the current one and cells 4 to 6
    // wait.
    for (int i = 0; i < cells; ++i)
        if (UIDaily7Item* cell = _rewardItems[static_cast<size_t>(i)].Get())
            cell->SetDayInfo(i, i == opened, i < opened, i < opened ? false : canOpen);
}

void UIDaily7Screen::OpenCurrentChest(bool force) {
    if (_openingChest || (!force && ScreenState() != UI::EScreenState::OPEN)) return;
    const int cells = static_cast<int>(_rewardItems.size());
    int day = OpenChests();
    if (day >= cells) day = 0;
    UIDaily7Item* cell = day < cells ? _rewardItems[static_cast<size_t>(day)].Get() : nullptr;
    const std::vector<std::string>& rewards = Rewards();
    RewardModelPtr row = static_cast<size_t>(day) < rewards.size()
                             ? BalanceConfigs::Instance()->GetReward(rewards[static_cast<size_t>(day)], false, true)
                             : nullptr;
    if (!cell || !row) {
        // Without a chest for the day nothing is spent: the day waits for a configuration that has one.
        engine::Debug::LogError(fmt::format("UIDaily7Screen -> OpenCurrentChest -> no reward row for day {0}", day + 1));
        return;
    }
    // Stays set until OnChestFinished; meanwhile another opening and the close button are refused.
    _openingChest = true;
    engine::Ref<UIDaily7Screen> self = this;
    // The day is spent when its chest is taken, after the grant: a chest left unclaimed is offered again.
    cell->OpenChest(
        row,
        [day] {
            // Uses statics and the captured day, not the popup, so the claim is saved even if the
            // popup is gone.
            SetNextOpenTime();
            PlayerPrefsManager::SetInt(EPlayerPrefsKey::daily7_open_chests, day + 1);
        },
        [self] {
            if (self) self->OnChestFinished();
        });
}

void UIDaily7Screen::OnChestFinished() {
    SetChests();
    SetButtonsStates();
    SetChests();
    // Cleared last, so the popup accepts clicks only once the row shows the saved state.
    _openingChest = false;
}

void UIDaily7Screen::OnCloseClick() {
    if (_openingChest) return;
    IResourcesPopupScreen<UIDaily7Screen>::OnCloseClick();
}

void UIDaily7Screen::OnAfterHide() {
    IResourcesPopupScreen<UIDaily7Screen>::OnAfterHide();
    StopTimer();
}

}  // namespace Vantor::Screens::DailyRewards
