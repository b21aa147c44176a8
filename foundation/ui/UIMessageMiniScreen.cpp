/*
 * Runs a toast from opening to automatic close. Show either forwards to the loaded toast or opens
 * this screen and fills the label; OnBeforeShow readies the transparency, and OnAfterShow starts
 * the timed sequence that ends in Hide. A tap or a renewed show kills a running sequence before
 * starting its own fade, so that two animations do not compete for the same alpha.
 */
#include "foundation/ui/UIMessageMiniScreen.h"

#include "foundation/LocalizationManager.h"
#include "foundation/ui/CanvasGroupAdvancedMethods.h"
#include "foundation/ui/SequenceExtensions.h"

namespace Vantor::UI {

void UIMessageMiniScreen::Setup(engine::CanvasGroup* canvasGroup, engine::Text* messageText, engine::Button* button) {
    _canvasGroup = canvasGroup;
    _messageText = messageText;
    _button = button;
}

void UIMessageMiniScreen::Show(ELocalizationItem localizationItem, ELocalizationGroup localizationGroup,
                               bool animated, bool force) {
    const std::string text = LocalizationManager::GetLocalization(localizationItem, localizationGroup);
    if (!text.empty()) Show(text, animated, force);
}

void UIMessageMiniScreen::Show(const std::string& message, bool animated, bool force) {
    // A wrapper does not display the message itself; if Load gives no toast, the message is
    // dropped.
    if (IsResourcesWrapper()) {
        if (UIMessageMiniScreen* toast = Load()) toast->Show(message, animated, force);
        return;
    }
    Show(animated, force);
    if (_messageText) _messageText->SetText(message);
}

void UIMessageMiniScreen::Start() {
    if (_button) _button->onClick.Add(this, &UIMessageMiniScreen::OnButtonClick);
}

void UIMessageMiniScreen::OnButtonClick() {
    // Only a running sequence can be dismissed, so a second tap during the fade started below is
    // ignored.
    if (!SequenceExtensions::IfSafeActive(_sequence)) return;
    // Killed without completing, so the sequence's own Hide callback does not run as well.
    SequenceExtensions::SafeKill(_sequence);
    _fadeOut = CanvasGroupAdvancedMethods::Fade(_canvasGroup.Get(), 0, FadeTime);
    // With no fade there is no completion to wait for, so the hide happens at once.
    if (_fadeOut.IsNull())
        Hide(true, false);
    else
        _fadeOut.OnComplete([this] { Hide(true, false); });
}

void UIMessageMiniScreen::OnBeforeShow() {
    SetScreenState(EScreenState::OPENING);
    // A toast still on display fades out first, and the flag and state that the direct path sets
    // immediately wait for that fade to end.
    if (SequenceExtensions::IfSafeActive(_sequence)) {
        SequenceExtensions::SafeKill(_sequence);
        _fadeOut = CanvasGroupAdvancedMethods::Fade(_canvasGroup.Get(), 0, FadeTime);
        _fadeOut.OnComplete([this] {
            _showEvent = true;
            SetScreenState(true);
        });
        return;
    }
    // Starts from transparent, so the sequence's first fade has something to bring in.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    _showEvent = true;
    SetScreenState(true);
}

void UIMessageMiniScreen::OnAfterShow() {
    SetScreenState(EScreenState::OPEN);
    PlayShowSequence(StayTime);
}

// With StayTime the whole run lasts 0.5 + 3 + 0.5 = 4 seconds before Hide.
void UIMessageMiniScreen::PlayShowSequence(float time) {
    _sequence = engine::Sequence::Create();
    _sequence.SetTarget(this);
    _sequence.Append(CanvasGroupAdvancedMethods::Fade(_canvasGroup.Get(), 1, FadeTime));
    _sequence.AppendInterval(time);
    _sequence.Append(CanvasGroupAdvancedMethods::Fade(_canvasGroup.Get(), 0, FadeTime));
    _sequence.OnComplete([this] { Hide(true, false); });
}

}  // namespace Vantor::UI
