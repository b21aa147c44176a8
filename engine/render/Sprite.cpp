/*
 * Describes the part of a shared texture to draw and converts its pixel rectangle to texture
 * coordinates. Load builds on Create, which passes a null texture on as a null sprite. The
 * coordinates are computed on each call from the texture's current size.
 */
#include "engine/render/Sprite.h"

#include "engine/core/ChangeTracker.h"
#include "engine/render/Texture.h"

namespace engine {

void Sprite::SetBorder(float left, float bottom, float right, float top)
{
    // The Rect is used as four plain numbers here: its width holds the right border and its height
    // the top one.
    border_ = Rect(left, bottom, right, top);
    ChangeTracker::MarkVisible();
}

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixelsPerUnit_(pixelsPerUnit)
{
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture)
{
    if (!texture)
        return nullptr;
    const Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    auto sprite = std::make_shared<Sprite>(texture, rect);
    sprite->SetName(texture->Name());
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) { return Create(Texture::Load(path)); }

Vector2 Sprite::UvMin() const
{
    // Together with UvMax this falls back to the full 0..1 range and avoids dividing by zero.
    if (!texture_ || texture_->Width() == 0 || texture_->Height() == 0)
        return {0, 0};
    // For example, x = 32 in a texture 128 wide gives u = 0.25.
    return {rect_.x / texture_->Width(), rect_.y / texture_->Height()};
}

Vector2 Sprite::UvMax() const
{
    if (!texture_ || texture_->Width() == 0 || texture_->Height() == 0)
        return {1, 1};
    return {rect_.XMax() / texture_->Width(), rect_.YMax() / texture_->Height()};
}

} // namespace engine
