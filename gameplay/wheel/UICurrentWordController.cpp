/*
 * Shows the word being dragged as a hidden-or-visible panel of pooled letter tiles, keeping a text
 * copy whose length tells whether the word has changed. Updates, hides and shakes share one
 * sequence, and each of them kills the running one first, so a new word also cancels a delayed
 * hide. Hiding empties the text as well as the tiles, which lets the next word start from a count
 * of zero.
 */
#include "gameplay/wheel/UICurrentWordController.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundation/GameLog.h"
#include "foundation/UnicodeText.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::Words {

using UI::SequenceExtensions;

namespace {

bool IsFlash(engine::Ease ease) {
    return ease == engine::Ease::Flash || ease == engine::Ease::InFlash || ease == engine::Ease::OutFlash ||
           ease == engine::Ease::InOutFlash;
}

// Flashes whose height weakens with time by `period` (1: gone at the end, -1: growing from
// nothing), so an even count ends where it started.
std::function<float(float)> WeakeningFlash(engine::Ease ease, float flashes, float period) {
    // With a period of 0.5 the weight falls from 1 to 0.5 over the tween, and with -0.5 it rises
    // from 0.5 to 1. A period of 0 leaves every flash at full height.
    const float power = std::clamp(period, -1.0f, 1.0f);
    return [ease, flashes, power](float t) {
        const float weight = power >= 0 ? 1.0f - power * t : 1.0f + power * (1.0f - t);
        return engine::Easing::Evaluate(ease, t, flashes, 0) * weight;
    };
}

}  // namespace

void UICurrentWordController::Initialize(const LevelItemPtr&) { Hide(); }

bool UICurrentWordController::IsShown() const { return _mainGameObject && _mainGameObject->ActiveSelf(); }

void UICurrentWordController::UpdateWithCurrentWord(const std::vector<char32_t>& letters) {
    SequenceExtensions::SafeKill(_panelSequence);
    // A killed sequence can leave the panel turned, so it is set straight before the next word.
    if (engine::RectTransform* rect = _rectTransform.Get()) rect->SetLocalRotation(engine::Quaternion::Identity());
    if (letters.empty()) {
        Hide();
        return;
    }
    engine::Text* text = _wordText.Get();
    // The text is held as UTF-8, where one letter may take several bytes, so its length is counted
    // through UnicodeText and not from the string size.
    const size_t shown = text ? UnicodeText::Length(text->GetText()) : 0;
    if (letters.size() == shown) return;
    const std::u32string word(letters.begin(), letters.end());
    if (text) text->SetText(UnicodeText::ToUtf8(word));
    ShowTiles(letters);
    if (engine::GameObject* panel = _mainGameObject.Get()) panel->SetActive(true);
    // Done after the tiles are in place and the panel is active, so the panel has its new width at
    // once and not on a later layout pass.
    if (engine::RectTransform* rect = _rectTransform.Get()) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void UICurrentWordController::Hide() {
    SequenceExtensions::SafeKill(_panelSequence);
    if (!IsShown()) return;
    _mainGameObject->SetActive(false);
    // Needed for the count test in UpdateWithCurrentWord: with the old text left in place, a next
    // word of the same length would be taken as already shown.
    if (engine::Text* text = _wordText.Get()) text->SetText("");
    ShowTiles({});
    GameLog::Log("UICurrentWordContainer -> Hide");
}

void UICurrentWordController::Hide(float delay) {
    SequenceExtensions::SafeKill(_panelSequence);
    _panelSequence = engine::Sequence::Create().SetTarget(this).AppendInterval(delay).AppendCallback([this] { Hide(); });
}

// Moves the panel and then runs the callback from the same sequence, so killing the sequence early
// can drop the callback. Without a panel rect nothing starts and the callback is not called.
void UICurrentWordController::Drag(float value, float time, engine::Ease ease, float amplitude, float period,
                                   Callback callback) {
    SequenceExtensions::SafeKill(_panelSequence, true);
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    engine::Tween shake = engine::Tweens::AnchorPos(rect, {value, 0}, time);
    // For flash eases the amplitude is the number of flashes and the period is the weakening,
    // which is applied by WeakeningFlash.
    if (IsFlash(ease))
        shake.SetEase(WeakeningFlash(ease, amplitude, period));
    else
        shake.SetEase(ease, amplitude, period);
    _panelSequence = engine::Sequence::Create().SetTarget(this).Append(shake);
    if (callback) _panelSequence.AppendCallback(std::move(callback));
}

std::vector<UICurrentWordLetter*> UICurrentWordController::LetterTiles() const {
    return _tilesPool ? _tilesPool->UsedItems() : std::vector<UICurrentWordLetter*>{};
}

// Rebuilds the whole row each time: used tiles are released, then one is taken per letter in word
// order. An empty list just clears the row. The pool is made on first use, so the template and
// tiles root must be set before then.
void UICurrentWordController::ShowTiles(const std::vector<char32_t>& letters) {
    if (!_letterTemplate) return;
    if (!_tilesPool)
        _tilesPool = std::make_unique<PoolManager<UICurrentWordLetter>>(_letterTemplate.Get(), _tilesRoot.Get());
    _tilesPool->ClearUsedObjects(true);
    for (const char32_t letter : letters) {
        UICurrentWordLetter* tile = _tilesPool->GetObject();
        if (!tile) continue;
        tile->Initialize(letter);
        // The template is kept inactive, so a tile taken from the pool has to be switched on here.
        tile->GetGameObject()->SetActive(true);
    }
}

void UICurrentWordController::Setup(engine::GameObject* mainGameObject, engine::RectTransform* rectTransform,
                                    engine::Image* backImage, engine::Text* wordText) {
    _mainGameObject = mainGameObject;
    _rectTransform = rectTransform;
    _backImage = backImage;
    _wordText = wordText;
}

void UICurrentWordController::SetLetterTiles(UICurrentWordLetter* letterTemplate, engine::Transform* tilesRoot) {
    _letterTemplate = letterTemplate;
    _tilesRoot = tilesRoot;
}

void UICurrentWordController::OnDestroy() {
    // The delayed hide captures this object, so its sequence must not outlive it.
    SequenceExtensions::SafeKill(_panelSequence);
    MonoBehaviourSingleton<UICurrentWordController>::OnDestroy();
}

}  // namespace Vantor::Words
