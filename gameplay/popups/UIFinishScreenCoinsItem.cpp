/*
 * Shows the coin balance and, for a completed level with gold, counts that gold in. The balance
 * read from the player data is taken to include the gold already, so ResetItem shows it without
 * the gold and SetItem counts up to the real figure. Pop, hold and count take 0.2, 1 and 0.8 s, so
 * the callback comes at 2 s.
 */
#include "gameplay/popups/UIFinishScreenCoinsItem.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/ui/GraphicsAdvancedMethods.h"
#include "foundation/ui/TweenersExtensions.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

void UIFinishScreenCoinsItem::Setup(engine::Text* valueText, engine::GameObject* addValueGameObject,
                                    engine::RectTransform* addValuePanel, engine::Text* addValueText) {
    _valueText = valueText;
    _addValueGameObject = addValueGameObject;
    _addValuePanel = addValuePanel;
    _addValueText = addValueText;
}

void UIFinishScreenCoinsItem::ResetItem(const LevelItemPtr& levelItem, bool isComplete, bool isActive) {
    UIFinishScreenBaseItem::ResetItem(levelItem, isComplete, isActive);
    if (_addValueGameObject) _addValueGameObject->SetActive(false);
    GetGameObject()->SetActive(isActive);
    if (!isActive) return;
    int balance = ApplicationController::PlayerDataManager().CoinsCount();
    // With a balance of 250 and 25 gold the label starts at 225.
    if (isComplete && levelItem) balance -= levelItem->Gold;
    if (_valueText) _valueText->SetText(std::to_string(balance));
}

void UIFinishScreenCoinsItem::SetItem(const LevelItemPtr& levelItem, bool isComplete, Callback callback) {
    UIFinishScreenBaseItem::SetItem(levelItem, isComplete, callback);
    ResetItem(levelItem, isComplete, true);
    if (!isComplete || !levelItem || levelItem->Gold <= 0) return;
    const int gold = levelItem->Gold;
    const int balance = ApplicationController::PlayerDataManager().CoinsCount();
    // An earlier run faded this text to 0, so its alpha is set back.
    if (_addValueText) {
        _addValueText->SetText("+" + std::to_string(gold));
        _addValueText->SetAlpha(1);
    }
    if (_addValuePanel) {
        _addValuePanel->SetAnchoredPosition({0, StartY});
        _addValuePanel->SetLocalScale({0, 0, 1});
    }
    if (_addValueGameObject) _addValueGameObject->SetActive(true);

    _sequence = engine::Sequence::Create();
    if (_addValuePanel) _sequence.Append(engine::Tweens::Scale(_addValuePanel.Get(), {1, 1, 1}, PopTime));
    _sequence.AppendInterval(HoldTime);
    // Taken before the inserts, which lengthen the sequence: rise, fade and count all start at
    // this time, 1.2 s with the panel and 1 s without it.
    const float together = _sequence.Duration();
    if (_addValuePanel) _sequence.Insert(together, engine::Tweens::AnchorPosY(_addValuePanel.Get(), 0, CountTime));
    if (_addValueText) _sequence.Insert(together, UI::GraphicsAdvancedMethods::Fade(_addValueText.Get(), 0, CountTime));
    engine::Ref<engine::Text> label = _valueText;
    // Runs even without a label, so the closing callback keeps its time.
    _sequence.Insert(together, UI::TweenersExtensions::DoNumber(balance - gold, balance, CountTime, [label](int value) {
                         if (label) label->SetText(std::to_string(value));
                     }));
    engine::Ref<engine::GameObject> added = _addValueGameObject;
    _sequence.AppendCallback([added, callback] {
        if (added) added->SetActive(false);
        Call(callback);
    });
    _sequence.SetTarget(this);
}

}  // namespace Vantor::Words
