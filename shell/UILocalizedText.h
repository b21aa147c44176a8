#pragma once
// Fills a text with its translation when it starts, so that a window built before the game
// language is applied still shows the player's language.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Vantor::Screens {

class UILocalizedText : public engine::Behaviour {
public:
    void Setup(engine::Text* text, std::string key);
    const std::string& Key() const { return _key; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> _text;
    std::string _key;
};

}  // namespace Vantor::Screens
