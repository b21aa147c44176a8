#pragma once
// The popup that closes last week's leaderboard: last week's board, and when the player's place
// and score earned a reward not claimed yet, a claim button that opens the chest popup. Closing
// without claiming grants the reward anyway, without the chest. Each week pays once.
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ui/PopupScreenSingleton.h"
#include "meta/RewardModel.h"
#include "services/leaderboard/UILeaderboardPage.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardRewardScreen : public UI::PopupScreenSingleton<UILeaderboardRewardScreen> {
public:
    static constexpr const char* TitleKey = "Leaderboard_RewardTitle";
    static constexpr float ButtonSeconds = 0.25f;

    // Scene data.
    engine::Ref<UILeaderboardPage> _leaderboardScrollView;
    engine::Ref<engine::Button> _claimRewardButton;
    engine::Ref<engine::Button> _okRewardButton;
    // The line that tells the player's place and score, or that no prize is due.
    engine::Ref<engine::Text> _resultText;

    // The live popup, else a new one as its own canvas root.
    static UILeaderboardRewardScreen* Instance();

    virtual void OnClaimRewardButtonClick();
    virtual void OpenChest(const RewardModelPtr& rewardItem, bool animated);
    virtual void CheckRewardItem(int position, int score, int version);
    void OnCloseClick() override;

    const RewardModelPtr& CurrentRewardItem() const { return _currentRewardItem; }
    bool RewardClaim() const { return _rewardClaim; }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnAfterHide() override;

private:
    void ShowResult();

    RewardModelPtr _currentRewardItem;
    bool _rewardClaim = false;
    engine::Sequence _buttonsSequence;
};

}  // namespace Vantor::Screens::Leaderboard
