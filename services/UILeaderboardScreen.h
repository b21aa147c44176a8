#pragma once
// The weekly leaderboard popup: a strip of two tabs (all players, friends) over two pages. Before
// the pages load, the word score still waiting is sent.
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/ui/PopupScreenSingleton.h"
#include "services/leaderboard/UILeaderboardPage.h"
#include "services/leaderboard/UILeaderboardTab.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardScreen : public UI::PopupScreenSingleton<UILeaderboardScreen> {
public:
    static constexpr const char* TitleKey = "Screen_Leaderboard";

    struct Parts {
        UILeaderboardPage* globalLeaderboard = nullptr;
        UILeaderboardPage* friendsLeaderboard = nullptr;
        std::vector<UILeaderboardTab*> pages;  // the tabs, in their order
    };
    void Setup(const Parts& parts);

    // The live popup, else a new one as its own canvas root.
    static UILeaderboardScreen* Instance();

    virtual void UpdateLeaderboard(bool canActive);
    virtual void InitLeaderboard();
    void SelectTab(int index);
    int SelectedTab() const { return _selectedTab; }
    UILeaderboardPage* GlobalLeaderboard() const { return _globalLeaderboard.Get(); }
    UILeaderboardPage* FriendsLeaderboard() const { return _friendsLeaderboard.Get(); }
    const std::vector<engine::Ref<UILeaderboardTab>>& Pages() const { return _pages; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

private:
    void OnTabClick(UILeaderboardTab* tab);

    engine::Ref<UILeaderboardPage> _globalLeaderboard;
    engine::Ref<UILeaderboardPage> _friendsLeaderboard;
    std::vector<engine::Ref<UILeaderboardTab>> _pages;
    int _selectedTab = -1;
};

}  // namespace Vantor::Screens::Leaderboard
