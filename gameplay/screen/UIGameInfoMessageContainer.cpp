/*
 * Shows a message strip for a given time and then fades it out. Show prepares the strip and starts
 * ShowRoutine, which fades in, waits, fades out and ends in Hide. The coroutine handle is the
 * shared state: a new Show stops the running routine, so one message's timer can't close the next.
 * Hide may also be called from outside, and then closes the strip at once.
 */
#include "gameplay/screen/UIGameInfoMessageContainer.h"

#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundation/CoroutineExecutor.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"

namespace Vantor::Words {

void UIGameInfoMessageContainer::Setup(engine::GameObject* strip, engine::CanvasGroup* group,
                                       engine::RectTransform* layoutRoot, engine::Image* backImage,
                                       engine::Text* messageText) {
    _mainGameObject = strip;
    _mainCanvasGroup = group;
    _rectTransform = layoutRoot;
    _backImage = backImage;
    _messageText = messageText;
}

void UIGameInfoMessageContainer::Show(const std::string& text, float time) {
    if (text.empty()) {
        Hide();
        return;
    }
    if (_messageText) _messageText->SetText(text);
    // The old timer is stopped before the strip is prepared again.
    CoroutineExecutor::Stop(_showCoroutine);
    if (_mainGameObject) _mainGameObject->SetActive(true);
    if (_rectTransform) engine::LayoutRebuilder::MarkLayoutForRebuild(_rectTransform.Get());
    if (_mainCanvasGroup) {
        // Stopping the routine doesn't end a fade it has started, so the tween is killed too,
        // before alpha is reset.
        engine::Tweens::Kill(_mainCanvasGroup.Get());
        _mainCanvasGroup->SetAlpha(0);
    }
    _showCoroutine = CoroutineExecutor::LocalExecute(ShowRoutine(this, time), GetGameObject());
}

engine::Routine UIGameInfoMessageContainer::ShowRoutine(engine::Ref<UIGameInfoMessageContainer> self, float time) {
    UI::CanvasGroupAdvancedMethods::Show(self->_mainCanvasGroup.Get(), FadeTime, false);
    // The fade-in isn't awaited, so it counts as part of `time`; the fade-out comes on top.
    co_await engine::WaitForSeconds(time);
    // The container may have been destroyed during the wait, so the Ref is tested again after each
    // pause.
    if (!self) co_return;
    engine::CanvasGroup* group = self->_mainCanvasGroup.Get();
    engine::Tweens::Kill(group);
    // The flag is shared with the fade's callback, which may still be called after this routine
    // has been stopped and its frame is gone.
    auto faded = std::make_shared<bool>(false);
    UI::CanvasGroupAdvancedMethods::Hide(group, FadeTime, false, [faded] { *faded = true; });
    bool* done = faded.get();
    co_await engine::WaitUntil([done] { return *done; });
    if (self) {
        // Cleared first, because Hide stops whatever the handle names, and that would be the
        // routine now running.
        self->_showCoroutine = {};
        self->Hide();
    }
}

void UIGameInfoMessageContainer::Hide() {
    if (!_mainGameObject || !_mainGameObject->ActiveSelf()) return;
    CoroutineExecutor::Stop(_showCoroutine);
    _showCoroutine = {};
    if (_mainCanvasGroup) engine::Tweens::Kill(_mainCanvasGroup.Get());
    engine::Debug::Log("UIGameInfoMessageContainer -> Hide");
    // A colour set for one message lasts until the strip hides; the next starts from black.
    SetColor(engine::Color::Black());
    _mainGameObject->SetActive(false);
}

void UIGameInfoMessageContainer::SetColor(engine::Color color) {
    if (_backImage) _backImage->SetColor(color);
}

}  // namespace Vantor::Words
