/*
 * Extends the leaderboard page with two anchored positions for its timer panel and one tween that
 * moves between them. The page's visibility, reset time and hide calls are overridden to drive the
 * panel, while ShowTimer and HideTimer are virtual, so a subclass can change how it moves.
 */
#pragma once
// A leaderboard page whose timer panel slides in while a reset time is known and the page shows.
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "services/leaderboard/UILeaderboardPage.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardAchievementPage : public UILeaderboardPage {
public:
    static constexpr float TimerSlideSeconds = 0.5f;

    struct Parts : UILeaderboardPage::Parts {
        engine::RectTransform* timerRectTransform = nullptr;
        engine::Vector2 timerHidePosition;
        engine::Vector2 timerShowPosition;
    };
    // Hides the base Setup instead of overriding it, so call it on this type; the base one leaves
    // the timer fields unset.
    void Setup(const Parts& parts);

    void SetVisible(bool value) override;
    void SetResetTime(std::optional<engine::DateTime> resetTime) override;
    void Hide() override;
    virtual void ShowTimer(bool animated);
    virtual void HideTimer(bool animated);

protected:
    void OnDestroy() override;

private:
    void MoveTimer(engine::Vector2 position, bool animated);

    engine::Ref<engine::RectTransform> _timerRectTransform;
    engine::Vector2 _timerHidePosition;
    engine::Vector2 _timerShowPosition;

    engine::Tween _timerTween;
};

}  // namespace Vantor::Screens::Leaderboard
