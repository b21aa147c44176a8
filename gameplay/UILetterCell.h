#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vector2.h"
#include "engine/tween/Tween.h"
#include "puzzle/EInventoryItem.h"
#include "puzzle/LevelItem.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace Vantor::Words {

class UITutorialFingerController;

// One cell of a words grid: one letter of one word, or of two where they cross. It draws its
// letter as text (or the weekly letter as a sprite) and plays the cell's animations; pooled cells
// return to blank with Initialize(). A grid lends cells from its pool and drives them:
//   UILetterCell* cell = CellsPool().GetObject(row);
//   cell->Initialize(level, /*sweetLetter=*/false);
//   cell->AddWord(U"CAT");
//   cell->OpenLetterCell(U'C', 0, /*appear=*/true, /*openEffect=*/true, [](UILetterCell* open) { ... });
class UILetterCell : public engine::Behaviour {
public:
    using CellCallback = std::function<void(UILetterCell*)>;
    using SelectCallback = std::function<void(UILetterCell*, EInventoryItem)>;
    using FingerCallback = std::function<void(UITutorialFingerController* finger, bool tapped)>;

    // The scene objects of a cell (its own children), wired by its prefab.
    struct Parts {
        engine::Ref<engine::Image> backgroundImage;
        engine::Ref<engine::Button> button;
        engine::Ref<engine::RectTransform> animPanel;
        engine::Ref<engine::CanvasGroup> animCanvasGroup;
        engine::Ref<engine::Image> letterImage;
        engine::Ref<engine::Text> letterText;
        engine::Ref<engine::RectTransform> letterRectTransform;
        engine::Ref<engine::CanvasGroup> letterCanvasGroup;
        engine::Ref<engine::Image> lightImage;
        engine::Ref<engine::GameObject> blinkGameObject;
        engine::Ref<engine::RectTransform> blinkRectTransform;
        engine::Ref<engine::CanvasGroup> blinkCanvasGroup;
        engine::Ref<engine::Image> backActiveImage;
        engine::Color activeTextColor = engine::Color::White();
        engine::Color inactiveTextColor = engine::Color::Black();
    };

    // Open pop: 0.58333 s after its delay.
    static constexpr float OpenAnimationTime = 0.58333f;

    void SetParts(const Parts& parts);

    // The letter is open.
    virtual bool IsOpened() const { return _isOpened; }
    virtual void SetIsOpened(bool value) { _isOpened = value; }
    // A word through the cell is complete (the complete look is on).
    virtual bool IsComplete() const { return _isComplete; }
    virtual void SetIsComplete(bool value) { _isComplete = value; }
    // The cell carries an item that acts when it opens.
    virtual bool IsSpecial() const { return static_cast<bool>(_openCellCallback); }
    // The cell holds the letter of the weekly phrase.
    virtual bool IsSweet() const { return _isSweet; }
    virtual void SetIsSweet(bool value) { _isSweet = value; }
    // The words through this cell (one, or two at a crossing).
    virtual const std::vector<std::u32string>& UsedWords() const { return _usedWords; }
    engine::RectTransform* RectTransform() const;
    // The letter last drawn (by opening or by a hint pulse); none after the reset.
    std::optional<char32_t> CurrentLetter() const { return _currentLetter; }
    bool IsSelectOffered() const { return _selectBlinked; }
    bool IsHintActive() const { return _hintActive; }
    EInventoryItem ClickInventoryItem() const { return _clickInventoryItem; }

    // Back to blank: closed, not complete, no letter, no callbacks, button and background off.
    virtual void Initialize();
    // The blank cell prepared for a level; a weekly-letter cell turns its button on.
    virtual void Initialize(const LevelItemPtr& levelItem, bool sweetLetter);
    virtual void ClearWord() { _usedWords.clear(); }
    virtual void AddWord(const std::u32string& word) { _usedWords.push_back(word); }
    // Marks the cell open and draws the letter, not yet visible.
    virtual void OpenLetterCell(char32_t letter);
    // The full open with its animation; `callback(cell)` when it ends.
    virtual void OpenLetterCell(char32_t letter, int index, bool appear, bool openEffect, CellCallback callback);
    // The weekly letter has opened.
    virtual void CheckSweetLetterOpen(UILetterCell* letterCellUi);
    virtual void SetTutorFinger(UITutorialFingerController* finger, FingerCallback clickCallback);
    virtual void HideTutorFinger(bool animated);
    virtual void SetLetterCell(char32_t letter, float opacity, bool isSweet);
    virtual void SetLetterChar(char32_t letter, bool isSweet);
    virtual void ResetEffects();
    virtual void PlayOpenStateAnimation(CellCallback callback);
    virtual void PlayOpenAnimation(float delay, CellCallback callback);
    virtual void PlayAlreadyExistAnimation(CellCallback callback);
    virtual void PlayOpenExtraAnimation(CellCallback callback);
    // Pulses the letter of a closed cell without opening it; nothing (and no callback) when open.
    virtual void HintLetterCell(char32_t letter, float opacity, float time, std::function<void()> callback);
    virtual void StopHintLetterCell();
    virtual void SetSpecialCell(CellCallback callback) { _openCellCallback = std::move(callback); }
    // The cell no longer counts as carrying an item.
    virtual void DisableSpecialItem() { _openCellCallback = nullptr; }
    virtual void OnCellButtonClick();
    virtual void OnSelectLetterCellButtonClick();
    virtual void ActivateBoosterSelector(EInventoryItem inventoryItem, SelectCallback callback, bool animated);
    virtual void DeactivateBoosterSelector(bool animated);
    virtual void OnSweetLetterButtonClick();
    virtual void Hide(float delay, engine::Vector2 offset, std::function<void()> callback);
    virtual void Hide(engine::Vector2 offset);
    virtual void Show(float delay, std::function<void()> callback);
    virtual void Show();
    // The complete look on or off; animated, it starts index/10 s late and lasts 0.25 s.
    virtual void SetState(bool state, int index, bool animated);

    // The cell's position in the space of `targetTransform`.
    engine::Vector3 GetLocalPosition(engine::Transform* targetTransform) const;
    void ShowSelectLetterCell(bool animated);
    void ShowSelectLetterCell(int loops, float duration);
    void HideSelectLetterCell(bool animated);
    // This cell's part of a word blink, laid into the word's sequence.
    void BlinkLetterCell(engine::Sequence& sequence, float delay, float time);

    // Read by tests and effects.
    const Parts& GetParts() const { return _parts; }

protected:
    void Awake() override;
    // A cell sized by its anchors learns its width in the layout pass: the letter follows it.
    void LateUpdate() override;

private:
    int LetterFontSize() const;
    void SetButtonOn(bool on);
    void SetLetterHolderOn(bool on);
    void StartOpenSequence(engine::Sequence sequence, CellCallback callback);
    bool IsFreshWeeklyLetter() const;
    void StopSequence(engine::Sequence& sequence);
    // The panel's tweens of a show or hide, from `start` into the sequence.
    using PanelTweens = std::function<void(engine::Sequence& sequence, float start, engine::RectTransform* panel)>;
    // After `delay`, the panel's tweens and the fade to `alpha`, then the callback.
    void PlayShowHide(float delay, float alpha, std::function<void()> callback, const PanelTweens& panelTweens);
    // At once: the panel's scale, its anchors moved by -offset and the alpha.
    void PlacePanel(engine::Vector3 scale, engine::Vector2 offset, float alpha);

    Parts _parts;
    bool _isOpened = false;
    bool _isComplete = false;
    SelectCallback _clickCallback;
    EInventoryItem _clickInventoryItem = EInventoryItem::NONE;
    std::optional<char32_t> _currentLetter;
    std::vector<std::u32string> _usedWords;
    CellCallback _openCellCallback;
    std::function<void()> _finishHintCallback;
    bool _isSweet = false;
    FingerCallback _clickSweetCallback;
    engine::Ref<UITutorialFingerController> _tutorialFingerController;
    bool _selectBlinked = false;
    engine::Tween _blinkTweener;
    engine::Sequence _letterSequence;
    engine::Sequence _letterHintSequence;
    bool _hintActive = false;
    engine::Sequence _showHideSequence;
    engine::Sequence _stateSequence;
};

}  // namespace Vantor::Words
