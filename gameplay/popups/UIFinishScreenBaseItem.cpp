/*
 * Holds the one animation sequence of an item and kills it on reset, on replay and on destroy.
 */
#include "gameplay/popups/UIFinishScreenBaseItem.h"

#include "engine/core/GameObject.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

void UIFinishScreenBaseItem::Awake() {
    _gameObject = GetGameObject();
    _rectTransform = GetGameObject()->GetRectTransform();
    if (!_canvasGroup) _canvasGroup = GetGameObject()->GetComponent<engine::CanvasGroup>();
}

void UIFinishScreenBaseItem::OnDestroy() { KillSequence(); }

void UIFinishScreenBaseItem::KillSequence() { UI::SequenceExtensions::SafeKill(_sequence); }

bool UIFinishScreenBaseItem::IsPlaying() const { return UI::SequenceExtensions::IfSafeActive(_sequence); }

void UIFinishScreenBaseItem::ResetItem(const LevelItemPtr&, bool, bool) { KillSequence(); }

// The callback is not run here: an override calls this first, then starts its own sequence and
// calls back itself.
void UIFinishScreenBaseItem::SetItem(const LevelItemPtr&, bool, Callback) { KillSequence(); }

}  // namespace Vantor::Words
