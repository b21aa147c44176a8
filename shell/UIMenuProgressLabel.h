#pragma once
// The menu's line under the title: the level the Play button opens and the coin balance, filled
// once the game's services have started.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace Vantor::Screens {

class UIMenuProgressLabel : public engine::Behaviour {
public:
    void Setup(engine::Text* levelText, engine::Text* coinsText);
    void Refresh();

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::Text> _coinsText;
};

}  // namespace Vantor::Screens
