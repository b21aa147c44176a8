#pragma once
// One reward line of the chest popup: "+N" of one item, shown or hidden.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Vantor {

class UIBaseRewardItem : public engine::Behaviour {
public:
    static constexpr float FadeSeconds = 0.5f;

    engine::Ref<engine::GameObject> _object;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Ref<engine::Text> _valueText;

    // "+{0}" at once, or faded out, changed and faded in again (0.5 s each way).
    virtual void SetReward(int count, bool animated);
    virtual void SetState(bool visible);

protected:
    void OnDestroy() override;

private:
    void WriteValue(int count);
    engine::Sequence _sequence;
};

}  // namespace Vantor
