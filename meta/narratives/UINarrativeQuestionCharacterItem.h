#pragma once
// A character item that asks a question: its answer buttons fade in after the text and report
// the answer once.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "meta/narratives/NarrativeQuestionButtonUI.h"
#include "meta/narratives/UINarrativeCharacterItem.h"

namespace Vantor::Narratives {

class UINarrativeQuestionCharacterItem : public UINarrativeCharacterItem {
public:
    using AnswerCallback = std::function<void(ENarrativeAnswer)>;

    static constexpr float ButtonsShowTime = 0.5f;
    static constexpr float ButtonsHideTime = 0.25f;

    // Scene data.
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    std::vector<engine::Ref<NarrativeQuestionButtonUI>> _buttons;

    void Show(const std::string& text, bool justUpdateText) override;
    void SetButtonsText(ENarrativeAnswer answer, ELocalizationItem localizationItem);
    void SetButtonsText(ENarrativeAnswer answer, const std::string& text);
    void SetCallback(AnswerCallback callback) { _callback = std::move(callback); }
    // The button of an answer; none when the item has none.
    NarrativeQuestionButtonUI* AnswerButton(ENarrativeAnswer answer);

    virtual void CheckAnswerButtons();
    void OnButtonClick(ENarrativeAnswer answer, bool sendEvent);

protected:
    void Awake() override;
    void HideNarrative(engine::Sequence& sequence) override;

    std::map<ENarrativeAnswer, engine::Ref<NarrativeQuestionButtonUI>> _answerButtons;
    AnswerCallback _callback;
};

}  // namespace Vantor::Narratives
