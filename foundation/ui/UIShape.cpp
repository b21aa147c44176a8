/*
 * Creates a UI child under the parent, sizes and places its rectangle, then adds the image that
 * draws the outline and colour. The image is returned so that the caller can adjust it further.
 */
#include "foundation/ui/UIShape.h"

#include "engine/core/GameObject.h"

namespace Vantor::UI {

engine::Image* UIShape::Add(engine::Transform* parent, const std::string& name, engine::Vector2 size,
                            engine::Color color, engine::Image::Shape shape, float cornerRadius,
                            engine::Vector2 position) {
    auto* go = engine::GameObject::CreateUI(name, parent);
    go->GetRectTransform()->SetSizeDelta(size);
    go->GetRectTransform()->SetAnchoredPosition(position);
    auto* image = go->AddComponent<engine::Image>();
    image->SetShape(shape);
    image->SetCornerRadius(cornerRadius);
    image->SetColor(color);
    // Set explicitly so that a decorative shape does not take the taps meant for a control beneath
    // it.
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace Vantor::UI
