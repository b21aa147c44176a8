#pragma once
// The daily tasks page of the tasks window: a page of the paginator whose countdown ribbon slides
// in while the page is open and the daily set has time left, and slides out when it closes.
#include "engine/core/DateTime.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/BaseUITimerText.h"
#include "foundation/ui/ScrollPaginatorPage.h"

namespace Vantor {

class DailyTasksPageUI : public UI::ScrollPaginatorPage {
public:
    static constexpr float TimerMoveSeconds = 0.5f;

    // Scene data.
    engine::Ref<UI::BaseUITimerText> _timerText;
    engine::Ref<engine::RectTransform> _timerRect;
    engine::Vector2 _hidePosition;
    engine::Vector2 _showPosition;

    void Initialize() override;
    void SetActive(bool active) override;
    void SetVisible(bool visible) override;
    void OnOpen() override;
    void OnClose() override;

    virtual void CheckTimer();
    virtual void StartTimer(engine::DateTime alarm);
    virtual void StopTimer();
    virtual void ShowTimer(bool animated);
    virtual void HideTimer(bool animated);

    bool IsTimerRunning() const { return _timerText && _timerText->IsActive(); }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void MoveTimer(engine::Vector2 position, bool animated);

    engine::Tween _timerTween;
};

}  // namespace Vantor
