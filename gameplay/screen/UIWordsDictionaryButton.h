#pragma once
#include "gameplay/screen/UIBaseGameHelpButton.h"

namespace Vantor::Words {

// Opens the dictionary of the level's solved words, or says that it is still empty.
class UIWordsDictionaryButton : public UIBaseGameHelpButton {
public:
    void OnButtonClick() override;
};

}  // namespace Vantor::Words
