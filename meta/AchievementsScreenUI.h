#pragma once
// The daily tasks and achievements popup: two swipeable pages (the day's tasks with the time left
// until they renew, and the achievements), each task a card with its progress and a claim button
// that opens the chest popup on the task's reward.
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "foundation/ui/IResourcesPopupScreen.h"
#include "foundation/ui/ScrollPaginator.h"
#include "meta/tasks/BaseTasksPanelUI.h"

namespace Vantor {

class AchievementsScreenUI : public UI::IResourcesPopupScreen<AchievementsScreenUI> {
public:
    static constexpr const char* TitleKey = "AchievementsTitle";
    static constexpr const char* DailyTitleKey = "DailyTasksTitle";

    // Scene data.
    engine::Ref<BaseTasksPanelUI> _dailyTasksPanel;
    engine::Ref<BaseTasksPanelUI> _achievementsPanel;
    engine::Ref<UI::ScrollPaginator> _paginator;  // optional: the pages of the two panels
    engine::Ref<engine::Text> _titleText;         // optional: follows the current page

    // The live popup, else the real one built as its own canvas root.
    static AchievementsScreenUI* Instance();

    void OnCloseClick() override;
    virtual void InitTasks();

protected:
    void Start() override;
    void OnDestroy() override;
    void OnBeforeShow() override;
    void OnBeforeHide() override;

private:
    void OnPageChanged(int pageId, int oldPageId);
};

}  // namespace Vantor
