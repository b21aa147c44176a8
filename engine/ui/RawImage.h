#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/Graphic.h"

#include <memory>

namespace engine {

class Texture;

// A texture drawn over its rect, through a rectangle of texture coordinates (0..1, v up).
class RawImage : public Graphic
{
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture)
    {
        texture_ = std::move(texture);
        SetVerticesDirty();
    }
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect rect)
    {
        uvRect_ = rect;
        SetVerticesDirty();
    }
    void SetNativeSize();

    void Paint(UIPaintContext& context) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

} // namespace engine
