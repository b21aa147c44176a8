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

    struct Parts {
        UILeaderboardPage* leaderboardScrollView = nullptr;
        engine::Button* claimRewardButton = nullptr;
        engine::Button* okRewardButton = nullptr;
        // The line that tells the player's place and score, or that no prize is due.
        engine::Text* resultText = nullptr;
    };
    void Setup(const Parts& parts);

    // The live popup, else a new one as its own canvas root.
    static UILeaderboardRewardScreen* Instance();

    virtual void OnClaimRewardButtonClick();
    virtual void OpenChest(const RewardModelPtr& rewardItem, bool animated);
    virtual void CheckRewardItem(int position, int score, int version);
    void OnCloseClick() override;

    const RewardModelPtr& CurrentRewardItem() const { return _currentRewardItem; }
    bool RewardClaim() const { return _rewardClaim; }
    UILeaderboardPage* LeaderboardScrollView() const { return _leaderboardScrollView.Get(); }
    engine::Button* ClaimRewardButton() const { return _claimRewardButton.Get(); }
    engine::Button* OkRewardButton() const { return _okRewardButton.Get(); }
    engine::Text* ResultText() const { return _resultText.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnAfterHide() override;

private:
    void ShowResult();

    engine::Ref<UILeaderboardPage> _leaderboardScrollView;
    engine::Ref<engine::Button> _claimRewardButton;
    engine::Ref<engine::Button> _okRewardButton;
    engine::Ref<engine::Text> _resultText;
    RewardModelPtr _currentRewardItem;
    bool _rewardClaim = false;
    engine::Sequence _buttonsSequence;
};

}  // namespace Vantor::Screens::Leaderboard
