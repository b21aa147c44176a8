/*
 * Keeps a separate panel for the local player level with that player's row in the list and stops
 * it at a limit when the row scrolls past. Initialize subscribes to the scroll view and computes
 * the limits, so Setup has to run before it. After that, scrolling and changes of the marked row
 * move the panel. Content and visibility are passed on to the cell item.
 */
#include "services/leaderboard/UILeaderboardCurrentPlayerPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace Vantor::Screens::Leaderboard {

void UILeaderboardCurrentPlayerPanel::Setup(const Parts& parts) {
    _rectTransform = parts.rectTransform;
    _cellItem = parts.cellItem;
    _limitFactor = parts.limitFactor;
}

void UILeaderboardCurrentPlayerPanel::Initialize(UILeaderboardScrollView* scrollView) {
    // Drops the handlers on the previous view, even when the new one is null, so that a view no
    // longer in use cannot move the panel.
    if (_scrollView) {
        _scrollView->onChangeMainCellItemRectTransform.Remove(this, &UILeaderboardCurrentPlayerPanel::OnChangeMainCellItemRectTransform);
        _scrollView->onPositionChanged.Remove(this, &UILeaderboardCurrentPlayerPanel::OnPositionChanged);
    }
    _scrollView = scrollView;
    if (!scrollView || !_rectTransform) return;
    scrollView->onChangeMainCellItemRectTransform.Remove(this, &UILeaderboardCurrentPlayerPanel::OnChangeMainCellItemRectTransform);
    scrollView->onChangeMainCellItemRectTransform.Add(this, &UILeaderboardCurrentPlayerPanel::OnChangeMainCellItemRectTransform);
    scrollView->onPositionChanged.Remove(this, &UILeaderboardCurrentPlayerPanel::OnPositionChanged);
    scrollView->onPositionChanged.Add(this, &UILeaderboardCurrentPlayerPanel::OnPositionChanged);
    // Half the viewport less a share of the panel's height: a viewport of 1000, a height of 100
    // and a factor of 0.5 give limits of -450 and 450. The panel starts at the lower one. The
    // result must not be negative, because std::clamp needs its lower bound not to exceed the
    // upper.
    const float half = scrollView->ViewportSize() * 0.5f - _rectTransform->GetRect().height * _limitFactor;
    _limits = {-half, half};
    _rectTransform->SetAnchoredPosition({0, -half});
}

void UILeaderboardCurrentPlayerPanel::OnPositionChanged(float) {
    SyncPositions(_mainTargetRectTransform.Get(), _rectTransform.Get(), _limits);
}

void UILeaderboardCurrentPlayerPanel::OnChangeMainCellItemRectTransform(engine::RectTransform* rect) {
    if (!_rectTransform) return;
    _mainTargetRectTransform = rect;
    if (rect) {
        SyncPositions(rect, _rectTransform.Get(), _limits);
        return;
    }
    const engine::Vector2 position = _rectTransform->AnchoredPosition();
    const float lower = _limits.x, upper = _limits.y;
    // With no row to follow, the panel snaps to the nearer limit: at 300 between -450 and 450 the
    // distances are 750 and 150, so it goes to 450. A tie goes to the lower limit.
    const float y = std::abs(position.y - lower) <= std::abs(position.y - upper) ? lower : upper;
    _rectTransform->SetAnchoredPosition({position.x, y});
}

void UILeaderboardCurrentPlayerPanel::SyncPositions(engine::RectTransform* from, engine::RectTransform* to,
                                                    engine::Vector2 limits) {
    if (!from || !to) return;
    const engine::Vector2 position = from->AnchoredPosition();
    // The row's anchored position is used unconverted, so both rectangles must measure from the
    // same origin.
    to->SetAnchoredPosition({position.x, std::clamp(position.y, limits.x, limits.y)});
}

void UILeaderboardCurrentPlayerPanel::UpdateContent(const PlayFab::LeaderboardItemData& item) {
    if (_cellItem) _cellItem->UpdateContent(item);
}

void UILeaderboardCurrentPlayerPanel::SetVisible(bool visible) {
    if (_cellItem) _cellItem->SetVisible(visible);
}

bool UILeaderboardCurrentPlayerPanel::IsVisible() const {
    return _cellItem && _cellItem->GetGameObject()->ActiveInHierarchy();
}

void UILeaderboardCurrentPlayerPanel::OnDestroy() {
    // Without this the view's events could still call into the destroyed panel.
    if (_scrollView) {
        _scrollView->onChangeMainCellItemRectTransform.Remove(this, &UILeaderboardCurrentPlayerPanel::OnChangeMainCellItemRectTransform);
        _scrollView->onPositionChanged.Remove(this, &UILeaderboardCurrentPlayerPanel::OnPositionChanged);
    }
}

}  // namespace Vantor::Screens::Leaderboard
