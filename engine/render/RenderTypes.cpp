/*
 * Takes the scale from the determinant, so mirroring does not matter: a=2, d=8 gives 4.
 */
#include "engine/render/RenderTypes.h"

#include <cmath>

namespace engine {

float Affine2D::Scale() const { return std::sqrt(std::fabs(a * d - b * c)); }

} // namespace engine
