#pragma once

#include "engine/ui/Text.h"
#include "gameplay/popups/UIFinishScreenBaseItem.h"

namespace Vantor::Words {

// The coin balance; on a first completion the level's coins fly up from below and count in.
class UIFinishScreenCoinsItem : public UIFinishScreenBaseItem {
public:
    static constexpr float PopTime = 0.2f;
    static constexpr float HoldTime = 1.0f;
    static constexpr float CountTime = 0.8f;
    static constexpr float StartY = -180.0f;

    void ResetItem(const LevelItemPtr& levelItem, bool isComplete, bool isActive) override;
    // Calls back only when it counted coins in.
    void SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) override;

    void Setup(engine::Text* valueText, engine::GameObject* addValueGameObject, engine::RectTransform* addValuePanel,
               engine::Text* addValueText);

private:
    engine::Ref<engine::Text> _valueText;
    engine::Ref<engine::GameObject> _addValueGameObject;
    engine::Ref<engine::RectTransform> _addValuePanel;
    engine::Ref<engine::Text> _addValueText;
};

}  // namespace Vantor::Words
