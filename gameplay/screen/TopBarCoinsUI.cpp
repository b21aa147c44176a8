/*
 * Shows the player's coin count in the top bar and floats a signed label for each amount it is
 * given. The count comes from the player data manager, whose change event drives the counter while
 * subscribed. Rises go through the base class, which owns the counting, while drops and hidden
 * changes are written directly. The floating label runs on a sequence of its own, so it can be
 * restarted without touching the counter. SetupCoins has to come before Awake, which hooks the
 * click only if the button is already set.
 */
#include "gameplay/screen/TopBarCoinsUI.h"

#include <cstdlib>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/ui/SequenceExtensions.h"
#include "gameplay/screen/GameplayLinks.h"
#include "gameplay/screen/TapFeedback.h"
#include "shell/ApplicationController.h"

namespace Vantor::Screens::TopBar {

void TopBarCoinsUI::SetupCoins(engine::Button* openShopButton, engine::Text* addCoinsText) {
    _openShopButton = openShopButton;
    _addCoinsText = addCoinsText;
}

void TopBarCoinsUI::Awake() {
    if (_openShopButton) _openShopButton->onClick.Add(this, &TopBarCoinsUI::OnOpenShopButtonClick);
}

void TopBarCoinsUI::OnDestroy() {
    // The float sequence belongs to this class, so it is ended here before the base clears up its
    // own part.
    UI::SequenceExtensions::SafeKill(_addCoinsSequence);
    ITopBarValueUI::OnDestroy();
}

int TopBarCoinsUI::PlayerValueCount() { return ApplicationController::PlayerDataManager().CoinsCount(); }

void TopBarCoinsUI::SubscribeEvents() {
    // The manager may be absent while a scene is being set up or torn down, so both subscribing
    // and unsubscribing ask for it first.
    if (ApplicationController::HasPlayerDataManager())
        ApplicationController::PlayerDataManager().onChangeCoins.Add(this, &TopBarCoinsUI::OnChangeValue);
}

void TopBarCoinsUI::UnsubscribeEvents() {
    if (ApplicationController::HasPlayerDataManager())
        ApplicationController::PlayerDataManager().onChangeCoins.Remove(this, &TopBarCoinsUI::OnChangeValue);
}

void TopBarCoinsUI::UpdateValueCount(int value, float delay) {
    if (value == _currentValueCount) return;
    // A count-up still running would overwrite the new number, so it is killed before the value is
    // set. Going from 120 to 70 shows 70 at once, while 70 to 120 on a visible bar is left to the
    // base.
    if (value < _currentValueCount || !GetGameObject()->ActiveInHierarchy()) {
        UI::SequenceExtensions::SafeKill(_valueSequence);
        SetShownValue(value);
        return;
    }
    ITopBarValueUI::UpdateValueCount(value, delay);
}

void TopBarCoinsUI::PlayAnim(int value, float duration, float delay) {
    if (value != 0) PlayAddCoinsCount(value, duration, delay);
}

void TopBarCoinsUI::PlayAddCoinsCount(int count, float duration, float delay) {
    engine::Text* label = _addCoinsText.Get();
    if (count == 0 || !label) return;
    // The sign is written apart from the absolute amount: 25 gives "+25" and -40 gives "-40".
    label->SetText((count > 0 ? "+" : "-") + std::to_string(std::abs(count)));
    UI::SequenceExtensions::SafeKill(_addCoinsSequence);
    engine::RectTransform* rect = label->GetRectTransform();
    // A killed run can leave the label half faded, moved or scaled, so position, scale and alpha
    // are all put back before the new run.
    rect->SetAnchoredPosition({0, -180});
    rect->SetLocalScale(engine::Vector3(0, 0, 1));
    label->SetAlpha(1);
    label->GetGameObject()->SetActive(true);

    _addCoinsSequence = engine::Sequence::Create();
    // The scale-in takes a fifth of the duration and the rise with its fade the other four fifths;
    // the delay is added between them. A duration of 1 and a delay of 1 give 0.2 + 1 + 0.8 = 2
    // seconds.
    _addCoinsSequence.Append(engine::Tweens::Scale(rect, 1.0f, 0.2f * duration));
    if (delay > 0) _addCoinsSequence.AppendInterval(delay);
    _addCoinsSequence.Append(engine::Tweens::AnchorPosY(rect, 0, 0.8f * duration));
    _addCoinsSequence.Join(engine::UITweens::Fade(label, 0, 0.8f * duration));
    // The callback holds a Ref and tests it, since the label may be destroyed before the sequence
    // ends.
    engine::Ref<engine::GameObject> labelObject = label->GetGameObject();
    _addCoinsSequence.AppendCallback([labelObject] {
        if (labelObject) labelObject->SetActive(false);
    });
    _addCoinsSequence.SetTarget(this);
}

void TopBarCoinsUI::PlayAddCoinsTest() { PlayAddCoinsCount(25, 1, 1); }

void TopBarCoinsUI::OnOpenShopButtonClick() {
    Words::TapFeedback::Play();
    Words::GameplayLinks::showShop();
}

}  // namespace Vantor::Screens::TopBar
