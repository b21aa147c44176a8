/*
 * Deals rewards onto the wheel's sectors, draws one by weight and turns the wheel to it.
 * Initialize must come first: it settles the sector types and builds the sector and item pairs
 * that Draw reads. DoWheel picks the result before anything moves, then a coroutine turns the
 * wheel and hands the sector and its item to the finish callback. The pairs and the sector list
 * share one index, so the list must not change between Initialize and the end of a spin.
 */
#include "meta/luckywheel/UILuckyWheelContainer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Resources.h"
#include "foundation/CollectionExtensions.h"
#include "foundation/VibrationManager.h"
#include "meta/luckywheel/UILuckyWheelDynamicItem.h"
#include "meta/luckywheel/UILuckyWheelGoldItem.h"

namespace Vantor::Screens::LuckyWheel {

namespace {

// Shuffles seeded from the engine's generator, so each dealing differs and a seeded run repeats.
template <typename List>
void Shuffle(List& list) {
    Extensions::CollectionExtensions::Shuffle(list, static_cast<uint32_t>(engine::Random::Range(0, 0x7fffffff)));
}

int Weight(const UILuckyWheelContainer::Entry& entry) {
    // A missing item or a negative probability weighs 0, so it cannot upset the total in Draw.
    return entry.second ? std::max(0, entry.second->Probability()) : 0;
}

}  // namespace

void UILuckyWheelContainer::Initialize(const LuckyWheelItemsModel& rewards, const std::vector<ELuckyWheelItemType>&) {
    std::vector<LuckyWheelItemModelPtr> goldItems;
    _otherRewards.clear();
    for (const auto& item : rewards.items) {
        if (!item) continue;
        if (item->Type() == ELuckyWheelItemType::Gold) goldItems.push_back(item);
        else _otherRewards.push_back(item->Type());
    }
    Shuffle(_otherRewards);

    _otherItems.clear();
    for (const auto& sector : _items) {
        // Gold sectors keep their place; the others are cleared and dealt anew.
        if (!sector || sector->Type() == ELuckyWheelItemType::Gold) continue;
        sector->SetType(ELuckyWheelItemType::None);
        _otherItems.push_back(sector);
    }
    Shuffle(_otherItems);
    for (const auto& sector : _otherItems) {
        if (_otherRewards.empty()) {
            // More sectors than rewards: the rest become Respin. They get an item below only if
            // the list holds a Respin one, and otherwise weigh 0.
            sector->SetType(ELuckyWheelItemType::Respin);
            continue;
        }
        sector->SetType(_otherRewards.front());
        _otherRewards.erase(_otherRewards.begin());
    }

    // Pairing waits until the types are dealt, since items are looked up by sector type.
    _rewards.clear();
    size_t goldMet = 0;
    for (const auto& sector : _items) {
        LuckyWheelItemModelPtr item;
        if (sector && sector->Type() == ELuckyWheelItemType::Gold) {
            // Gold items repeat in turn: with two items and three gold sectors, the sectors get
            // items 0, 1 and 0.
            if (!goldItems.empty()) item = goldItems[goldMet % goldItems.size()];
            ++goldMet;
            if (auto* gold = dynamic_cast<UILuckyWheelGoldItem*>(sector.Get()); gold && item) gold->SetCoinsValue(item->Count());
        } else if (sector) {
            const auto same = std::find_if(rewards.items.begin(), rewards.items.end(), [&](const auto& candidate) {
                return candidate && candidate->Type() == sector->Type();
            });
            if (same != rewards.items.end()) item = *same;
            SetRuntimeItem(sector.Get());
        }
        // Null sectors and missing items are added too, which keeps the index equal to that in
        // _items.
        _rewards.emplace_back(sector, item);
    }
}

engine::GameObject* UILuckyWheelContainer::LoadTemplate(ELuckyWheelItemType type) {
    // The reference is tested as well as the key, so a template that no longer exists is loaded
    // again.
    if (const auto loaded = _templates.find(type); loaded != _templates.end() && loaded->second) return loaded->second.Get();
    const auto path = _templatePaths.find(type);
    if (path == _templatePaths.end()) return nullptr;
    engine::Transform* holder = _templatesRoot ? _templatesRoot.Get() : nullptr;
    engine::GameObject* loaded = holder ? engine::Resources::Instantiate(path->second, holder) : nullptr;
    if (loaded) _templates[type] = loaded;
    return loaded;
}

void UILuckyWheelContainer::SetRuntimeItem(DailyRewardItemUI* sector) {
    auto* dynamic = dynamic_cast<UILuckyWheelDynamicItem*>(sector);
    if (dynamic) dynamic->SetRuntimeItem(LoadTemplate(dynamic->Type()));
}

LuckyWheelItemModelPtr UILuckyWheelContainer::RewardOf(const DailyRewardItemUI* sector) const {
    for (const auto& [view, item] : _rewards)
        if (view.Get() == sector) return item;
    return nullptr;
}

bool UILuckyWheelContainer::CanDraw() const {
    return std::any_of(_rewards.begin(), _rewards.end(), [](const Entry& entry) { return Weight(entry) > 0; });
}

int UILuckyWheelContainer::Draw(const RewardCallback& rewardCallback) {
    const auto offer = [&](const Entry& entry) {
        return entry.first && entry.second && (!rewardCallback || rewardCallback(entry.first.Get(), entry.second));
    };
    int total = 0;
    for (const auto& entry : _rewards) total += Weight(entry);
    // With no weight at all there is nothing to draw, and the callback is not asked.
    if (total <= 0) return -1;
    const int count = static_cast<int>(_rewards.size());
    for (int attempt = 0; attempt < MaxDraws; ++attempt) {
        int r = engine::Random::Range(0, total);
        int i = 0;
        for (; i < count; ++i) {
            // Weights 10, 0 and 30 total 40; r = 25 becomes 15, stays 15, then falls to -15, so
            // sector 2 is hit. A weight of 0 never takes r below zero, so the walk cannot stop
            // there.
            r -= Weight(_rewards[static_cast<size_t>(i)]);
            if (r < 0) break;
        }
        // From the hit sector on, the first accepted one wins, even if its weight is 0. There is
        // no wrap to the start, and the callback may be asked about the same sector in several
        // attempts.
        for (; i < count; ++i)
            if (offer(_rewards[static_cast<size_t>(i)])) return i;
    }
    // Every draw walked past the accepted sectors (or none is accepted): offer them all in order.
    for (int i = 0; i < count; ++i)
        if (offer(_rewards[static_cast<size_t>(i)])) return i;
    return -1;
}

float UILuckyWheelContainer::TargetAngle(int index, float jitter, bool forward, int value) const {
    const float turns = 360.0f * static_cast<float>(value);
    // Whole turns do not change where the wheel rests: at 45 degrees a sector, index 3 with 4
    // turns and no jitter gives 135 + 1440 = 1575 forward, or 135 - 1440 = -1305 backward.
    return jitter + SectorAngle() * static_cast<float>(index) + (forward ? turns : -turns);
}

void UILuckyWheelContainer::SetAngle(float degrees) {
    _angle = degrees;
    if (_rectTransform) _rectTransform->SetLocalEulerAngles({0, 0, degrees});
}

bool UILuckyWheelContainer::DoWheel(Curve curve, bool forward, int value, RewardCallback rewardCallback,
                                    FinishCallback finishCallback) {
    // A spin still under way is dropped without its finish callback.
    if (_rotation) StopCoroutine(_rotation);
    _rotation = {};
    const int index = Draw(rewardCallback);
    if (index < 0) {
        engine::Debug::LogWarning("UILuckyWheelContainer -> DoWheel -> no sector can be drawn");
        return false;
    }
    const float c = SectorAngle();
    // A third of the sector angle to either side varies the resting place yet keeps it short of
    // the half where the next sector begins.
    const float jitter = engine::Random::Range(-c / 3, c / 3);
    const float target = TargetAngle(index, jitter, forward, value);
    // The wheel starts from its own angle, brought into one turn, so it never jumps.
    float start = std::fmod(_angle, 360.0f);
    // fmod keeps the sign, so -90 becomes 270; a resting angle of 1575 comes back as 135.
    if (start < 0) start += 360.0f;
    SetAngle(start);
    // _time is the length of one turn; a negative product becomes 0, and the wheel then goes to
    // its target after a single frame.
    const float duration = std::max(0.0f, _time * static_cast<float>(value));
    _rotation = StartCoroutine(Rotation(std::move(curve), start, target, duration, index, std::move(finishCallback)));
    return true;
}

engine::Routine UILuckyWheelContainer::Rotation(Curve curve, float start, float target, float duration, int index,
                                                FinishCallback finishCallback) {
    // The curve is a coroutine parameter, kept in its frame, so the reference holds across frames.
    // Without a curve the progress is linear.
    const auto shape = [&curve](float p) { return curve ? curve(p) : p; };
    float remaining = duration;
    bool first = true;
    float turned = 0;
    while (remaining >= 0) {
        // With a duration of 4 s and 3 s remaining, p is 0.25. The test for zero duration avoids a
        // division by zero.
        const float p = first || duration <= 0 ? 0.0f : 1.0f - remaining / duration;
        first = false;
        const float previous = _angle;
        SetAngle(start + (target - start) * shape(p));
        // The absolute change is summed, so a backward spin, or a curve that swings back, also
        // counts towards the next vibration.
        turned += std::fabs(_angle - previous);
        if (turned >= HapticStepDegrees) {
            VibrationManager::Play(EVibrationMode::Selection);
            turned = 0;
        }
        // Unscaled time keeps the wheel turning at its own pace whatever the game's time scale.
        remaining -= engine::Time::UnscaledDeltaTime();
        co_await engine::NextFrame();
    }
    // The last frame may stop short of the curve's end: rest exactly on the target.
    SetAngle(target);
    Finish(index, finishCallback);
}

void UILuckyWheelContainer::Finish(int index, const FinishCallback& finishCallback) {
    // Cleared before the callback, so a new spin started from there does not stop this coroutine,
    // and its own handle is not wiped afterwards.
    _rotation = {};
    DailyRewardItemUI* sector = _items[static_cast<size_t>(index)].Get();
    if (finishCallback) finishCallback(sector, RewardOf(sector));
}

}  // namespace Vantor::Screens::LuckyWheel
