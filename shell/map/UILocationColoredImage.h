#pragma once
#include "engine/ui/Graphic.h"
#include "shell/map/UIBaseLocationConfig.h"

namespace Vantor::Screens::Location {

// Tints a graphic with the main colour of the current level's map chunk.
class UILocationColoredImage : public UIBaseLocationConfig<engine::Graphic> {
public:
    void SetOpacity(float opacity) { _opacity = opacity; }

protected:
    void SetConfig(const ConfigPtr& config) override;

private:
    float _opacity = 1;
};

}  // namespace Vantor::Screens::Location
