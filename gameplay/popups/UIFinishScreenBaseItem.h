#pragma once
// One result item of the finish screen: reset to its start look, then played with a callback.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "puzzle/LevelItem.h"

namespace Vantor::Words {

class UIFinishScreenBaseItem : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    // Both first stop the item's running animation without completing it.
    virtual void ResetItem(const LevelItemPtr& levelItem, bool isComplete, bool isActive);
    virtual void SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback);

    engine::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    bool IsPlaying() const;

protected:
    void Awake() override;
    void OnDestroy() override;

    void KillSequence();
    static void Call(const Callback& callback) {
        if (callback) callback();
    }

    engine::Ref<engine::GameObject> _gameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Sequence _sequence;
};

}  // namespace Vantor::Words
