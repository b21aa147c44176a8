#pragma once
// The recycled list of a leaderboard page: a vertical list of rows drawn by a few cells. Cells are
// children of the viewport and laid out from its centre, so the player panel (in the same frame)
// can sit on the player's cell; an invisible content under a ScrollRect gives drag and inertia.
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "foundation/EnumNames.h"
#include "services/backend/LeaderboardItemData.h"
#include "services/leaderboard/LeaderboardScrollContext.h"
#include "services/leaderboard/UILeaderboardCellItem.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardScrollView : public engine::Behaviour {
public:
    enum class Alignment : int { Upper = 0, Middle = 1, Lower = 2 };
    using CellFactory = std::function<UILeaderboardCellItem*(engine::Transform* parent)>;

    struct Parts {
        float cellSize = 100;
        engine::ScrollRect* scrollRect = nullptr;
        engine::RectTransform* viewport = nullptr;
        engine::RectTransform* content = nullptr;  // the rows' parent, anchored at the viewport's top
    };
    void Setup(const Parts& parts);

    engine::Event<engine::RectTransform*> onChangeMainCellItemRectTransform;
    engine::Event<float> onPositionChanged;

    const CellFactory& CellTemplate() const { return _cellTemplate; }
    void SetCellTemplate(CellFactory factory) { _cellTemplate = std::move(factory); }
    float CellSize() const { return _cellSize; }
    float PaddingTop() const { return _paddingTop; }
    void SetPaddingTop(float value);
    float PaddingBottom() const { return _paddingBottom; }
    void SetPaddingBottom(float value);
    float Spacing() const { return _spacing; }
    void SetSpacing(float value);
    float ViewportSize() const;

    virtual void Initialize();
    virtual void OnScrollerValueChanged(float position);
    virtual void OnChangeMainCellItemRectTransform(engine::RectTransform* rect);
    virtual void UpdateData(const std::vector<PlayFab::LeaderboardItemData>& items);
    virtual void SetMainItemId(const std::string& id);
    virtual void ScrollTo(int index, float duration, engine::Ease easing, Alignment alignment);
    virtual void JumpTo(int index, Alignment alignment);
    static float GetAlignment(Alignment alignment);
    virtual void UpdateSelection(int index);

    const std::vector<PlayFab::LeaderboardItemData>& Items() const { return _items; }
    const std::shared_ptr<LeaderboardScrollContext>& Context() const { return _context; }
    // The cells now showing rows, by row index.
    std::vector<UILeaderboardCellItem*> VisibleCells() const;
    // The scroll position in rows from the top.
    float ScrollPosition() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Places and fills the cells of the rows in view; `reapply` fills every shown cell again.
    void Refresh(bool reapply);
    void Relayout();
    float Offset() const;
    float MaxOffset() const;
    float RowY(int index, float offset) const;
    float OffsetFor(int index, Alignment alignment) const;
    void OnScrollRectChanged(engine::Vector2 value);

    float _cellSize = 100;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _viewport;
    engine::Ref<engine::RectTransform> _content;
    CellFactory _cellTemplate;
    float _paddingTop = 0;
    float _paddingBottom = 0;
    float _spacing = 0;
    bool _initialized = false;
    float _lastViewport = -1;
    std::shared_ptr<LeaderboardScrollContext> _context = std::make_shared<LeaderboardScrollContext>();
    std::vector<PlayFab::LeaderboardItemData> _items;
    std::vector<engine::Ref<UILeaderboardCellItem>> _pool;
    std::map<int, engine::Ref<UILeaderboardCellItem>> _shown;
    engine::Tween _scrollTween;
};

VANTOR_ENUM_NAMES(UILeaderboardScrollView::Alignment)

}  // namespace Vantor::Screens::Leaderboard
