/*
 * Runs the letter-select mode from game events: LetterSelectEnable carrying an inventory item
 * switches it on, while events such as a level end, a popup or a chosen letter, or a back button,
 * switch it off. Both directions pass through one _isActive flag, then drive the veil, the
 * GameplayLinks callbacks and the back buttons together. Setup has to come before Start, which
 * hooks the buttons it was given, and OnDestroy undoes the event subscription.
 */
#include "gameplay/screen/HintLetterSelectController.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UITweens.h"
#include "foundation/GameEventsManager.h"
#include "foundation/GameStateController.h"
#include "foundation/ui/SequenceExtensions.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/screen/GameplayLinks.h"

namespace Vantor::Words {

void HintLetterSelectController::Setup(const Parts& parts) {
    _backButtons.assign(parts.backButtons.begin(), parts.backButtons.end());
    _sortingOrder = parts.sortingOrder;
    _fadeGameObjects = parts.fadeLayer;
    _fadeCanvas = parts.fadeCanvas;
    _fadeImage = parts.fadeImage;
    _gridCanvas = parts.gridCanvas;
}

void HintLetterSelectController::Start() {
    for (auto& button : _backButtons)
        if (button) button->onClick.Add(this, &HintLetterSelectController::OnBackButtonClick);
    SetBackButtons(false);
    GameEventsManager::onHappenedAction.Add(this, &HintLetterSelectController::OnGameEventHandler);
}

void HintLetterSelectController::OnDestroy() {
    // The fade's end callback holds a raw this, so the sequence must end before the object does.
    UI::SequenceExtensions::SafeKill(_fadeSequence);
    GameEventsManager::onHappenedAction.Remove(this, &HintLetterSelectController::OnGameEventHandler);
    MonoBehaviourSingleton<HintLetterSelectController>::OnDestroy();
}

void HintLetterSelectController::OnGameEventHandler(EGameAction action, const std::any& data) {
    switch (action) {
        case EGameAction::Level_End:
        case EGameAction::Popup_Enable:
        case EGameAction::Popup_Disable:
        case EGameAction::GameDisable:
        case EGameAction::LetterSelected:
        case EGameAction::LetterSelectDisable:
            if (IsAlive()) DeactivateLetterSelect();
            break;
        case EGameAction::LetterSelectEnable:
            // The pointer form of any_cast yields null for a payload of another type, so such an
            // event is ignored instead of throwing.
            if (const EInventoryItem* item = std::any_cast<EInventoryItem>(&data)) ActivateLetterSelect(*item);
            break;
        default:
            break;
    }
}

bool HintLetterSelectController::HubPaused() {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    // With no hub present the answer is false, so the mode can still be switched.
    return hub && hub->IsPaused();
}

void HintLetterSelectController::ActivateLetterSelect(EInventoryItem item) {
    if (_isActive || HubPaused()) return;
    _isActive = true;
    FadeIn(true);
    GameplayLinks::activateLetterSelect(item);
    SetBackButtons(true);
}

void HintLetterSelectController::DeactivateLetterSelect() {
    if (!_isActive || HubPaused()) return;
    // Cleared before the action is raised below: if LetterSelectDisable comes back to
    // OnGameEventHandler, the nested call finds the mode off and returns.
    _isActive = false;
    FadeOut(true);
    if (GameStateController::Instance().IsLetterSelect.Value())
        GameEventsManager::LogActionHandler(EGameAction::LetterSelectDisable);
    GameplayLinks::deactivateLetterSelect();
    SetBackButtons(false);
}

void HintLetterSelectController::SetBackButtons(bool visible) {
    for (auto& button : _backButtons)
        if (button) button->GetGameObject()->SetActive(visible);
}

void HintLetterSelectController::FadeIn(bool animated) {
    UI::SequenceExtensions::SafeKill(_fadeSequence);
    if (_gridCanvas) {
        _gridCanvas->SetOverrideSorting(true);
        // One above the veil keeps the grid bright: with an order of 50 the veil draws at 50 and
        // the grid at 51.
        _gridCanvas->SetSortingOrder(_sortingOrder + 1);
    }
    if (_fadeCanvas) {
        _fadeCanvas->SetOverrideSorting(true);
        _fadeCanvas->SetSortingOrder(_sortingOrder);
    }
    if (_fadeImage) {
        if (animated) {
            _fadeImage->SetAlpha(0);
            _fadeSequence = engine::Sequence::Create();
            _fadeSequence.Append(engine::UITweens::Fade(_fadeImage.Get(), _fadeValue, FadeTime)).SetTarget(this);
        } else {
            _fadeImage->SetAlpha(_fadeValue);
        }
    }
    if (_fadeGameObjects) _fadeGameObjects->SetActive(true);
}

void HintLetterSelectController::FadeOut(bool animated) {
    UI::SequenceExtensions::SafeKill(_fadeSequence);
    // In the animated case this runs last, so the grid keeps its raised order until the veil has
    // gone; dropping it earlier would put the grid under a veil still visible.
    auto finish = [this] {
        if (_gridCanvas) _gridCanvas->SetOverrideSorting(false);
        if (_fadeGameObjects) _fadeGameObjects->SetActive(false);
    };
    if (!animated || !_fadeImage) {
        finish();
        return;
    }
    _fadeSequence = engine::Sequence::Create();
    _fadeSequence.Append(engine::UITweens::Fade(_fadeImage.Get(), 0, FadeTime));
    _fadeSequence.AppendCallback(finish);
    _fadeSequence.SetTarget(this);
}

}  // namespace Vantor::Words
