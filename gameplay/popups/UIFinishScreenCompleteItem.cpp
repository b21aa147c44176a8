/*
 * Scales and fades the banner in together over 0.5 s, then calls back.
 */
#include "gameplay/popups/UIFinishScreenCompleteItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"

namespace Vantor::Words {

void UIFinishScreenCompleteItem::ResetItem(const LevelItemPtr& levelItem, bool isComplete, bool isActive) {
    UIFinishScreenBaseItem::ResetItem(levelItem, isComplete, isActive);
    // One number serves as both scale and alpha: 1 when active, 0 when hidden.
    const float scale = isActive ? 1.0f : 0.0f;
    GetTransform()->SetLocalScale({scale, scale, 1});
    GetGameObject()->SetActive(isActive);
    if (_canvasGroup) _canvasGroup->SetAlpha(scale);
}

void UIFinishScreenCompleteItem::SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) {
    UIFinishScreenBaseItem::SetItem(levelItem, isComplete, callback);
    GetTransform()->SetLocalScale({0, 0, 1});
    GetGameObject()->SetActive(true);
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::Tweens::Scale(GetTransform(), {1, 1, 1}, Duration));
    // Joined, so it runs alongside the scale. Only the scale is set to 0 above; the fade starts
    // from the alpha ResetItem left, which is 0 after a reset with isActive false.
    if (_canvasGroup) _sequence.Join(UI::CanvasGroupAdvancedMethods::Fade(_canvasGroup.Get(), 1, Duration));
    _sequence.AppendCallback([callback] { Call(callback); }).SetTarget(this);
}

}  // namespace Vantor::Words
