#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"

namespace engine {
class Text;
}

namespace Vantor::Words {

// One square of a points line of the score grid's panel: blank or one piece of the text.
class WordsSpecialScoreCellUI : public engine::Behaviour {
public:
    void SetText(engine::Text* scoreText);
    engine::RectTransform* RectTransform() const { return GetGameObject()->GetRectTransform(); }
    // The text shown, "" when blank.
    std::string Shown() const;

    // A blank square.
    virtual void Initialize();
    virtual void Initialize(const std::string& score);
    virtual void Initialize(char32_t score);

private:
    engine::Ref<engine::Text> _scoreText;
};

}  // namespace Vantor::Words
