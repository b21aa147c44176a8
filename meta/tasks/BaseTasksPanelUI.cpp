/*
 * Shows a list of tasks as pooled rows. Initialize creates the pool on first use, releases the
 * rows of the previous fill, orders the tasks and binds one row to each. The ordered list is kept,
 * so Tasks returns what is shown and not what was passed in.
 */
#include "meta/tasks/BaseTasksPanelUI.h"

#include <algorithm>

#include "engine/ui/LayoutRebuilder.h"

namespace Vantor {

void BaseTasksPanelUI::CreatePoolManagers() {
    // Later calls keep the first pool, so changing the template or root afterwards has no effect
    // on it.
    if (_pool) return;
    engine::Transform* root = _root ? _root.Get() : GetTransform();
    _pool = std::make_unique<PoolManager<BaseTaskItemUI>>(_taskTemplate.Get(), root);
    if (_taskTemplate) _taskTemplate->GetGameObject()->SetActive(false);
}

// Null tasks are dropped in both modes. With ordering on, a claimable task comes first, then
// unclaimed ones at 0.8 and 0.3, then claimed ones, whatever their progress.
std::vector<ITaskItemPtr> BaseTasksPanelUI::OrderTasks(const std::vector<ITaskItemPtr>& tasks, bool orderByProgress) {
    std::vector<ITaskItemPtr> shown;
    for (const auto& task : tasks)
        if (task) shown.push_back(task);
    if (!orderByProgress) return shown;
    // Done before sorting, since such a task would otherwise land in the claimed group.
    std::erase_if(shown, [](const ITaskItemPtr& task) { return task->IsCollect() && !task->IsComplete(); });
    const auto group = [](const ITaskItemPtr& task) {
        if (task->IsComplete() && !task->IsCollect()) return 0;
        return task->IsCollect() ? 2 : 1;
    };
    std::stable_sort(shown.begin(), shown.end(), [&group](const ITaskItemPtr& a, const ITaskItemPtr& b) {
        if (group(a) != group(b)) return group(a) < group(b);
        return a->CurrentProgress() > b->CurrentProgress();
    });
    return shown;
}

void BaseTasksPanelUI::Initialize(const std::vector<ITaskItemPtr>& tasks) {
    CreatePoolManagers();
    _pool->ClearUsedObjects(false);
    _tasks = OrderTasks(tasks, _orderByProgress);
    for (const auto& task : _tasks) {
        BaseTaskItemUI* row = _pool->GetObject();
        if (!row) continue;
        // A reused row keeps its old place among the siblings; moving each to the end makes the
        // layout follow the task order.
        row->GetTransform()->SetAsLastSibling();
        row->GetGameObject()->SetActive(true);
        row->SetAchievements(task);
    }
    _pool->DisableCreatedObjects();
    // Tests the ordered list, so the label also appears when every task passed in was filtered
    // out.
    if (_emptyLabel) _emptyLabel->SetActive(_tasks.empty());
    if (_root) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(_root.Get()))
            engine::LayoutRebuilder::MarkLayoutForRebuild(rect);
    }
    if (_scrollView) _scrollView->SetVerticalNormalizedPosition(1.0f);
}

void BaseTasksPanelUI::SetState(bool visible) {
    if (_panelCanvas) _panelCanvas->SetEnabled(visible);
}

// Empty before the first Initialize. Rows that have been switched off are skipped.
std::vector<BaseTaskItemUI*> BaseTasksPanelUI::Rows() const {
    std::vector<BaseTaskItemUI*> rows;
    if (!_pool) return rows;
    for (BaseTaskItemUI* row : _pool->UsedItems())
        if (row && row->GetGameObject()->ActiveSelf()) rows.push_back(row);
    return rows;
}

}  // namespace Vantor
