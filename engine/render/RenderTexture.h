#pragma once

#include "engine/render/Texture.h"

namespace engine {

// A texture that a renderer draws into (screenshots, the sharing picture). Read it back with
// Renderer::ReadPixelsRgb(&target).
class RenderTexture : public Texture
{
public:
    RenderTexture(int width, int height);
    bool IsRenderTarget() const override { return true; }
};

} // namespace engine
