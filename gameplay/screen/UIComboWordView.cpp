/*
 * Listens to the game's events from Start to OnDestroy and passes each Word_Combo number to
 * SetCombo.
 */
#include "gameplay/screen/UIComboWordView.h"

#include "engine/core/GameObject.h"
#include "foundation/GameEventsManager.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

void UIComboWordView::SetRoot(engine::GameObject* root, engine::CanvasGroup* canvasGroup) {
    _mainGameObject = root;
    _rectTransform = root ? root->GetRectTransform() : nullptr;
    _canvasGroup = canvasGroup;
}

void UIComboWordView::Start() { GameEventsManager::onHappenedAction.Add(this, &UIComboWordView::OnGameEventHandler); }

void UIComboWordView::OnDestroy() {
    // Derived views put callbacks that use this into the sequence, so it must end with the view.
    UI::SequenceExtensions::SafeKill(_sequence);
    GameEventsManager::onHappenedAction.Remove(this, &UIComboWordView::OnGameEventHandler);
}

void UIComboWordView::OnGameEventHandler(EGameAction action, const std::any& data) {
    if (action != EGameAction::Word_Combo) return;
    // The event must carry exactly an int; any other type is ignored.
    if (const int* value = std::any_cast<int>(&data)) SetCombo(*value);
}

}  // namespace Vantor::Words
