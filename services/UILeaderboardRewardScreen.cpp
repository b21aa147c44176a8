/*
 * Shows last week's leaderboard result and grants its reward, either through the chest popup or
 * directly on closing. Before each show the player's stats are turned into a reward or none, which
 * decides the visible button and the text. Claiming and closing both end in OpenChest, where
 * _rewardClaim stops a second grant within one show. PlayFabController keeps the claimed mark per
 * leaderboard version, and CheckRewardItem asks for it on the next show. Setup must come before
 * Start, which attaches the click handlers to the buttons it finds.
 */
#include "services/UILeaderboardRewardScreen.h"

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "foundation/LocalizationManager.h"
#include "foundation/SoundManager.h"
#include "foundation/VibrationManager.h"
#include "foundation/ui/SequenceExtensions.h"
#include "meta/BalanceConfigs.h"
#include "meta/RewardsController.h"
#include "meta/UIChestOpenScreen.h"
#include "services/AnalyticsController.h"
#include "services/PlayFabController.h"
#include "services/UILeaderboardRewardScreenPrefab.h"

namespace Vantor::Screens::Leaderboard {

using PlayFab::PlayFabController;

void UILeaderboardRewardScreen::Setup(const Parts& parts) {
    _leaderboardScrollView = parts.leaderboardScrollView;
    _claimRewardButton = parts.claimRewardButton;
    _okRewardButton = parts.okRewardButton;
    _resultText = parts.resultText;
}

namespace {
// Null when there is no controller or it has no stats for last week. The pointer leads into data
// the controller owns, so it is fetched anew for each use and not kept in a field.
const PlayFab::LeaderboardItemData* PreviousWeek() {
    const auto* controller = PlayFabController::HasInstance() ? PlayFabController::Instance() : nullptr;
    return controller && controller->PreviousLeaderboardUserStats() ? &*controller->PreviousLeaderboardUserStats()
                                                                    : nullptr;
}

// Only the first occurrence of each placeholder is replaced, and a missing one is skipped. With
// place 3 and score 120, "{PLACE}: {SCORE}" becomes "3: 120".
std::string WithValues(std::string text, int place, int score) {
    for (const auto& [key, value] : {std::pair<std::string, int>{"{PLACE}", place}, {"{SCORE}", score}})
        if (const auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), std::to_string(value));
    return text;
}
}  // namespace

UILeaderboardRewardScreen* UILeaderboardRewardScreen::Instance() {
    if (auto* popup = PopupScreenSingleton<UILeaderboardRewardScreen>::Instance()) return popup;
    // No new popup is built while the engine shuts down, so callers have to expect null.
    if (engine::Engine::IsStopping()) return nullptr;
    engine::GameObject* built = UILeaderboardRewardScreenPrefab::Build(nullptr);
    return built ? built->GetComponent<UILeaderboardRewardScreen>() : nullptr;
}

void UILeaderboardRewardScreen::Start() {
    PopupScreenSingleton<UILeaderboardRewardScreen>::Start();
    if (_claimRewardButton) _claimRewardButton->onClick.Add(this, &UILeaderboardRewardScreen::OnClaimRewardButtonClick);
    if (_okRewardButton) _okRewardButton->onClick.Add(this, &UILeaderboardRewardScreen::OnCloseClick);
}

void UILeaderboardRewardScreen::OnDestroy() {
    // The sequence scales the claim button, so it is stopped before the popup is torn down.
    UI::SequenceExtensions::SafeKill(_buttonsSequence);
    PopupScreenSingleton<UILeaderboardRewardScreen>::OnDestroy();
}

void UILeaderboardRewardScreen::OnBeforeShow() {
    PopupScreenSingleton<UILeaderboardRewardScreen>::OnBeforeShow();
    // The popup object can be shown again, so the state of the previous show is cleared first.
    // Without stats CheckRewardItem does not run, and these two lines alone make sure no old
    // reward remains.
    _currentRewardItem.reset();
    _rewardClaim = false;
    if (const auto* previous = PreviousWeek()) CheckRewardItem(previous->Position, previous->Score, previous->Version);
    const bool reward = static_cast<bool>(_currentRewardItem);
    if (_okRewardButton) _okRewardButton->GetGameObject()->SetActive(!reward);
    if (_claimRewardButton) {
        _claimRewardButton->GetGameObject()->SetActive(reward);
        _claimRewardButton->SetInteractable(reward);
        // A shrink that was cut short would leave the button small or invisible, so full size is
        // restored on each show.
        _claimRewardButton->GetGameObject()->GetTransform()->SetLocalScale({1, 1, 1});
    }
    // Has to follow CheckRewardItem, because the wording depends on whether a reward was found.
    ShowResult();
    if (_leaderboardScrollView) {
        _leaderboardScrollView->SetActive(true);
        _leaderboardScrollView->InitializeLeaderboard();
    }
}

void UILeaderboardRewardScreen::ShowResult() {
    if (!_resultText) return;
    const auto* previous = PreviousWeek();
    if (!previous) {
        _resultText->SetText(LocalizationManager::GetLocalization("Leaderboard_NoResult"));
        return;
    }
    const char* term = _currentRewardItem ? "Leaderboard_ResultPrize" : "Leaderboard_Result";
    // Position counts from 0 and players count from 1: position 0 is shown as place 1.
    // CheckRewardItem gets the position without this shift.
    _resultText->SetText(WithValues(LocalizationManager::GetLocalization(term), previous->Position + 1, previous->Score));
}

// Leaves _currentRewardItem null when the week is already claimed, when the place and score earn
// no reward id, or when the balance is not available. A null reward is what makes the popup show
// the OK button.
void UILeaderboardRewardScreen::CheckRewardItem(int position, int score, int version) {
    _rewardClaim = false;
    _currentRewardItem.reset();
    if (PlayFabController::IsRewardClaimed(version)) return;
    const std::string rewardId = PlayFabController::GetLeaderboardReward(position, score);
    if (rewardId.empty()) return;
    if (auto* balance = BalanceConfigs::Instance()) _currentRewardItem = balance->GetReward(rewardId, false, true);
}

void UILeaderboardRewardScreen::OnClaimRewardButtonClick() {
    if (_claimRewardButton) {
        // Blocks further clicks during the shrink. The chest is requested below without waiting
        // for the animation: the claim button shrinks for 0.25 s, then the OK button grows for
        // 0.25 s.
        _claimRewardButton->SetInteractable(false);
        UI::SequenceExtensions::SafeKill(_buttonsSequence);
        // The callback runs after the shrink, when the popup may be gone, so it holds a Ref and
        // tests it first.
        engine::Ref<UILeaderboardRewardScreen> self = this;
        engine::Transform* claim = _claimRewardButton->GetGameObject()->GetTransform();
        _buttonsSequence = engine::Sequence::Create();
        _buttonsSequence.Append(engine::Tweens::Scale(claim, {0, 0, 0}, ButtonSeconds));
        _buttonsSequence.AppendCallback([self] {
            if (!self) return;
            self->_claimRewardButton->GetGameObject()->SetActive(false);
            self->_claimRewardButton->GetGameObject()->GetTransform()->SetLocalScale({1, 1, 1});
            if (!self->_okRewardButton) return;
            engine::Transform* ok = self->_okRewardButton->GetGameObject()->GetTransform();
            self->_okRewardButton->GetGameObject()->SetActive(true);
            ok->SetLocalScale({0, 0, 0});
            engine::Tweens::Scale(ok, {1, 1, 1}, ButtonSeconds);
        });
    }
    if (auto* sound = SoundManager::Instance()) sound->PlaySound(ESound::button_click);
    VibrationManager::Play(EVibrationMode::Light);
    OpenChest(_currentRewardItem, true);
}

void UILeaderboardRewardScreen::OpenChest(const RewardModelPtr& rewardItem, bool animated) {
    if (_rewardClaim || !rewardItem) return;
    // Set before the grant, so a close click while the chest is showing does not pay the reward
    // again.
    _rewardClaim = true;
    const auto* previous = PreviousWeek();
    if (!previous) return;
    // Copied out of the stats because the chest callback runs later: it then needs neither this
    // popup nor the controller's current week, and marks the week that was paid.
    const int version = previous->Version;
    if (animated) {
        if (auto* chest = UIChestOpenScreen::Instance()) {
            chest->Show(rewardItem, true, ERewardsReason::GAME_LEADERBOARD_REWARD, true, false);
            // The week is marked at the grant itself, so a stop during the chest's effects can
            // never pay it a second time.
            chest->OnChestOpen([version] { PlayFabController::SetRewardClaimed(version); });
        }
        return;
    }
    RewardsController::AddReward(rewardItem, false, ERewardsReason::GAME_LEADERBOARD_REWARD, 1);
    Analytics::AnalyticsController::TrackChestOpening(UI::EScreenId::Leaderboard, rewardItem->UID(),
                                                      Analytics::EAnalyticsFlags::AppMetrica);
    PlayFabController::SetRewardClaimed(version);
}

void UILeaderboardRewardScreen::OnCloseClick() {
    // Clicks while the popup is still opening or already closing are ignored, so they cannot
    // trigger the grant below.
    if (ScreenState() != UI::EScreenState::OPEN) return;
    if (!_rewardClaim && _currentRewardItem) {
        OpenChest(_currentRewardItem, false);
        // Cleared only after the call, since OpenChest works on a reference to this same field.
        _currentRewardItem.reset();
    }
    PopupScreenSingleton<UILeaderboardRewardScreen>::OnCloseClick();
}

void UILeaderboardRewardScreen::OnAfterHide() {
    PopupScreenSingleton<UILeaderboardRewardScreen>::OnAfterHide();
    _currentRewardItem.reset();
    _rewardClaim = false;
}

}  // namespace Vantor::Screens::Leaderboard
