#pragma once
// The floating copy of the player's row: it sits on the player's cell while that cell is in view
// and sticks to the nearer edge of the list when the cell scrolls out.
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "services/leaderboard/UILeaderboardCellItem.h"
#include "services/leaderboard/UILeaderboardScrollView.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardCurrentPlayerPanel : public engine::Behaviour {
public:
    struct Parts {
        engine::RectTransform* rectTransform = nullptr;
        UILeaderboardCellItem* cellItem = nullptr;
        // The panel's limits stand this many of its heights inside the viewport's half-height.
        float limitFactor = 0.25f;
    };
    void Setup(const Parts& parts);

    virtual void Initialize(UILeaderboardScrollView* scrollView);
    virtual void OnPositionChanged(float position);
    virtual void OnChangeMainCellItemRectTransform(engine::RectTransform* rect);
    virtual void SyncPositions(engine::RectTransform* from, engine::RectTransform* to, engine::Vector2 limits);
    virtual void UpdateContent(const PlayFab::LeaderboardItemData& item);
    virtual void SetVisible(bool visible);

    engine::Vector2 Limits() const { return _limits; }
    bool IsVisible() const;
    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    UILeaderboardCellItem* CellItem() const { return _cellItem.Get(); }

protected:
    void OnDestroy() override;

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<UILeaderboardCellItem> _cellItem;
    float _limitFactor = 0.25f;
    engine::Ref<engine::RectTransform> _mainTargetRectTransform;
    engine::Vector2 _limits;
    engine::Ref<UILeaderboardScrollView> _scrollView;
};

}  // namespace Vantor::Screens::Leaderboard
