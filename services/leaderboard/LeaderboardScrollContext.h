#pragma once
// What a leaderboard list shares with its cells: the player whose row is marked and the cell
// that shows it right now.
#include <functional>
#include <string>

#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"

namespace Vantor::Screens::Leaderboard {

class LeaderboardScrollContext {
public:
    using Callback = std::function<void(engine::RectTransform*)>;

    std::string MainPlayFabId;

    engine::RectTransform* MainCellItemRectTransform() const { return _mainCell.Get(); }
    // Setting it tells the listener (the list) the new rectangle, or none.
    void SetMainCellItemRectTransform(engine::RectTransform* rect);
    void OnChangeMainCellItemRectTransform(Callback callback) { _onChange = std::move(callback); }

private:
    engine::Ref<engine::RectTransform> _mainCell;
    Callback _onChange;
};

}  // namespace Vantor::Screens::Leaderboard
