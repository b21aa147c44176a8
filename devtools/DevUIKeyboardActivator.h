#pragma once
// The desktop's way into developer mode: the key ` opens a prompt that takes the developer access
// code (letters and digits; Space types the underscore), Return checks it, Escape or ` closes it.
// The prompt shows one dot per character; neither the typed text nor the code is ever logged.
// Only a developer build opens the prompt.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace Vantor {

class DevUIKeyboardActivator : public engine::Behaviour {
public:
    static constexpr size_t MaxLength = 32;

    void SetPrompt(engine::GameObject* prompt, engine::Text* title, engine::Text* entry);
    bool IsPromptOpen() const;
    // The dots shown for the typed characters.
    std::string EntryText() const;

protected:
    void Update() override;

private:
    void Open();
    void Close();
    void Submit();
    void Type(char c);
    void Refresh();
    void Forget();

    engine::Ref<engine::GameObject> _prompt;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _entry;
    std::string _typed;
};

}  // namespace Vantor
