#pragma once
// One answer button of a question narrative.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/ELocalizationItem.h"
#include "meta/ENarrativeAnswer.h"

namespace Vantor::Narratives {

class NarrativeQuestionButtonUI : public engine::Behaviour {
public:
    // Scene data.
    ENarrativeAnswer _answer = ENarrativeAnswer::NO;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Text> _buttonText;
    bool _sendEvent = true;

    engine::Event<ENarrativeAnswer, bool> onClick;  // (answer, send the analytics event)

    ENarrativeAnswer Answer() const { return _answer; }
    // NONE hides the button; any other text shows it with its translation.
    virtual void SetText(ELocalizationItem localizationItem);
    // An empty text hides the button.
    virtual void SetText(const std::string& buttonText);

    void OnButtonClick();

protected:
    void Awake() override;
};

}  // namespace Vantor::Narratives
