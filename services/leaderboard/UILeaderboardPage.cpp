/*
 * Runs a page's cycle of asking for rows, showing them and asking again. InitializeLeaderboard
 * subscribes to the PlayFab events and reloads; the answer fills _items, the list and the panel,
 * then sets the reset timer, whose end starts the cycle over. Hide undoes this by emptying the
 * list and dropping the subscriptions. Backend answers can come after the page has gone, so the
 * callbacks hold a Ref and the handlers check IsLive before touching widgets.
 */
#include "services/leaderboard/UILeaderboardPage.h"

#include <cmath>

#include "engine/core/Clock.h"
#include "foundation/LocalizationManager.h"
#include "services/PlayFabController.h"
#include "services/backend/PlayFabAuthController.h"

namespace Vantor::Screens::Leaderboard {

void UILeaderboardPage::Setup(const Parts& parts) {
    _gameObject = parts.gameObject;
    _canvas = parts.canvas;
    _type = parts.type;
    _scrollView = parts.scrollView;
    _userPanel = parts.userPanel;
    _count = parts.count;
    _timerText = parts.timerText;
    _leftDaysTextObjects = parts.leftDaysTextObjects;
    _leftDaysText = parts.leftDaysText;
    _leftDaysTerm = parts.leftDaysTerm;
    _emptyObject = parts.emptyObject;
}

using PlayFab::PlayFabController;
using PlayFab::PlayFabLeaderboardController;

// The argument only selects the overload; its value is not read. The table is static, so the
// returned reference stays valid after the call.
const ::Vantor::EnumNames<UILeaderboardPage::ELeaderboardType>& EnumTable(UILeaderboardPage::ELeaderboardType) {
    using E = UILeaderboardPage::ELeaderboardType;
    static constexpr ::Vantor::EnumNames<E>::Entry entries[] = {{E::GLOBAL, "GLOBAL"},
                                                                 {E::GLOBAL_PREVIOUS, "GLOBAL_PREVIOUS"},
                                                                 {E::FRIENDS, "FRIENDS"},
                                                                 {E::FRIENDS_PREVIOUS, "FRIENDS_PREVIOUS"}};
    static const ::Vantor::EnumNames<E> table{entries};
    return table;
}

namespace {
bool IsPrevious(UILeaderboardPage::ELeaderboardType type) {
    return type == UILeaderboardPage::ELeaderboardType::GLOBAL_PREVIOUS ||
           type == UILeaderboardPage::ELeaderboardType::FRIENDS_PREVIOUS;
}

bool IsFriends(UILeaderboardPage::ELeaderboardType type) {
    return type == UILeaderboardPage::ELeaderboardType::FRIENDS ||
           type == UILeaderboardPage::ELeaderboardType::FRIENDS_PREVIOUS;
}

// The version a kind asks for: none for the running week, last week's for the previous kinds
// (none at all when last week's entry is not held).
bool VersionFor(UILeaderboardPage::ELeaderboardType type, std::optional<int>& version) {
    // Cleared first, so a false return or a running-week kind leaves no value from the caller
    // behind.
    version.reset();
    if (!IsPrevious(type)) return true;
    const auto* controller = PlayFabController::HasInstance() ? PlayFabController::Instance() : nullptr;
    if (!controller || !controller->PreviousLeaderboardUserStats()) return false;
    version = controller->PreviousLeaderboardUserStats()->Version;
    return true;
}
}  // namespace

bool UILeaderboardPage::IsActive() const { return _gameObject && _gameObject->ActiveSelf(); }

bool UILeaderboardPage::IsVisible() const { return _canvas && _canvas->Enabled(); }

// Asks about the whole parent chain, whereas IsActive reads only the object's own flag: a page
// switched on under a closed popup is active but not live.
bool UILeaderboardPage::IsLive() const { return GetGameObject()->ActiveInHierarchy(); }

void UILeaderboardPage::SetActive(bool value) {
    if (_gameObject) _gameObject->SetActive(value);
    if (!value) Hide();
}

// Touches drawing only. Rows, subscriptions and the timer carry on, unlike after SetActive(false),
// which also runs Hide.
void UILeaderboardPage::SetVisible(bool value) {
    if (_canvas) _canvas->SetEnabled(value);
}

void UILeaderboardPage::InitializeLeaderboard() {
    if (auto* controller = PlayFabController::Instance()) {
        // This method runs again each time the countdown ends, so the handlers are removed before
        // being added. Otherwise registrations could pile up and one event would start several
        // reloads.
        controller->onLogin.Remove(this, &UILeaderboardPage::OnPlayFabUpdate);
        controller->onSetPlayerInfo.Remove(this, &UILeaderboardPage::OnPlayFabUpdate);
        controller->onLogin.Add(this, &UILeaderboardPage::OnPlayFabUpdate);
        controller->onSetPlayerInfo.Add(this, &UILeaderboardPage::OnPlayFabUpdate);
    }
    ReloadLeaderboard();
}

void UILeaderboardPage::ReloadLeaderboard() {
    if (_timerText) _timerText->StopTimer();
    if (_scrollView) _scrollView->SetMainItemId(PlayFab::PlayFabAuthController::PlayFabId());
    // The panel is parked before the rows are asked for: the backend may answer at once.
    InitializeCurrentUserPanel(false);
    LoadLeaderboard(_type);
}

// The panel is hidden until FillPanel receives the player's row, so a row from an earlier load is
// not left on show.
void UILeaderboardPage::InitializeCurrentUserPanel(bool loadStats) {
    if (!_userPanel) return;
    _userPanel->SetVisible(false);
    _userPanel->Initialize(_scrollView.Get());
    if (loadStats) LoadCurrentPlayerStats(_type);
}

void UILeaderboardPage::LoadLeaderboard(ELeaderboardType type) {
    std::optional<int> version;
    // Without last week's version no request goes out, so neither the rows nor the timer are
    // updated by this call.
    if (!VersionFor(type, version)) return;
    const std::string name = PlayFabController::GetLeaderboardWeeklyName();
    engine::Ref<UILeaderboardPage> self = this;
    const auto answer = [self](const Rows& rows, std::optional<engine::DateTime> resetTime, int) {
        if (!self || !self->IsLive()) return;
        self->OnLoadLeaderboard(rows);
        self->SetResetTime(resetTime);
    };
    if (IsFriends(type))
        PlayFabLeaderboardController::GetFriendLeaderboard(name, _count, version, true, answer);
    else
        PlayFabLeaderboardController::GetCustomLeaderboard(name, _count, version, answer);
}

// Fetches just the player's own row, and ignores the reset time in the answer: the timer follows
// LoadLeaderboard's answer alone.
void UILeaderboardPage::LoadCurrentPlayerStats(ELeaderboardType type) {
    std::optional<int> version;
    if (!VersionFor(type, version)) return;
    const std::string name = PlayFabController::GetLeaderboardWeeklyName();
    engine::Ref<UILeaderboardPage> self = this;
    const auto answer = [self](const Rows& rows, std::optional<engine::DateTime>, int) {
        if (self) self->OnLoadLeaderboardAroundPlayer(rows);
    };
    if (IsFriends(type))
        PlayFabLeaderboardController::GetFriendLeaderboardAroundPlayer(name, 1, version, true, answer);
    else
        PlayFabLeaderboardController::GetLeaderboardAroundPlayer(name, 1, version, answer);
}

void UILeaderboardPage::OnLoadLeaderboard(const Rows& rows) {
    if (!IsLive()) return;
    _items.clear();
    const std::string me = PlayFab::PlayFabAuthController::PlayFabId();
    bool found = false;
    if (rows) {
        for (const auto& row : *rows) {
            _items.emplace_back(row);
            // The first match wins, and an empty id matches nothing. The reference handed to
            // FillPanel holds only until the next emplace_back, which may move the vector's
            // storage.
            if (!found && !me.empty() && row.playerId == me) {
                found = true;
                FillPanel(_items.back());
            }
        }
    }
    // A player ranked 250th is not among 100 rows, so the panel's row needs a request of its own.
    if (!found) LoadCurrentPlayerStats(_type);
    if (_scrollView) _scrollView->UpdateData(_items);
    ShowEmpty(_items.empty());
}

void UILeaderboardPage::OnLoadLeaderboardAroundPlayer(const Rows& rows) {
    if (!IsLive()) return;
    if (!rows || rows->empty()) {
        if (_userPanel) _userPanel->SetVisible(false);
        return;
    }
    const std::string me = PlayFab::PlayFabAuthController::PlayFabId();
    for (const auto& row : *rows) {
        // If no row carries the player's id, the loop ends and the panel keeps its current state.
        if (me.empty() || row.playerId != me) continue;
        FillPanel(PlayFab::LeaderboardItemData(row));
        return;
    }
}

void UILeaderboardPage::FillPanel(const PlayFab::LeaderboardItemData& row) {
    if (!IsLive() || !_userPanel) return;
    _userPanel->SetVisible(true);
    _userPanel->UpdateContent(row);
}

void UILeaderboardPage::ShowEmpty(bool empty) {
    if (_emptyObject) _emptyObject->SetActive(empty);
}

void UILeaderboardPage::SetResetTime(std::optional<engine::DateTime> resetTime) {
    _timerActive = false;
    if (!_timerText) return;
    const engine::DateTime now = engine::Clock::UtcNow();
    if (resetTime && *resetTime > now) {
        _timerActive = true;
        if (_leftDaysTextObjects) {
            // Whole days are rounded down: 2.9 days left shows 2, while 23 hours gives 0 and falls
            // through to the countdown.
            const int days = static_cast<int>(std::floor((*resetTime - now).TotalDays()));
            if (days >= 1) {
                if (_leftDaysText) {
                    std::string text = LocalizationManager::GetLocalization(_leftDaysTerm);
                    // Only the first {COUNT} is replaced, 7 being its length; a translation
                    // without it is shown unchanged.
                    if (const auto at = text.find("{COUNT}"); at != std::string::npos)
                        text.replace(at, 7, std::to_string(days));
                    _leftDaysText->SetText(text);
                }
                _leftDaysTextObjects->SetActive(true);
                _timerText->StopTimer();
                return;
            }
            _leftDaysTextObjects->SetActive(false);
        }
        engine::Ref<UILeaderboardPage> self = this;
        // At zero the page initializes itself again, which fetches the new rows and a new reset
        // time. The time is marked as UTC to match the clock it was compared with.
        _timerText->StartTimer(resetTime->WithKind(engine::DateTimeKind::Utc), true, [self] {
            if (self && self->IsLive()) self->InitializeLeaderboard();
        });
        return;
    }
    _timerText->StopTimer();
    if (_leftDaysTextObjects) _leftDaysTextObjects->SetActive(false);
}

void UILeaderboardPage::Hide() {
    _items.clear();
    // The list is handed the emptied vector so that it does not go on showing rows the page no
    // longer holds.
    if (_scrollView) _scrollView->UpdateData(_items);
    if (_userPanel) _userPanel->SetVisible(false);
    if (_timerText) _timerText->StopTimer();
    if (PlayFabController::HasInstance()) {
        auto* controller = PlayFabController::Instance();
        controller->onLogin.Remove(this, &UILeaderboardPage::OnPlayFabUpdate);
        controller->onSetPlayerInfo.Remove(this, &UILeaderboardPage::OnPlayFabUpdate);
    }
}

void UILeaderboardPage::OnPlayFabUpdate() {
    // The call is virtual, so on a friends page a login event also makes the choice between offer
    // and rows again.
    if (IsLive()) ReloadLeaderboard();
}

void UILeaderboardPage::OnDisable() { Hide(); }

}  // namespace Vantor::Screens::Leaderboard
