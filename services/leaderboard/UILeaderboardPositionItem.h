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

    struct Parts {
        engine::GameObject* gameObject = nullptr;
        engine::CanvasGroup* canvasGroup = nullptr;  // shown and hidden by alpha when set
        engine::Text* text = nullptr;
        int maxPlace = -1;
    };
    void Setup(const Parts& parts);

    virtual bool CheckPosition(int position);
    virtual void SetPosition(int position);
    virtual std::string GetPositionText(int position) const;
    void SetStatus(bool state);

    engine::Text* Text() const { return _text.Get(); }
    int MaxPlace() const { return _maxPlace; }

private:
    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _text;
    int _maxPlace = -1;
};

}  // namespace Vantor::Screens::Leaderboard
