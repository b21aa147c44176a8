#pragma once
// One tab of the leaderboard popup's strip: its button (shown while not selected), its selected
// look, and the page it shows.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "services/leaderboard/UILeaderboardPage.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardTab : public engine::Behaviour {
public:
    engine::Ref<UILeaderboardPage> _page;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _buttonObject;
    engine::Ref<engine::GameObject> _selectedObject;
    engine::Ref<engine::GameObject> _pageObject;

    engine::Event<UILeaderboardTab*> onClick;

    // Drops the button's listeners and makes a click raise onClick.
    void Setup();
    void SetSelected(bool selected);
    bool IsSelected() const;

private:
    void OnButtonClick();
};

}  // namespace Vantor::Screens::Leaderboard
