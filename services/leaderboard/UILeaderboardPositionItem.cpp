/*
 * Fills one place badge from a zero-based row index and shows or hides it by alpha, or by the
 * object's active state when there is no canvas group.
 */
#include "services/leaderboard/UILeaderboardPositionItem.h"

namespace Vantor::Screens::Leaderboard {

void UILeaderboardPositionItem::Setup(const Parts& parts) {
    _gameObject = parts.gameObject;
    _canvasGroup = parts.canvasGroup;
    _text = parts.text;
    _maxPlace = parts.maxPlace;
}

bool UILeaderboardPositionItem::CheckPosition(int position) {
    // The limit is zero-based like the position, so a limit of 0 takes just the first row, and a
    // refused position leaves the text untouched.
    if (_maxPlace >= 0 && _maxPlace < position) return false;
    if (_text) _text->SetText(GetPositionText(position));
    return true;
}

void UILeaderboardPositionItem::SetPosition(int position) {
    if (_text) _text->SetText(GetPositionText(position));
}

std::string UILeaderboardPositionItem::GetPositionText(int position) const {
    const int place = position + 1;
    // Position 9998 still reads "9999"; position 9999 is place 10000 and reads "10k+".
    return place > MaxPosition - 1 ? "10k+" : std::to_string(place);
}

void UILeaderboardPositionItem::SetStatus(bool state) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(state ? 1.0f : 0.0f);
        return;
    }
    if (_gameObject) _gameObject->SetActive(state);
}

}  // namespace Vantor::Screens::Leaderboard
