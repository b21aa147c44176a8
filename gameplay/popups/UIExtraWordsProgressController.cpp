/*
 * Drives the fill of the extra-words button towards the current chest. A change in the found words
 * is cut into one fill step per letter of the last word; the steps wait in a queue, and
 * OnLetterCameInto takes one for each arriving letter. The step that fills the chest opens the
 * extra-words popup when its tween ends. The target comes from the saved count of opened chests,
 * so it moves on as soon as that count grows.
 */
#include "gameplay/popups/UIExtraWordsProgressController.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/UITweens.h"
#include "foundation/PlayerPrefsManager.h"
#include "foundation/ui/SequenceExtensions.h"
#include "gameplay/popups/UIExtraWordsSceen.h"
#include "gameplay/screen/TapFeedback.h"
#include "puzzle/ExtraWordsManager.h"
#include "shell/ApplicationController.h"

namespace Vantor::Words {

// With 0 opened chests the target is 5 words, with 3 it is 25, and from 4 on it stays at 50,
// because the clamp repeats the last row.
const ExtraWordsChest& UIExtraWordsProgressController::GetCurrentChest() {
    const int opened = PlayerPrefsManager::GetInt(EPlayerPrefsKey::extra_words_chests, 0, true);
    const int last = static_cast<int>(_extraRewards.size()) - 1;
    return _extraRewards[std::clamp(opened, 0, last)];
}

void UIExtraWordsProgressController::Setup(engine::Button* button, engine::Image* progressImage,
                                           engine::RectTransform* animPanel, float progressFillTime) {
    _button = button;
    _progressImage = progressImage;
    _animPanel = animPanel;
    _progressFillTime = progressFillTime;
}

void UIExtraWordsProgressController::Awake() {
    _gameObject = GetGameObject();
    _rectTransform = GetGameObject()->GetRectTransform();
}

void UIExtraWordsProgressController::Start() {
    if (_button) _button->onClick.Add(this, &UIExtraWordsProgressController::OnButtonClick);
}

// The fill is set directly here, without a tween, because changes made while the object was
// disabled were not heard. With 2 words of 5 it starts at 0.4.
void UIExtraWordsProgressController::OnEnable() {
    ExtraWordsManager& extraWords = ApplicationController::ExtraWordsManager();
    extraWords.onChangeExtraWords.Add(this, &UIExtraWordsProgressController::UpdateExtraFill);
    if (_progressImage)
        _progressImage->SetFillAmount(static_cast<float>(extraWords.ExtraWordsProgress()) /
                                      std::max(1, ExtraCountForReward()));
}

void UIExtraWordsProgressController::OnDisable() {
    ApplicationController::ExtraWordsManager().onChangeExtraWords.Remove(
        this, &UIExtraWordsProgressController::UpdateExtraFill);
}

// Expects the newest word at the back of the list, since its length sets the number of steps. From
// a fill of 0.2 to a target of 0.4, a four-letter word queues 0.25, 0.3, 0.35 and 0.4. An empty
// list or an immediate update has no letters to wait for and sets the fill at once.
void UIExtraWordsProgressController::UpdateExtraFill(const std::vector<std::u32string>& extraWords, bool immediate) {
    const float target = static_cast<float>(extraWords.size()) / std::max(1, ExtraCountForReward());
    // Dropping below full arms the popup again for the next chest.
    if (target < 1) _fullEventSent = false;
    if (extraWords.empty() || immediate) {
        if (_progressImage) _progressImage->SetFillAmount(target);
        return;
    }
    // Steps left from an earlier word are dropped; the new ones start at the fill shown now, so no
    // progress is lost.
    _progressForLetters = {};
    const float from = Fill();
    const int letters = static_cast<int>(extraWords.back().size());
    for (int i = 1; i <= letters; ++i) _progressForLetters.push(from + (target - from) * i / letters);
    DragAnim(true);
}

bool UIExtraWordsProgressController::OnLetterCameInto() {
    UI::SequenceExtensions::SafeKill(_progressTweener);
    if (_progressForLetters.empty()) return false;
    const float value = _progressForLetters.front();
    _progressForLetters.pop();
    if (!_progressImage) return false;
    // Only the last queued step can open the chest, and only once per fill, even if further words
    // arrive while it stays full.
    const bool opensChest = _progressForLetters.empty() && value >= 1 && !_fullEventSent;
    // A step below the present fill is applied with zero duration, so the bar never drains slowly.
    _progressTweener =
        engine::UITweens::FillAmount(_progressImage.Get(), value, value < Fill() ? 0 : _progressFillTime);
    if (!opensChest) return false;
    _fullEventSent = true;
    _progressTweener.OnComplete(&UIExtraWordsProgressController::OpenPopup);
    return true;
}

void UIExtraWordsProgressController::OpenPopup() {
    if (UIExtraWordsSceen* popup = UIExtraWordsSceen::Instance()) popup->Show(true, false);
}

// Without force, a swing already running is left to finish; with it, the swing starts over.
void UIExtraWordsProgressController::DragAnim(bool force) {
    if (!force && UI::SequenceExtensions::IfSafeActive(_dragTweener)) return;
    DragAnim(1.0f, 25.0f, 10, 1.0f);
}

void UIExtraWordsProgressController::DragAnim(float duration, float strength, int vibrato, float elasticity) {
    if (!_animPanel) return;
    // The old swing is ended first, as two punches would both be driving the same rotation.
    UI::SequenceExtensions::SafeKill(_dragTweener, true);
    _dragTweener = engine::Tweens::PunchRotation(_animPanel.Get(), {0, 0, strength}, duration, vibrato, elasticity);
}

void UIExtraWordsProgressController::OnButtonClick() {
    TapFeedback::Play();
    OpenPopup();
}

}  // namespace Vantor::Words
