#pragma once
// One place badge of a leaderboard row: takes places up to `_maxPlace` (negative: any) and writes
// the 1-based place into its text.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Vantor::Screens::Leaderboard {

class UILeaderboardPositionItem : public engine::Behaviour {
public:
    static constexpr int MaxPosition = 10000;

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _text;
    int _maxPlace = -1;

    virtual bool CheckPosition(int position);
    virtual void SetPosition(int position);
    virtual std::string GetPositionText(int position) const;
    void SetStatus(bool state);
};

}  // namespace Vantor::Screens::Leaderboard
