/*
 * Shows a short praise label whenever the streak reaches 2 or more. The base class delivers the
 * streak to SetCombo, which restarts one sequence: the label drops in, waits and fades out. Setup
 * must come before Awake, since Awake disables the component when it finds no colours.
 */
#include "gameplay/screen/UIComboWordContainer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/LocalizationManager.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

void UIComboWordContainer::Setup(const Parts& parts) {
    SetRoot(parts.root, parts.canvasGroup);
    _wordText = parts.wordText;
    _backImage = parts.backImage;
    _colors = parts.colors;
    _animPosition = parts.animPosition;
}

void UIComboWordContainer::Awake() {
    if (_colors.empty()) {
        SetEnabled(false);
        return;
    }
    if (_mainGameObject) _mainGameObject->SetActive(false);
}

void UIComboWordContainer::SetCombo(int value) {
    if (value <= 1 || !_mainGameObject || !_canvasGroup) return;
    // A new streak can arrive while the last label is still up, so the old run is killed and alpha
    // and position start afresh.
    UI::SequenceExtensions::SafeKill(_sequence);
    _canvasGroup->SetAlpha(0);
    _rectTransform->SetAnchoredPosition(_animPosition);
    SetColor(GetColor(value));
    SetText(GetText(value));
    _mainGameObject->SetActive(true);

    // Half a second in, two seconds held and half a second out make 3 seconds; the drop ends at
    // {0, 0}, the label's resting place.
    _sequence = engine::Sequence::Create();
    _sequence.Append(engine::UITweens::Fade(_canvasGroup.Get(), 1, 0.5f));
    _sequence.Join(engine::Tweens::AnchorPos(_rectTransform.Get(), {0, 0}, 0.5f).SetEase(engine::Ease::OutBounce));
    _sequence.AppendInterval(2.0f);
    _sequence.Append(engine::UITweens::Fade(_canvasGroup.Get(), 0, 0.5f));
    engine::Ref<engine::GameObject> root = _mainGameObject;
    _sequence.AppendCallback([root] {
        if (root) root->SetActive(false);
    });
    _sequence.SetTarget(this);
}

engine::Color UIComboWordContainer::GetColor(int value) const {
    if (_colors.empty()) return engine::Color::White();
    // Streaks past the list keep the last colour. With five colours, 2 gives index 1 and 7 gives
    // index 4; the clamp also turns 0 or less into index 0.
    const int index = std::clamp(std::min(value, int(_colors.size())) - 1, 0, int(_colors.size()) - 1);
    return _colors[index];
}

std::string UIComboWordContainer::GetText(int value) {
    // A streak of 3 reads "Game_ComboWord_3"; from 5 on the key stays "Game_ComboWord_5".
    return LocalizationManager::GetLocalization("Game_ComboWord_" + std::to_string(std::min(value, MaxComboWords)));
}

void UIComboWordContainer::SetText(const std::string& text) {
    if (_wordText) _wordText->SetText(text);
}

void UIComboWordContainer::SetColor(engine::Color color) {
    if (_backImage) _backImage->SetColor(color);
}

}  // namespace Vantor::Words
