#pragma once
// One day of the daily rewards row: its number, a chest, the tick of a day already opened, the
// "tomorrow" marker of the next day that has not come yet, and colours by state.
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "meta/RewardModel.h"

namespace Vantor::Screens::DailyRewards {

class UIDaily7Item : public engine::Behaviour {
public:
    struct StateColors {
        engine::Color CompletedColor;
        engine::Color ActiveColor;
        engine::Color TomorrowColor;
        engine::Color InactiveColor;
    };

    enum class EState { Completed, Active, Tomorrow, Inactive };

    struct Parts {
        engine::Text* dayText = nullptr;
        std::vector<engine::Text*> dayTexts;  // coloured by the state
        engine::GameObject* completedPanel = nullptr;
        engine::Graphic* dayGradientTop = nullptr;
        engine::Graphic* dayGradientBottom = nullptr;
        engine::RectTransform* tomorrowRectTransform = nullptr;  // the "tomorrow" ribbon
        StateColors textColors;
        StateColors gradientTopColors;
        StateColors gradientBottomColors;
    };
    void Setup(const Parts& parts);

    void SetDayInfo(int id, bool active, bool completed, bool canOpen);
    void SetState(bool active, bool completed, bool canOpen);
    // Shows the chest popup of the row (doubling offered); `callback` runs when it has closed.
    // The chest popup on the day's row: `onTaken` runs once the row is granted, `callback` when the
    // chest is done.
    void OpenChest(const RewardModelPtr& rewardItem, std::function<void()> onTaken, std::function<void()> callback);

    EState State() const { return _state; }

private:
    engine::Ref<engine::Text> _dayText;
    std::vector<engine::Ref<engine::Text>> _dayTexts;
    engine::Ref<engine::GameObject> _completedPanel;
    engine::Ref<engine::Graphic> _dayGradientTop;
    engine::Ref<engine::Graphic> _dayGradientBottom;
    engine::Ref<engine::RectTransform> _tomorrowRectTransform;
    StateColors _textColors;
    StateColors _gradientTopColors;
    StateColors _gradientBottomColors;
    EState _state = EState::Inactive;
};

}  // namespace Vantor::Screens::DailyRewards
