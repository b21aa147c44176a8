/*
 * Passes a tab's button click on as onClick with the tab itself as argument, and shows selection
 * by switching two objects and the page together. Setup(parts) comes before Setup(), which returns
 * without attaching a listener while there is no button.
 */
#include "services/leaderboard/UILeaderboardTab.h"

namespace Vantor::Screens::Leaderboard {

void UILeaderboardTab::Setup(const Parts& parts) {
    _page = parts.page;
    _button = parts.button;
    _buttonObject = parts.buttonObject;
    _selectedObject = parts.selectedObject;
    _pageObject = parts.pageObject;
}

void UILeaderboardTab::Setup() {
    if (!_button) return;
    _button->onClick.Clear();
    _button->onClick.Add(this, &UILeaderboardTab::OnButtonClick);
}

void UILeaderboardTab::OnButtonClick() { onClick.Invoke(this); }

void UILeaderboardTab::SetSelected(bool selected) {
    if (_selectedObject) _selectedObject->SetActive(selected);
    if (_buttonObject) _buttonObject->SetActive(!selected);
    if (_page) _page->SetVisible(selected);
}

// Selection is read back from the object's active state, so a tab without a selected object
// reports false even after SetSelected(true).
bool UILeaderboardTab::IsSelected() const { return _selectedObject && _selectedObject->ActiveSelf(); }

}  // namespace Vantor::Screens::Leaderboard
