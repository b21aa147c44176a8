/*
 * Polls the keyboard in Update and runs a small prompt with two states. Closed, it waits for the
 * opening key; open, it sends keys to Close, Submit or Type, with the typed text kept in _typed
 * and the entry label given dots by Refresh. An accepted code turns the overlay on and opens its
 * panel. Whenever the prompt opens, closes or submits, Forget empties the buffer.
 */
#include "devtools/DevUIKeyboardActivator.h"

#include "devtools/DevUI.h"
#include "devtools/DeveloperSettings.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "foundation/BuildSettings.h"
#include "foundation/GameLog.h"

namespace Vantor {

namespace {
constexpr const char* PromptTitle = "Developer code";
constexpr const char* WrongTitle = "Wrong code";
}  // namespace

void DevUIKeyboardActivator::SetPrompt(engine::GameObject* prompt, engine::Text* title, engine::Text* entry) {
    _prompt = prompt;
    _title = title;
    _entry = entry;
}

bool DevUIKeyboardActivator::IsPromptOpen() const { return _prompt && _prompt->ActiveSelf(); }

std::string DevUIKeyboardActivator::EntryText() const { return _entry ? _entry->GetText() : std::string(); }

void DevUIKeyboardActivator::Update() {
    using engine::Input;
    using engine::KeyCode;
    if (!_prompt) return;
    if (!IsPromptOpen()) {
        if (!BuildSettings::IsDeveloperBuild()) return;  // no prompt in an ordinary build
        if (Input::GetKeyDown(KeyCode::BackQuote)) Open();
        // Leaving here keeps the key press that opened the prompt from closing it again below.
        return;
    }
    if (Input::GetKeyDown(KeyCode::BackQuote) || Input::GetKeyDown(KeyCode::Escape)) {
        Close();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Return)) {
        Submit();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace) && !_typed.empty()) {
        _typed.pop_back();
        Refresh();
    }
    if (Input::GetKeyDown(KeyCode::Space)) Type('_');
    // Letters come out in lower case, as Shift is not looked at: the key two after A gives 'c'.
    for (int k = static_cast<int>(KeyCode::A); k <= static_cast<int>(KeyCode::Z); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k))) Type(static_cast<char>('a' + (k - static_cast<int>(KeyCode::A))));
    for (int k = static_cast<int>(KeyCode::Alpha0); k <= static_cast<int>(KeyCode::Alpha9); ++k)
        if (Input::GetKeyDown(static_cast<KeyCode>(k)))
            Type(static_cast<char>('0' + (k - static_cast<int>(KeyCode::Alpha0))));
}

void DevUIKeyboardActivator::Open() {
    Forget();
    if (_title) _title->SetText(PromptTitle);
    Refresh();
    _prompt->SetActive(true);
}

void DevUIKeyboardActivator::Close() {
    Forget();
    Refresh();
    _prompt->SetActive(false);
}

void DevUIKeyboardActivator::Type(char c) {
    if (_typed.size() >= MaxLength) return;
    _typed.push_back(c);
    // Replaces the wrong-code title as soon as a new try begins.
    if (_title) _title->SetText(PromptTitle);
    Refresh();
}

void DevUIKeyboardActivator::Submit() {
    // The answer is taken first, so the typed text can be wiped whether or not it was accepted.
    const bool accepted = DeveloperSettings::IsDeveloperAccessCode(_typed);
    Forget();
    Refresh();
    if (!accepted) {
        GameLog::Log("DevUIKeyboardActivator -> Submit -> the code was not accepted");
        if (_title) _title->SetText(WrongTitle);
        return;
    }
    _prompt->SetActive(false);
    DevUI::SetActive(true);
    // SetActive does not open the panel by itself.
    DevUI::SetIsVisible(true);
    GameLog::Log("Activate DevUI");
}

void DevUIKeyboardActivator::Refresh() {
    if (!_entry) return;
    std::string dots;
    for (size_t i = 0; i < _typed.size(); ++i) dots += "\u2022";
    _entry->SetText(dots);
}

// Overwrites the typed characters before dropping them.
void DevUIKeyboardActivator::Forget() {
    // Must come before clear(), which leaves an empty range with nothing to overwrite.
    std::fill(_typed.begin(), _typed.end(), '\0');
    _typed.clear();
}

}  // namespace Vantor
