/*
 * Copies the UI rectangle's width and height into the emitter's shape scale on enable, with zero
 * depth.
 */
#include "foundation/ui/UIParticlesShape.h"

namespace Vantor::Tools {

void UIParticlesShape::OnEnable() {
    if (!_rectTransform || !_particleSystem) return;
    const engine::Vector2 size = _rectTransform->GetRect().Size();
    _particleSystem->SetShapeScale(engine::Vector3(size.x, size.y, 0));
}

}  // namespace Vantor::Tools
