/*
 * Looks up the key once, in Start, so a key given later needs its text set directly.
 */
#include "shell/UILocalizedText.h"

#include "foundation/LocalizationManager.h"

namespace Vantor::Screens {

void UILocalizedText::Setup(engine::Text* text, std::string key) {
    _text = text;
    _key = std::move(key);
}

void UILocalizedText::Start() {
    if (_text) _text->SetText(LocalizationManager::GetLocalization(_key));
}

}  // namespace Vantor::Screens
