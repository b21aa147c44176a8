#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/FlyingParticlesController.h"
#include "gameplay/popups/UIFinishScreenBaseItem.h"

namespace Vantor::Words {

// The word score: the level's score slides in, flies into the total and counts down while the
// total counts up; the fill shows the progress through the location.
class UIFinishScreenCognitionItem : public UIFinishScreenBaseItem {
public:
    static constexpr float PanelTime = 0.5f;
    static constexpr float HideAt = 3.0f;
    static constexpr float CountTime = 1.5f;

    void ResetItem(const LevelItemPtr& levelItem, bool isComplete, bool isActive) override;
    // Commits the level's word score into the total.
    void SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) override;

    struct Parts {
        engine::Text* valueText = nullptr;
        engine::Image* progressImage = nullptr;
        engine::RectTransform* targetFlyPoint = nullptr;
        engine::GameObject* currentGameObject = nullptr;
        engine::RectTransform* currentPanel = nullptr;
        engine::Text* currentValueText = nullptr;
        UI::FlyingParticlesController* flyingParticles = nullptr;
        engine::Transform* startFlyPoint = nullptr;
    };
    void Setup(const Parts& parts);

private:
    // The fill for the level's position in its location.
    static float LocationProgress(const LevelItemPtr& levelItem, int levelOffset);
    engine::Tween FillTween(const LevelItemPtr& levelItem, float duration);

    engine::Ref<engine::Text> _valueText;
    engine::Ref<engine::Image> _progressImage;
    engine::Ref<engine::RectTransform> _targetFlyPoint;
    engine::Ref<engine::GameObject> _currentGameObject;
    engine::Ref<engine::RectTransform> _currentPanel;
    engine::Ref<engine::Text> _currentValueText;
    engine::Ref<UI::FlyingParticlesController> _flyingParticles;
    engine::Ref<engine::Transform> _startFlyPoint;
};

}  // namespace Vantor::Words
