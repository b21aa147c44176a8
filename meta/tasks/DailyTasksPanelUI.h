#pragma once
// The daily tasks list with the countdown to the set's expiry; the countdown hides once the
// expiry has passed (the new set comes at the next level start).
#include "engine/core/DateTime.h"
#include "engine/core/RectTransform.h"
#include "foundation/ui/BaseUITimerText.h"
#include "meta/tasks/BaseTasksPanelUI.h"

namespace Vantor {

class DailyTasksPanelUI : public BaseTasksPanelUI {
public:
    // Scene data.
    engine::Ref<UI::BaseUITimerText> _timerText;
    engine::Ref<engine::RectTransform> _timerRect;

    using BaseTasksPanelUI::Initialize;
    void Initialize(const std::vector<ITaskItemPtr>& tasks) override;

    virtual void CheckTimer();
    virtual void StartTimer(engine::DateTime alarm);
    virtual void StopTimer();

protected:
    void OnDisable() override;
};

}  // namespace Vantor
