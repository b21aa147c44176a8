/*
 * Takes red, green and blue from the config's main colour and alpha from the component's opacity.
 */
#include "shell/map/UILocationColoredImage.h"

namespace Vantor::Screens::Location {

void UILocationColoredImage::SetConfig(const ConfigPtr& config) {
    const engine::Color main = config->MainColor;
    _item->SetColor({main.r, main.g, main.b, _opacity});
}

}  // namespace Vantor::Screens::Location
