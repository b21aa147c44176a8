#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace pellow {

// Shows where the player stands (the first open level and the coin balance) once the game's
// services have started.
class TitleProgressLabel : public engine::Behaviour
{
public:
    void SetLabel(engine::Text* label) { label_ = label; }

protected:
    void Start() override;

private:
    engine::Ref<engine::Text> label_;
};

} // namespace pellow
