#pragma once
// A list of task rows, pooled from a row template under a root.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/PoolManager.h"
#include "meta/tasks/BaseTaskItemUI.h"

namespace Vantor {

class BaseTasksPanelUI : public engine::Behaviour {
public:
    // Scene data.
    engine::Ref<engine::Canvas> _panelCanvas;
    engine::Ref<BaseTaskItemUI> _taskTemplate;
    engine::Ref<engine::ScrollRect> _scrollView;
    engine::Ref<engine::Transform> _root;
    bool _orderByProgress = false;
    engine::Ref<engine::GameObject> _emptyLabel;  // shown while the list is empty

    virtual void CreatePoolManagers();
    // Fills the panel with one row per task.
    virtual void Initialize(const std::vector<ITaskItemPtr>& tasks);
    void SetState(bool visible);

    template <typename List>
    void Initialize(const List& tasks) {
        Initialize(std::vector<ITaskItemPtr>(tasks.begin(), tasks.end()));
    }

    const std::vector<ITaskItemPtr>& Tasks() const { return _tasks; }
    std::vector<BaseTaskItemUI*> Rows() const;

    // The shown order: without orderByProgress the list order; with it claimable tasks, then
    // tasks in progress, then claimed ones, each group by progress descending (stable); a claimed
    // task that is not complete is left out.
    static std::vector<ITaskItemPtr> OrderTasks(const std::vector<ITaskItemPtr>& tasks, bool orderByProgress);

private:
    std::unique_ptr<PoolManager<BaseTaskItemUI>> _pool;
    std::vector<ITaskItemPtr> _tasks;
};

}  // namespace Vantor
