#pragma once
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/MonoBehaviourSingleton.h"

namespace Vantor::Words {

// A strip of text near the letter wheel: fades in, stays for the given time, fades out.
class UIGameInfoMessageContainer : public MonoBehaviourSingleton<UIGameInfoMessageContainer> {
public:
    static constexpr float FadeTime = 0.5f;

    // Shows the text for `time` seconds counted from the start of the fade-in; an empty text hides.
    void Show(const std::string& text, float time);
    void Hide();
    void Initialize() { Hide(); }
    void SetColor(engine::Color color);

    engine::GameObject* Strip() const { return _mainGameObject.Get(); }
    engine::CanvasGroup* StripCanvasGroup() const { return _mainCanvasGroup.Get(); }
    engine::Text* MessageText() const { return _messageText.Get(); }
    engine::Image* BackImage() const { return _backImage.Get(); }

    void Setup(engine::GameObject* strip, engine::CanvasGroup* group, engine::RectTransform* layoutRoot,
               engine::Image* backImage, engine::Text* messageText);

private:
    static engine::Routine ShowRoutine(engine::Ref<UIGameInfoMessageContainer> self, float time);

    engine::Ref<engine::GameObject> _mainGameObject;
    engine::Ref<engine::CanvasGroup> _mainCanvasGroup;
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::Image> _backImage;
    engine::Ref<engine::Text> _messageText;
    engine::Coroutine _showCoroutine;
};

}  // namespace Vantor::Words
