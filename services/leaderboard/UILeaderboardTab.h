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
    struct Parts {
        UILeaderboardPage* page = nullptr;
        engine::Button* button = nullptr;
        engine::GameObject* buttonObject = nullptr;    // shown while another tab is selected
        engine::GameObject* selectedObject = nullptr;  // shown while this one is
        engine::GameObject* pageObject = nullptr;
    };
    void Setup(const Parts& parts);

    engine::Event<UILeaderboardTab*> onClick;

    // Drops the button's listeners and makes a click raise onClick.
    void Setup();
    void SetSelected(bool selected);
    bool IsSelected() const;
    engine::Button* Button() const { return _button.Get(); }

private:
    engine::Ref<UILeaderboardPage> _page;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::GameObject> _buttonObject;
    engine::Ref<engine::GameObject> _selectedObject;
    engine::Ref<engine::GameObject> _pageObject;

    void OnButtonClick();
};

}  // namespace Vantor::Screens::Leaderboard
