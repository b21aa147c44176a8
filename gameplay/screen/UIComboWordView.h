#pragma once
#include <any>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/EGameAction.h"

namespace Vantor::Words {

// A view that follows the streak of new words from the game's events while it lives.
class UIComboWordView : public engine::Behaviour {
public:
    virtual void SetCombo(int value) = 0;

protected:
    void Start() override;
    void OnDestroy() override;
    // Hands each streak to SetCombo.
    virtual void OnGameEventHandler(EGameAction action, const std::any& data);
    void SetRoot(engine::GameObject* root, engine::CanvasGroup* canvasGroup);

    engine::Ref<engine::GameObject> _mainGameObject;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    engine::Sequence _sequence;
};

}  // namespace Vantor::Words
