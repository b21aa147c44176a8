/*
 * Plays the word score at the end of a level. ResetItem shows the total and the fill as they stood
 * before the level; SetItem then commits the level's score and animates from the old values to the
 * new on a single timeline. With a score the callback comes after 3.5 s, without one after 2 s.
 */
#include "gameplay/popups/UIFinishScreenCognitionItem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/GameLog.h"
#include "foundation/ui/TweenersExtensions.h"
#include "meta/CognitionController.h"
#include "puzzle/LocationItem.h"

namespace Vantor::Words {

namespace {
// Anchors are fractions of the parent: hidden lies one full parent width to the right, shown fills
// the parent.
const engine::Vector2 HiddenMin{1, 0}, HiddenMax{2, 1}, ShownMin{0, 0}, ShownMax{1, 1};
}  // namespace

void UIFinishScreenCognitionItem::Setup(const Parts& parts) {
    _valueText = parts.valueText;
    _progressImage = parts.progressImage;
    _targetFlyPoint = parts.targetFlyPoint;
    _currentGameObject = parts.currentGameObject;
    _currentPanel = parts.currentPanel;
    _currentValueText = parts.currentValueText;
    _flyingParticles = parts.flyingParticles;
    _startFlyPoint = parts.startFlyPoint;
}

float UIFinishScreenCognitionItem::LocationProgress(const LevelItemPtr& levelItem, int levelOffset) {
    if (!levelItem) return 0;
    const LocationItemPtr location = levelItem->LevelLocation();
    const int count = location ? location->LevelsCount() : 0;
    if (count <= 0) return 0;
    return std::clamp(static_cast<float>(levelItem->LevelIndex + levelOffset) / count, 0.0f, 1.0f);
}

engine::Tween UIFinishScreenCognitionItem::FillTween(const LevelItemPtr& levelItem, float duration) {
    return engine::UITweens::FillAmount(_progressImage.Get(), LocationProgress(levelItem, 0), duration);
}

void UIFinishScreenCognitionItem::ResetItem(const LevelItemPtr& levelItem, bool isComplete, bool isActive) {
    UIFinishScreenBaseItem::ResetItem(levelItem, isComplete, isActive);
    if (_progressImage) _progressImage->SetFillAmount(LocationProgress(levelItem, -1));
    if (_valueText) _valueText->SetText(std::to_string(CognitionController::Count()));
    if (_currentPanel) {
        _currentPanel->SetAnchorMin(HiddenMin);
        _currentPanel->SetAnchorMax(HiddenMax);
    }
    if (_currentGameObject) _currentGameObject->SetActive(false);
}

void UIFinishScreenCognitionItem::SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) {
    UIFinishScreenBaseItem::SetItem(levelItem, isComplete, callback);
    ResetItem(levelItem, isComplete, true);
    // Both are read before SetCurrentCount commits the score, and finish after it, so a score of 8
    // can count the total up from, say, 120 to 128.
    const int start = CognitionController::Count();
    const int current = CognitionController::CurrentCount();
    _sequence = engine::Sequence::Create();
    if (current > 0) {
        CognitionController::SetCurrentCount();
        const int finish = CognitionController::Count();
        if (_flyingParticles && _startFlyPoint && _targetFlyPoint)
            _flyingParticles->ShowFlyAnimation(_startFlyPoint->Position(), _targetFlyPoint.Get(), current, 0.5f, 1.0f,
                                               nullptr);
        if (_currentValueText) _currentValueText->SetText(std::to_string(current));
        engine::Ref<engine::GameObject> panelObject = _currentGameObject;
        _sequence.InsertCallback(0, [panelObject] {
            if (panelObject) panelObject->SetActive(true);
        });
        // Slides in from 0 to 0.5 s and out from 3 to 3.5 s.
        if (_currentPanel) {
            _sequence.Insert(0, engine::Tweens::AnchorMin(_currentPanel.Get(), ShownMin, PanelTime));
            _sequence.Insert(0, engine::Tweens::AnchorMax(_currentPanel.Get(), ShownMax, PanelTime));
            _sequence.Insert(HideAt, engine::Tweens::AnchorMin(_currentPanel.Get(), HiddenMin, PanelTime));
            _sequence.Insert(HideAt, engine::Tweens::AnchorMax(_currentPanel.Get(), HiddenMax, PanelTime));
        }
        // Inserted even without a panel, so the item still lasts 3.5 s.
        _sequence.InsertCallback(HideAt + PanelTime, [panelObject] {
            GameLog::Log("UIFinishScreenCognitionItem -> HideCurrentPanel -> delay = '{0}'", HideAt);
            if (panelObject) panelObject->SetActive(false);
        });
        // The level's score counts down from 1 to 2.5 s while the total and the fill run from 1.5
        // to 3 s, so both are finished when the panel starts to leave.
        if (_currentValueText)
            _sequence.Insert(1.0f,
                             UI::TweenersExtensions::DoNumberText(_currentValueText.Get(), current, 0, CountTime));
        if (_valueText)
            _sequence.Insert(1.5f, UI::TweenersExtensions::DoNumberText(_valueText.Get(), start, finish, CountTime));
        if (_progressImage) _sequence.Insert(1.5f, FillTween(levelItem, CountTime));
    } else {
        if (_progressImage) _sequence.Insert(1.0f, FillTween(levelItem, 1.0f));
        _sequence.InsertCallback(2.0f, [] {});  // the item lasts 2 s even without a fill
    }
    // Appended last, so it runs after the longest of the inserted steps.
    _sequence.AppendCallback([callback] { Call(callback); }).SetTarget(this);
}

}  // namespace Vantor::Words
