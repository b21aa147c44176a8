/*
 * Runs a single letter tile: it opens the letter with an animation, shows it briefly as a hint,
 * offers the tile for a booster click, and lets a weekly letter be collected by a click.
 * Initialize returns a reused tile to its closed look, and OpenLetterCell then sets the letter,
 * picks one of the opening animations and runs the follow-up callbacks. Opening, hint, completed
 * state, show/hide and select pulse have separate animation handles, so one can be stopped without
 * disturbing the others. The one button serves both booster selection and weekly collection, and
 * `_isSweet` decides which of them a click means.
 */
#include "gameplay/UILetterCell.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "foundation/EGameAction.h"
#include "foundation/GameEventsManager.h"
#include "foundation/SpriteDataConfigs.h"
#include "foundation/TutorialData.h"
#include "foundation/UnicodeText.h"
#include "gameplay/SelectorLettersController.h"
#include "gameplay/grid/GridLinks.h"
#include "gameplay/wheel/UITutorialFingerController.h"

namespace Vantor::Words {

namespace {

constexpr float kFlashIn = 0.25f;
constexpr float kFlashOut = 0.15f;
// The weekly flash lasts 1/15 + 1/3 = 0.4 s in total, the same as the ordinary 0.25 + 0.15, but
// with a much sharper rise.
constexpr float kWeeklyFlashIn = 1.0f / 15.0f;
constexpr float kWeeklyFlashOut = 1.0f / 3.0f;
constexpr float kStateTime = 0.25f;
constexpr float kHintFade = 0.5f;
constexpr float kShowHideTime = 0.5f;
constexpr float kSelectPulse = 1.25f;
constexpr float kSelectFadeOut = 0.5f;
// Kept odd: the yoyo fade starts fully visible and heads to 0, so plays 1, 3, 5, 7 and 9 end
// transparent. An even count would leave the highlight lit.
constexpr int kBlinkPlays = 9;

// Does nothing for a null component, which lets callers pass optional parts without checking them
// first.
void SetObjectActive(engine::Component* component, bool on) {
    if (component) component->GetGameObject()->SetActive(on);
}

}  // namespace

void UILetterCell::SetParts(const Parts& parts) { _parts = parts; }

engine::RectTransform* UILetterCell::RectTransform() const { return GetGameObject()->GetRectTransform(); }

void UILetterCell::Awake() {
    if (_parts.button) _parts.button->onClick.Add(this, &UILetterCell::OnCellButtonClick);
    HideTutorFinger(false);
    HideSelectLetterCell(false);
}

// The result is truncated, so a tile 73 wide gives 58.4 and then 58. Without a background the
// text's current size comes back, which makes LateUpdate leave it alone; without a text as well it
// is 0.
int UILetterCell::LetterFontSize() const {
    if (!_parts.backgroundImage) return _parts.letterText ? _parts.letterText->FontSize() : 0;
    // Four fifths of the tile: a capital with its descender (the legs of a Cyrillic "Д") stays on it.
    return static_cast<int>(_parts.backgroundImage->GetGameObject()->GetRectTransform()->GetRect().width * 0.8f);
}

// Follows changes of the tile's width after the letter was set. The size is written only when it
// differs, and a tile with no width yet (size 0) keeps its old font size.
void UILetterCell::LateUpdate() {
    engine::Text* text = _parts.letterText;
    if (!text || !_currentLetter || !text->GetGameObject()->ActiveSelf()) return;
    const int size = LetterFontSize();
    if (size > 0 && size != text->FontSize()) text->SetFontSize(size);
}

void UILetterCell::SetButtonOn(bool on) {
    if (_parts.button) _parts.button->SetEnabled(on);
}

void UILetterCell::SetLetterHolderOn(bool on) { SetObjectActive(_parts.letterRectTransform.Get(), on); }

// Replaces the handle with an empty one after the kill, so a later stop does not act on a sequence
// that is already finished with.
void UILetterCell::StopSequence(engine::Sequence& sequence) {
    sequence.Kill(false);
    sequence = engine::Sequence();
}

// Closes the tile completely and leaves its background and button off. If a hint is still running,
// ResetEffects stops it, and that runs the hint's finish callback in the middle of this reset.
void UILetterCell::Initialize() {
    StopSequence(_letterSequence);
    _currentLetter.reset();
    if (_parts.letterRectTransform) _parts.letterRectTransform->SetLocalScale(engine::Vector3::One());
    SetLetterHolderOn(false);
    SetObjectActive(_parts.backgroundImage.Get(), false);
    ResetEffects();
    // Must come before the pointer is cleared, because hiding goes through
    // `_tutorialFingerController`.
    HideTutorFinger(false);
    _tutorialFingerController = nullptr;
    HideSelectLetterCell(false);
    _openCellCallback = nullptr;
    _isOpened = false;
    SetState(false, 0, false);
    SetButtonOn(false);
}

// The plain reset has to run first, since it switches off the button and background that are set
// here. Only a weekly letter starts with a live button; other cells get theirs from
// ActivateBoosterSelector.
void UILetterCell::Initialize(const LevelItemPtr& levelItem, bool sweetLetter) {
    (void)levelItem;
    Initialize();
    _isSweet = sweetLetter;
    SetButtonOn(sweetLetter);
    SetObjectActive(_parts.backgroundImage.Get(), true);
}

// True while the weekly letter can still be collected. It selects the weekly look of the letter on
// opening and gates the collection on click; a missing record counts as not fresh.
bool UILetterCell::IsFreshWeeklyLetter() const {
    if (!_isSweet) return false;
    const auto record = GridLinks::LetterRecord();
    return record && !record->Skipped && !record->Collect;
}

// Leaves the letter at opacity 0. The longer overload makes it visible through whichever opening
// animation it chooses.
void UILetterCell::OpenLetterCell(char32_t letter) {
    _isOpened = true;
    SetLetterCell(letter, 0.0f, IsFreshWeeklyLetter());
}

// The choice goes by priority: no `appear` shows the letter at once, then the first weekly opening
// beats `openEffect`. With `openEffect`, index 3 starts 0.3 s late, so the letters of a word pop
// one after another.
void UILetterCell::OpenLetterCell(char32_t letter, int index, bool appear, bool openEffect, CellCallback callback) {
    // Has to precede the opening, because stopping a hint switches the letter holder off and would
    // hide the letter just set.
    StopHintLetterCell();
    OpenLetterCell(letter);
    // Read before CheckSweetLetterOpen below marks the letter open; afterwards a first opening
    // could no longer be told from a repeated one.
    const auto record = GridLinks::LetterRecord();
    const bool firstWeeklyOpening = _isSweet && record && !record->Open && !record->Skipped;
    if (!appear)
        PlayOpenStateAnimation(std::move(callback));
    else if (firstWeeklyOpening)
        PlayOpenExtraAnimation(std::move(callback));
    else if (openEffect)
        PlayOpenAnimation(static_cast<float>(index) / 10.0f, std::move(callback));
    else
        PlayAlreadyExistAnimation(std::move(callback));
    if (IsSpecial()) {
        // Called through a copy, so the handler may replace or clear `_openCellCallback` while it
        // is running.
        auto onOpen = _openCellCallback;
        onOpen(this);
    }
    // Ends any pending booster choice on this cell. It turns the button off for ordinary cells
    // only, and the next call may switch it on for a weekly letter.
    DeactivateBoosterSelector(true);
    CheckSweetLetterOpen(this);
}

// Ignores any cell but this one, and does nothing unless a phrase is active. The open mark is set
// only if the record lacks it, while the button is enabled on every call as long as the letter is
// neither skipped nor collected.
void UILetterCell::CheckSweetLetterOpen(UILetterCell* letterCellUi) {
    if (letterCellUi != this || !_isSweet || !GridLinks::IsPhraseActive()) return;
    const auto record = GridLinks::LetterRecord();
    if (!record) return;
    if (!record->Open) GridLinks::SetLetterCellOpen();
    if (!record->Skipped && !record->Collect) SetButtonOn(true);
}

void UILetterCell::SetTutorFinger(UITutorialFingerController* finger, FingerCallback clickCallback) {
    _tutorialFingerController = finger;
    _clickSweetCallback = std::move(clickCallback);
    if (finger) {
        if (engine::RectTransform* rect = finger->GetGameObject()->GetRectTransform()) {
            // Anchors from 0 to 1 with zero offset and zero size delta stretch the finger over its
            // whole parent.
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({1, 1});
            rect->SetAnchoredPosition({0, 0});
            rect->SetSizeDelta({0, 0});
        }
        finger->Show(true, EFingerGesture::Click, 1.0f);
    }
    if (!TutorialData::IsDoneTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter)) {
        // Marked finished before the tutorial is shown, so another call finds the step done and
        // does not show it again. This runs even when `finger` is null.
        TutorialData::FinishTutorialStep(ETutorialStep::WeeklyPhrases_First_Letter);
        GridLinks::ShowFirstLetterTutorial();
    }
}

// Drops the click callback but keeps the controller pointer; Initialize is what clears that. The
// flag is inverted because the finger's Hide takes the opposite sense.
void UILetterCell::HideTutorFinger(bool animated) {
    if (_tutorialFingerController) _tutorialFingerController->Hide(!animated, nullptr);
    _clickSweetCallback = nullptr;
}

// Also used by hints, so `_currentLetter` being set does not mean the cell is open; `_isOpened`
// tells that.
void UILetterCell::SetLetterCell(char32_t letter, float opacity, bool isSweet) {
    _currentLetter = letter;
    SetLetterChar(letter, isSweet);
    if (_parts.letterRectTransform) _parts.letterRectTransform->SetLocalScale(engine::Vector3::One());
    if (_parts.letterCanvasGroup) _parts.letterCanvasGroup->SetAlpha(opacity);
    SetLetterHolderOn(true);
}

// Shows the letter either as text or as a sprite and switches the other one off. Text is preferred
// for ordinary letters, the sprite for weekly ones, and each stands in when the other part is
// absent.
void UILetterCell::SetLetterChar(char32_t letter, bool isSweet) {
    const bool asText = _parts.letterText && (!isSweet || !_parts.letterImage);
    if (asText) {
        _parts.letterText->SetText(UnicodeText::ToUtf8(std::u32string(1, letter)));
        _parts.letterText->SetFontSize(LetterFontSize());
        SetObjectActive(_parts.letterText.Get(), true);
        SetObjectActive(_parts.letterImage.Get(), false);
    } else if (_parts.letterImage) {
        _parts.letterImage->SetSprite(SpriteDataConfigs::Instance()->GetLetterSprite(letter, isSweet));
        SetObjectActive(_parts.letterImage.Get(), true);
        SetObjectActive(_parts.letterText.Get(), false);
    }
}

// Returns the letter to alpha 0 and scale 1, so every opening animation has to raise the alpha
// again. Callers stop `_letterSequence` first, otherwise its tweens could overwrite these values.
void UILetterCell::ResetEffects() {
    SetObjectActive(_parts.lightImage.Get(), false);
    if (_parts.letterCanvasGroup) _parts.letterCanvasGroup->SetAlpha(0.0f);
    if (_parts.letterRectTransform) _parts.letterRectTransform->SetLocalScale(engine::Vector3::One());
    StopHintLetterCell();
}

// Uses no sequence, so the callback runs before this method returns, unlike in the animated
// openings.
void UILetterCell::PlayOpenStateAnimation(CellCallback callback) {
    StopSequence(_letterSequence);
    ResetEffects();
    if (_parts.letterCanvasGroup) _parts.letterCanvasGroup->SetAlpha(1.0f);
    if (_parts.letterRectTransform) _parts.letterRectTransform->SetLocalScale(engine::Vector3::One());
    if (callback) callback(this);
}

// Adds the common ending to an opening animation: light off, handle cleared, then the callback.
// The caller must have set the sequence's full length already, because the ending is appended
// after it.
void UILetterCell::StartOpenSequence(engine::Sequence sequence, CellCallback callback) {
    engine::Ref<UILetterCell> self = this;
    sequence.AppendCallback([self, callback = std::move(callback)] {
        if (!self) return;
        SetObjectActive(self->_parts.lightImage.Get(), false);
        // Cleared before the callback, so a callback that starts a new animation on this cell
        // neither kills the sequence it is called from nor has its new handle wiped afterwards.
        self->_letterSequence = engine::Sequence();
        if (callback) callback(self.Get());
    });
    _letterSequence = sequence.SetTarget(this);
}

// Pops the letter while a light flashes behind its timing. With a delay of 0.3 the light peaks at
// 0.55 s and is gone at 0.7 s, while the scale reaches 1.6 at 0.6 s, 1.3 at 0.7 s and then settles
// to 1.
void UILetterCell::PlayOpenAnimation(float delay, CellCallback callback) {
    StopSequence(_letterSequence);
    ResetEffects();
    if (_parts.lightImage) {
        SetObjectActive(_parts.lightImage.Get(), true);
        _parts.lightImage->SetAlpha(0.0f);
    }
    auto sequence = engine::Sequence::Create();
    // Fixes the length up front, so the ending comes at the same moment even if the light or
    // letter parts are absent.
    sequence.AppendInterval(delay + OpenAnimationTime);
    if (engine::Image* light = _parts.lightImage) {
        sequence.Insert(delay, engine::UITweens::Fade(light, 1.0f, kFlashIn));
        sequence.Insert(delay + kFlashIn, engine::UITweens::Fade(light, 0.0f, kFlashOut));
    }
    if (engine::CanvasGroup* letter = _parts.letterCanvasGroup) sequence.Insert(delay, engine::UITweens::Fade(letter, 1.0f, 0.1f));
    if (engine::RectTransform* holder = _parts.letterRectTransform) {
        sequence.Insert(delay, engine::Tweens::Scale(holder, 1.6f, 0.3f));
        sequence.Insert(delay + 0.3f, engine::Tweens::Scale(holder, 1.3f, 0.1f));
        // Takes whatever remains after the first 0.4 s, so OpenAnimationTime has to stay above
        // 0.4.
        sequence.Insert(delay + 0.4f, engine::Tweens::Scale(holder, 1.0f, OpenAnimationTime - 0.4f));
    }
    StartOpenSequence(sequence, std::move(callback));
}

void UILetterCell::PlayAlreadyExistAnimation(CellCallback callback) { PlayOpenAnimation(0.0f, std::move(callback)); }

// The letter is fully visible from the start here, and only the light is animated.
void UILetterCell::PlayOpenExtraAnimation(CellCallback callback) {
    StopSequence(_letterSequence);
    ResetEffects();
    if (_parts.letterCanvasGroup) _parts.letterCanvasGroup->SetAlpha(1.0f);
    auto sequence = engine::Sequence::Create();
    sequence.AppendInterval(kWeeklyFlashIn + kWeeklyFlashOut);
    if (engine::Image* light = _parts.lightImage) {
        SetObjectActive(light, true);
        light->SetAlpha(0.0f);
        sequence.Insert(0.0f, engine::UITweens::Fade(light, 1.0f, kWeeklyFlashIn));
        sequence.Insert(kWeeklyFlashIn, engine::UITweens::Fade(light, 0.0f, kWeeklyFlashOut));
    }
    StartOpenSequence(sequence, std::move(callback));
}

// Fades the letter in, holds it for `time` and fades it out without opening the cell; a `time` of
// 1 gives 0.5 + 1 + 0.5 = 2 s. On an open cell the new callback is neither stored nor called.
void UILetterCell::HintLetterCell(char32_t letter, float opacity, float time, std::function<void()> callback) {
    StopHintLetterCell();
    if (_isOpened) return;
    _finishHintCallback = std::move(callback);
    SetLetterCell(letter, 0.0f, false);
    _hintActive = true;
    auto sequence = engine::Sequence::Create();
    if (engine::CanvasGroup* group = _parts.letterCanvasGroup) {
        sequence.Append(engine::UITweens::Fade(group, opacity, kHintFade));
        sequence.AppendInterval(time);
        sequence.Append(engine::UITweens::Fade(group, 0.0f, kHintFade));
    } else {
        // Without a canvas group nothing fades, but the finish callback still comes after the same
        // total time.
        sequence.AppendInterval(kHintFade + time + kHintFade);
    }
    engine::Ref<UILetterCell> self = this;
    sequence.AppendCallback([self] {
        if (!self) return;
        // Emptied first, so StopHintLetterCell does not kill the very sequence that is running
        // this callback.
        self->_letterHintSequence = engine::Sequence();
        self->StopHintLetterCell();
    });
    _letterHintSequence = sequence.SetTarget(this);
}

// Serves both the natural end and an interruption, so the finish callback runs once in either
// case. The `_hintActive` flag drops at the start, which turns a nested call into a no-op.
void UILetterCell::StopHintLetterCell() {
    if (!_hintActive) return;
    _hintActive = false;
    StopSequence(_letterHintSequence);
    // Moved out before it is called, so the callback can start another hint without its own stored
    // callback being lost.
    auto callback = std::move(_finishHintCallback);
    _finishHintCallback = nullptr;
    SetLetterHolderOn(false);
    if (callback) callback();
}

void UILetterCell::OnCellButtonClick() {
    // Switched off before the handlers run, so a second click cannot get in while the first is
    // being handled.
    SetButtonOn(false);
    if (_isSweet)
        OnSweetLetterButtonClick();
    else
        OnSelectLetterCellButtonClick();
}

void UILetterCell::OnSelectLetterCellButtonClick() {
    SelectorLettersController* hub = SelectorLettersController::Instance();
    if (!hub || hub->IsPaused() || _isOpened) return;
    // The local copy keeps the callback alive: opening the cell from inside it reaches
    // DeactivateBoosterSelector, which clears `_clickCallback`.
    if (auto callback = _clickCallback) callback(this, _clickInventoryItem);
    DeactivateBoosterSelector(true);
}

// An inactive, open or weekly cell cannot be chosen, and any earlier selection on it is dropped
// instead. The weekly cell is excluded because its button is reserved for collecting.
void UILetterCell::ActivateBoosterSelector(EInventoryItem inventoryItem, SelectCallback callback, bool animated) {
    if (!GetGameObject()->ActiveSelf() || _isOpened || _isSweet) {
        DeactivateBoosterSelector(false);
        return;
    }
    _clickCallback = std::move(callback);
    _clickInventoryItem = inventoryItem;
    SetButtonOn(true);
    ShowSelectLetterCell(animated);
}

void UILetterCell::DeactivateBoosterSelector(bool animated) {
    _clickCallback = nullptr;
    _clickInventoryItem = EInventoryItem::NONE;
    // A weekly letter keeps its button as it is, since it may still be waiting to be collected.
    if (!_isSweet) SetButtonOn(false);
    HideSelectLetterCell(animated);
}

void UILetterCell::OnSweetLetterButtonClick() {
    // Must run before HideTutorFinger, which clears this callback; the copy also survives a
    // handler that does the same.
    if (auto fingerCallback = _clickSweetCallback) fingerCallback(_tutorialFingerController.Get(), true);
    HideTutorFinger(true);
    // Only an open weekly letter that was neither skipped nor collected yet is collected, once.
    if (!_currentLetter || !_isOpened || !IsFreshWeeklyLetter()) return;
    GameEventsManager::LogActionHandler(EGameAction::WeeklyPhrase_LetterCollect);
    // Swaps the weekly look for the ordinary one once the letter is collected.
    SetLetterChar(*_currentLetter, false);
    GridLinks::AddCompleteLetter(*_currentLetter);
}

// Scale is animated too, because the instant Hide leaves the panel at scale 0, while the animated
// Hide only moves and fades it.
void UILetterCell::Show(float delay, std::function<void()> callback) {
    PlayShowHide(delay, 1.0f, std::move(callback),
                 [](engine::Sequence& sequence, float start, engine::RectTransform* panel) {
                     sequence.Insert(start, engine::Tweens::Scale(panel, 1.0f, kShowHideTime));
                     sequence.Insert(start, engine::Tweens::AnchorMin(panel, {0, 0}, kShowHideTime));
                     sequence.Insert(start, engine::Tweens::AnchorMax(panel, {1, 1}, kShowHideTime));
                 });
}

void UILetterCell::Show() { PlacePanel(engine::Vector3::One(), {0, 0}, 1.0f); }

// The offset is in fractions of the parent's size: (1, 0) takes the anchors to (-1, 0) and (0, 1),
// one full width to the left.
void UILetterCell::Hide(float delay, engine::Vector2 offset, std::function<void()> callback) {
    PlayShowHide(delay, 0.0f, std::move(callback),
                 [offset](engine::Sequence& sequence, float start, engine::RectTransform* panel) {
                     sequence.Insert(start, engine::Tweens::AnchorMin(panel, engine::Vector2(0, 0) - offset, kShowHideTime));
                     sequence.Insert(start, engine::Tweens::AnchorMax(panel, engine::Vector2(1, 1) - offset, kShowHideTime));
                 });
}

void UILetterCell::Hide(engine::Vector2 offset) { PlacePanel(engine::Vector3::Zero(), offset, 0.0f); }

// Show and Hide share one handle, so the later call replaces the earlier. With a delay of 0.2 the
// tweens run from 0.2 to 0.7 s and the callback follows at 0.7; a negative delay counts as 0.
void UILetterCell::PlayShowHide(float delay, float alpha, std::function<void()> callback, const PanelTweens& panelTweens) {
    StopSequence(_showHideSequence);
    auto sequence = engine::Sequence::Create();
    if (delay > 0) sequence.AppendInterval(delay);
    sequence.AppendInterval(kShowHideTime);
    const float start = delay > 0 ? delay : 0.0f;
    if (engine::RectTransform* panel = _parts.animPanel) panelTweens(sequence, start, panel);
    if (engine::CanvasGroup* group = _parts.animCanvasGroup)
        sequence.Insert(start, engine::UITweens::Fade(group, alpha, kShowHideTime));
    if (callback) sequence.AppendCallback(std::move(callback));
    _showHideSequence = sequence.SetTarget(this);
}

void UILetterCell::PlacePanel(engine::Vector3 scale, engine::Vector2 offset, float alpha) {
    StopSequence(_showHideSequence);
    if (engine::RectTransform* panel = _parts.animPanel) {
        panel->SetLocalScale(scale);
        panel->SetAnchorMin(engine::Vector2(0, 0) - offset);
        panel->SetAnchorMax(engine::Vector2(1, 1) - offset);
    }
    if (_parts.animCanvasGroup) _parts.animCanvasGroup->SetAlpha(alpha);
}

// Recolours the letter and shows or hides the active background. When animated, `index` staggers
// the cells of a word: index 4 starts at 0.4 s and ends at 0.65 s.
void UILetterCell::SetState(bool state, int index, bool animated) {
    StopSequence(_stateSequence);
    _isComplete = state;
    const engine::Color textColor = state ? _parts.activeTextColor : _parts.inactiveTextColor;
    const float backAlpha = state ? 1.0f : 0.0f;
    engine::Image* back = _parts.backActiveImage;
    engine::Text* text = _parts.letterText;
    if (!animated) {
        if (text) text->SetColor(textColor);
        if (back) {
            back->SetAlpha(backAlpha);
            // Restores full size in case an animated switch was stopped while the background was
            // still growing from 0.
            back->GetTransform()->SetLocalScale(engine::Vector3::One());
            SetObjectActive(back, state);
        }
        return;
    }
    // The background has to be active and at scale 0 before the tweens start, so that it can be
    // seen growing.
    if (back && state) {
        SetObjectActive(back, true);
        back->GetTransform()->SetLocalScale(engine::Vector3::Zero());
    }
    const float start = static_cast<float>(index) / 10.0f;
    auto sequence = engine::Sequence::Create();
    sequence.AppendInterval(start + kStateTime);
    if (text) sequence.Insert(start, engine::UITweens::Color(text, textColor, kStateTime));
    if (back) {
        sequence.Insert(start, engine::UITweens::Fade(back, backAlpha, kStateTime));
        if (state) sequence.Insert(start, engine::Tweens::Scale(back->GetTransform(), 1.0f, kStateTime));
    }
    engine::Ref<engine::Image> backRef = back;
    // When switching off, the image stays active until its fade has ended, and only then is it
    // deactivated.
    if (!state && back)
        sequence.AppendCallback([backRef] {
            if (backRef) backRef->GetGameObject()->SetActive(false);
        });
    _stateSequence = sequence.SetTarget(this);
}

// With no target, or with the cell's own parent as target, the local position is already the
// answer; otherwise it is converted through world space.
engine::Vector3 UILetterCell::GetLocalPosition(engine::Transform* targetTransform) const {
    engine::Transform* own = GetTransform();
    if (!targetTransform || own->Parent() == targetTransform) return own->LocalPosition();
    return targetTransform->InverseTransformPoint(own->Position());
}

void UILetterCell::ShowSelectLetterCell(bool animated) {
    if (animated) {
        ShowSelectLetterCell(-1, kSelectPulse);
    } else {
        _blinkTweener.Kill(false);
        if (_parts.blinkGameObject) _parts.blinkGameObject->SetActive(true);
        if (_parts.blinkCanvasGroup) _parts.blinkCanvasGroup->SetAlpha(1.0f);
    }
    // Remembers that the highlight belongs to a selection, so BlinkLetterCell can bring the pulse
    // back after using the same highlight.
    _selectBlinked = true;
}

void UILetterCell::ShowSelectLetterCell(int loops, float duration) {
    _blinkTweener.Kill(false);
    if (_parts.blinkGameObject) _parts.blinkGameObject->SetActive(true);
    if (engine::CanvasGroup* group = _parts.blinkCanvasGroup)
        _blinkTweener = engine::UITweens::Fade(group, 1.0f, duration).SetLoops(loops, engine::LoopType::Yoyo);
}

void UILetterCell::HideSelectLetterCell(bool animated) {
    // Cleared first, so the callback left in a blink sequence finds the selection gone and does
    // not light the highlight again.
    _selectBlinked = false;
    _blinkTweener.Kill(false);
    engine::CanvasGroup* group = _parts.blinkCanvasGroup;
    // The fade keeps the highlight active until it completes. Without a canvas group there is
    // nothing to fade, so it is switched off at once.
    if (animated && group) {
        engine::Ref<engine::GameObject> blink = _parts.blinkGameObject;
        _blinkTweener = engine::UITweens::Fade(group, 0.0f, kSelectFadeOut).OnComplete([blink] {
            if (blink) blink->SetActive(false);
        });
        return;
    }
    if (_parts.blinkGameObject) _parts.blinkGameObject->SetActive(false);
    if (group) group->SetAlpha(0.0f);
}

void UILetterCell::BlinkLetterCell(engine::Sequence& sequence, float delay, float time) {
    // The select pulse fades the same canvas group and would fight the blink.
    _blinkTweener.Kill(false);
    if (_parts.blinkGameObject) _parts.blinkGameObject->SetActive(true);
    engine::RectTransform* rect = _parts.blinkRectTransform;
    engine::CanvasGroup* group = _parts.blinkCanvasGroup;
    if (rect) {
        rect->SetLocalScale(engine::Vector3::Zero());
        sequence.Insert(delay, engine::Tweens::Scale(rect, 1.0f, time));
    }
    if (group) {
        group->SetAlpha(0.0f);
        sequence.Insert(delay, engine::UITweens::Fade(group, 1.0f, time));
        sequence.Insert(delay + time, engine::UITweens::Fade(group, 0.0f, time).SetLoops(kBlinkPlays, engine::LoopType::Yoyo));
    }
    // Checked now and again when the callback fires, because the selection may end while the blink
    // is playing.
    if (_selectBlinked) {
        engine::Ref<UILetterCell> self = this;
        sequence.InsertCallback(delay + time + kBlinkPlays * time, [self] {
            if (self && self->_selectBlinked) self->ShowSelectLetterCell(-1, kSelectPulse);
        });
    }
}

}  // namespace Vantor::Words
