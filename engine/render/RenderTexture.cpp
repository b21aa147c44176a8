/*
 * Only hands the size on to Texture; it adds no state.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

RenderTexture::RenderTexture(int width, int height) : Texture(width, height) {}

} // namespace engine
