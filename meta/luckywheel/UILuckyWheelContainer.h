#pragma once
// The turning wheel: deals the reward items onto its sectors, draws a sector by weight (asking the
// caller whether it is accepted), turns onto it with an eased curve and reports the result.
// Sector i of `_items` sits c·i degrees clockwise from the pointer (c = 360 / sectors), so a
// wheel angle of c·i (counter-clockwise) brings it under the pointer.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "meta/luckywheel/DailyRewardItemUI.h"
#include "meta/luckywheel/LuckyWheelItemsModel.h"

namespace Vantor::Screens::LuckyWheel {

class UILuckyWheelContainer : public engine::Behaviour {
public:
    using Curve = std::function<float(float)>;
    using RewardCallback = std::function<bool(DailyRewardItemUI*, const LuckyWheelItemModelPtr&)>;
    using FinishCallback = std::function<void(DailyRewardItemUI*, const LuckyWheelItemModelPtr&)>;
    using Entry = std::pair<engine::Ref<DailyRewardItemUI>, LuckyWheelItemModelPtr>;

    static constexpr float HapticStepDegrees = 30.0f;
    // Redraws before the draw falls back to offering every sector from the first.
    static constexpr int MaxDraws = 64;

    // Scene data.
    std::vector<engine::Ref<DailyRewardItemUI>> _items;
    std::map<ELuckyWheelItemType, std::string> _templatePaths;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Transform> _templatesRoot;  // an inactive holder of the loaded templates
    float _time = 1.0f;                              // seconds of turning per full turn

    // Deals the items onto the sectors; the gold sectors keep their places, the others get the
    // other types in random places (Respin for the sectors left over).
    void Initialize(const LuckyWheelItemsModel& rewards, const std::vector<ELuckyWheelItemType>& acceptedRewards);
    // Draws a sector and turns `value` full turns plus the way to it; `finishCallback` gets the
    // sector and its item at the end. False, with nothing turned or finished, when no sector can
    // be drawn.
    bool DoWheel(Curve curve, bool forward, int value, RewardCallback rewardCallback, FinishCallback finishCallback);

    // The index in `_items` of the drawn and accepted sector, or -1 when none is.
    int Draw(const RewardCallback& rewardCallback);
    // Some sector has a positive weight.
    bool CanDraw() const;
    // The resting angle (degrees) for sector `index` with jitter `jitter`.
    float TargetAngle(int index, float jitter, bool forward, int value) const;

    bool IsRotating() const { return static_cast<bool>(_rotation); }
    float Angle() const { return _angle; }
    void SetAngle(float degrees);
    float SectorAngle() const { return _items.empty() ? 360.0f : 360.0f / static_cast<float>(_items.size()); }

    const std::vector<Entry>& Rewards() const { return _rewards; }
    LuckyWheelItemModelPtr RewardOf(const DailyRewardItemUI* sector) const;

private:
    void SetRuntimeItem(DailyRewardItemUI* sector);
    engine::GameObject* LoadTemplate(ELuckyWheelItemType type);
    engine::Routine Rotation(Curve curve, float start, float target, float duration, int index,
                             FinishCallback finishCallback);
    void Finish(int index, const FinishCallback& finishCallback);

    std::vector<Entry> _rewards;  // in `_items` order
    std::vector<engine::Ref<DailyRewardItemUI>> _otherItems;
    std::vector<ELuckyWheelItemType> _otherRewards;
    std::map<ELuckyWheelItemType, engine::Ref<engine::GameObject>> _templates;
    engine::Coroutine _rotation;
    float _angle = 0;
};

}  // namespace Vantor::Screens::LuckyWheel
