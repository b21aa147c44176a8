#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"

#include <memory>
#include <string>

namespace engine {

class Texture;

// A part of a texture to draw: its rectangle in texture pixels (origin at the top-left), the
// pivot, pixels per unit and the 9-slice border (left, bottom, right, top) in pixels.
class Sprite
{
public:
    Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);

    // The whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    // A PNG file as one sprite; null when it cannot be read.
    static std::shared_ptr<Sprite> Load(const std::string& path);

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const Rect& TextureRect() const { return rect_; }
    Vector2 Pivot() const { return pivot_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    // left, bottom, right, top in pixels
    const Rect& Border() const { return border_; }
    void SetBorder(float left, float bottom, float right, float top);
    bool HasBorder() const { return border_.x > 0 || border_.y > 0 || border_.width > 0 || border_.height > 0; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Texture coordinates of the rect (0..1, v down).
    Vector2 UvMin() const;
    Vector2 UvMax() const;

private:
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    Rect border_;
    std::string name_;
};

} // namespace engine
