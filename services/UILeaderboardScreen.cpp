/*
 * Runs the leaderboard popup from creation to hiding. Instance() finds or builds it, Setup() hands
 * it the two pages and the tabs, and Start() connects the tab clicks. Before each show,
 * UpdateLeaderboard() decides which pages are active, InitLeaderboard() sends the waiting score
 * and then loads those pages, and SelectTab() goes back to the first tab. That order matters,
 * because InitLeaderboard() reads the activity that UpdateLeaderboard() has just set.
 */
#include "services/UILeaderboardScreen.h"

#include "engine/core/Engine.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "services/PlayFabController.h"
#include "services/RemoteConfigValues.h"
#include "services/UILeaderboardScreenPrefab.h"

namespace Vantor::Screens::Leaderboard {

using PlayFab::PlayFabController;

void UILeaderboardScreen::Setup(const Parts& parts) {
    _globalLeaderboard = parts.globalLeaderboard;
    _friendsLeaderboard = parts.friendsLeaderboard;
    _pages.assign(parts.pages.begin(), parts.pages.end());
}

// May return null: while the engine is stopping no new popup is built, and a failed build has no
// component to give.
UILeaderboardScreen* UILeaderboardScreen::Instance() {
    if (UILeaderboardScreen* popup = PopupScreenSingleton<UILeaderboardScreen>::Instance()) return popup;
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = UILeaderboardScreenPrefab::Build(nullptr);
    return built ? built->GetComponent<UILeaderboardScreen>() : nullptr;
}

void UILeaderboardScreen::Start() {
    PopupScreenSingleton<UILeaderboardScreen>::Start();
    for (const auto& tab : _pages) {
        if (!tab) continue;
        tab->Setup();
        // Removing first keeps a single subscription per tab even if Start runs again; two would
        // play the click sound twice.
        tab->onClick.Remove(this, &UILeaderboardScreen::OnTabClick);
        tab->onClick.Add(this, &UILeaderboardScreen::OnTabClick);
    }
}

void UILeaderboardScreen::OnDestroy() {
    for (const auto& tab : _pages)
        if (tab) tab->onClick.Remove(this, &UILeaderboardScreen::OnTabClick);
    PopupScreenSingleton<UILeaderboardScreen>::OnDestroy();
}

void UILeaderboardScreen::UpdateLeaderboard(bool canActive) {
    const bool enabled = canActive && PlayFabController::IsEnable();
    if (_globalLeaderboard) _globalLeaderboard->SetActive(enabled);
    if (_friendsLeaderboard)
        _friendsLeaderboard->SetActive(enabled && RemoteConfigs::RemoteConfigValues::leaderboard_friends());
}

void UILeaderboardScreen::InitLeaderboard() {
    if (!PlayFabController::IsEnable()) return;
    auto* controller = PlayFabController::Instance();
    if (!controller) return;
    // Whether friends load is settled here, before the upload, while the global page's activity is
    // tested when the answer arrives.
    const bool friends = _friendsLeaderboard && _friendsLeaderboard->IsActive() &&
                         RemoteConfigs::RemoteConfigValues::leaderboard_friends();
    // The upload may answer after the popup is destroyed; the Ref then tests as null and the
    // callback stops.
    engine::Ref<UILeaderboardScreen> self = this;
    controller->UploadLeaderboardTempScore([self, friends] {
        if (!self) return;
        if (self->_globalLeaderboard && self->_globalLeaderboard->IsActive()) self->_globalLeaderboard->InitializeLeaderboard();
        if (friends && self->_friendsLeaderboard) self->_friendsLeaderboard->InitializeLeaderboard();
    });
}

void UILeaderboardScreen::OnBeforeShow() {
    UpdateLeaderboard(true);
    PopupScreenSingleton<UILeaderboardScreen>::OnBeforeShow();
    InitLeaderboard();
    // Selected last, so the friends choice above rests on what UpdateLeaderboard set and not on
    // what the tabs do to their pages.
    SelectTab(0);
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::popup_appear);
}

void UILeaderboardScreen::OnBeforeHide() {
    PopupScreenSingleton<UILeaderboardScreen>::OnBeforeHide();
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::popup_disappear);
}

void UILeaderboardScreen::OnTabClick(UILeaderboardTab* tab) {
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    for (std::size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i].Get() == tab) SelectTab(static_cast<int>(i));
}

// An index outside the strip is ignored and the old selection stays: with two tabs, -1 and 2 do
// nothing.
void UILeaderboardScreen::SelectTab(int index) {
    if (index < 0 || index >= static_cast<int>(_pages.size())) return;
    _selectedTab = index;
    for (std::size_t j = 0; j < _pages.size(); ++j)
        if (_pages[j]) _pages[j]->SetSelected(static_cast<int>(j) == index);
}

}  // namespace Vantor::Screens::Leaderboard
