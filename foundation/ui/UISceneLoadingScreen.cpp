/*
 * Runs the loading curtain with one sequence shared by all animated calls. Each public show or
 * hide first kills the running sequence, so the latest call wins. The animated forms then build a
 * new timeline in which the items and the canvas group's fade take the same MoveTime. Hiding ends
 * in Close, which must come after the last tween or the curtain would vanish halfway.
 */
#include "foundation/ui/UISceneLoadingScreen.h"

#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::UI {

void UISceneLoadingScreen::Setup(engine::GameObject* root, engine::Canvas* canvas, engine::CanvasGroup* canvasGroup,
                                 std::vector<UISceneLoadingItem*> items) {
    _gameObject = root;
    _canvas = canvas;
    _canvasGroup = canvasGroup;
    _items.assign(items.begin(), items.end());
}

// A duplicate stops after the base call, so only the accepted instance is kept across scenes and
// starts out hidden.
void UISceneLoadingScreen::Awake() {
    MonoBehaviourSingleton<UISceneLoadingScreen>::Awake();
    if (!IsInstance()) return;
    SetDontDestroy();
    Hide();
}

// The old sequence is killed before its handle is overwritten; otherwise it would go on moving the
// same items with nothing here left to stop it.
void UISceneLoadingScreen::StartSequence() {
    SequenceExtensions::SafeKill(_sequence);
    _sequence = engine::Sequence::Create();
    _sequence.SetTarget(this);
}

void UISceneLoadingScreen::InsertFade(float delay, float alpha) {
    if (_canvasGroup) _sequence.Insert(delay, CanvasGroupAdvancedMethods::Fade(_canvasGroup.Get(), alpha, MoveTime));
}

void UISceneLoadingScreen::Close() {
    if (_gameObject) _gameObject->SetActive(false);
    if (_canvas) _canvas->SetEnabled(false);
}

// Killing first keeps a pending hide from fading the curtain or closing it after this call. The
// items and alpha are set before the root is activated, so it appears already in place.
void UISceneLoadingScreen::Show() {
    SequenceExtensions::SafeKill(_sequence);
    if (_canvas) _canvas->SetEnabled(true);
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    ShowItems();
    if (_gameObject) _gameObject->SetActive(true);
}

void UISceneLoadingScreen::Hide() {
    SequenceExtensions::SafeKill(_sequence);
    Close();
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    HideItems();
}

void UISceneLoadingScreen::ShowAnimated(std::function<void()> callback) {
    StartSequence();
    if (_canvas) _canvas->SetEnabled(true);
    if (_gameObject) _gameObject->SetActive(true);
    ShowItems(_sequence, 0, MoveTime);
    InsertFade(0, 1);
    _sequence.OnComplete([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// The canvas stays on during the delay and the slide, and Close runs before the callback, so the
// callback finds the curtain already off.
void UISceneLoadingScreen::HideAnimated(float delay, std::function<void()> callback) {
    StartSequence();
    HideItems(_sequence, delay, MoveTime);
    InsertFade(delay, 0);
    _sequence.OnComplete([this, callback = std::move(callback)] {
        Close();
        if (callback) callback();
    });
}

// Here duration is the time the curtain stays fully shown, not the whole run. With duration 2, it
// slides in from 0 to 1, calls showCallback at 1, slides out from 3 to 4, and then closes and
// calls hideCallback.
void UISceneLoadingScreen::ShowHideAnimated(float duration, std::function<void()> showCallback,
                                            std::function<void()> hideCallback) {
    StartSequence();
    if (_canvas) _canvas->SetEnabled(true);
    if (_gameObject) _gameObject->SetActive(true);
    ShowItems(_sequence, 0, MoveTime);
    InsertFade(0, 1);
    _sequence.InsertCallback(MoveTime, [showCallback = std::move(showCallback)] {
        if (showCallback) showCallback();
    });
    HideItems(_sequence, duration + MoveTime, MoveTime);
    InsertFade(duration + MoveTime, 0);
    _sequence.OnComplete([this, hideCallback = std::move(hideCallback)] {
        Close();
        if (hideCallback) hideCallback();
    });
}

void UISceneLoadingScreen::ShowItems() {
    for (auto& item : _items)
        if (item) item->Show();
}

void UISceneLoadingScreen::HideItems() {
    for (auto& item : _items)
        if (item) item->Hide();
}

void UISceneLoadingScreen::ShowItems(engine::Sequence& sequence, float delay, float duration) {
    for (auto& item : _items)
        if (item) item->Show(sequence, delay, duration);
}

void UISceneLoadingScreen::HideItems(engine::Sequence& sequence, float delay, float duration) {
    for (auto& item : _items)
        if (item) item->Hide(sequence, delay, duration);
}

}  // namespace Vantor::UI
