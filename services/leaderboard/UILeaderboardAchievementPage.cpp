/*
 * Adds a sliding timer panel to the page: showing, hiding and reset time changes run the base page
 * first and then choose a position for the panel. ShowTimer and HideTimer pick the target, and
 * MoveTimer alone starts the single tween. Until Setup has supplied a timer rectangle, both do
 * nothing.
 */
#include "services/leaderboard/UILeaderboardAchievementPage.h"

#include "engine/tween/Tweens.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Screens::Leaderboard {

void UILeaderboardAchievementPage::Setup(const Parts& parts) {
    UILeaderboardPage::Setup(parts);
    _timerRectTransform = parts.timerRectTransform;
    _timerHidePosition = parts.timerHidePosition;
    _timerShowPosition = parts.timerShowPosition;
}

void UILeaderboardAchievementPage::SetVisible(bool value) {
    UILeaderboardPage::SetVisible(value);
    if (value)
        ShowTimer(true);
    else
        HideTimer(true);
}

void UILeaderboardAchievementPage::SetResetTime(std::optional<engine::DateTime> resetTime) {
    UILeaderboardPage::SetResetTime(resetTime);
    // A hidden page only stores the time; SetVisible(true) decides about the panel later.
    if (IsVisible()) ShowTimer(true);
}

void UILeaderboardAchievementPage::Hide() {
    UILeaderboardPage::Hide();
    HideTimer(false);
}

void UILeaderboardAchievementPage::MoveTimer(engine::Vector2 position, bool animated) {
    // A running slide is stopped first, or it would keep writing positions against the new move.
    UI::SequenceExtensions::SafeKill(_timerTween);
    if (animated)
        _timerTween = engine::Tweens::AnchorPos(_timerRectTransform.Get(), position, TimerSlideSeconds);
    else
        _timerRectTransform->SetAnchoredPosition(position);
}

void UILeaderboardAchievementPage::ShowTimer(bool animated) {
    if (!_timerRectTransform) return;
    // Without a timer text or an active timer, a request to show becomes a hide.
    if (!_timerText || !_timerActive) {
        HideTimer(animated);
        return;
    }
    MoveTimer(_timerShowPosition, animated);
}

void UILeaderboardAchievementPage::HideTimer(bool animated) {
    if (!_timerRectTransform) return;
    MoveTimer(_timerHidePosition, animated && _timerText);
}

void UILeaderboardAchievementPage::OnDestroy() { UI::SequenceExtensions::SafeKill(_timerTween); }

}  // namespace Vantor::Screens::Leaderboard
