/*
 * Alpha helpers that tolerate a null graphic: the setter then does nothing and the fade gives back
 * a default-constructed tween.
 */
#include "foundation/ui/GraphicsAdvancedMethods.h"

#include "engine/ui/UITweens.h"

namespace Vantor::UI {

void GraphicsAdvancedMethods::SetAlpha(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

engine::Tween GraphicsAdvancedMethods::Fade(engine::Graphic* graphic, float alpha, float time) {
    return graphic ? engine::UITweens::Fade(graphic, alpha, time) : engine::Tween();
}

}  // namespace Vantor::UI
