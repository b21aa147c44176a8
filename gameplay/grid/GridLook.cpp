/*
 * Builds the rounded shapes that the grid prefabs are drawn with.
 */
#include "gameplay/grid/GridLook.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Vantor::Words::GridLook {

engine::Image* RoundedChild(const char* name, engine::Transform* parent, engine::Color color, float left, float bottom,
                            float right, float top) {
    auto* object = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = object->GetRectTransform();
    rect->Stretch();
    rect->SetOffsetMin({left, bottom});
    // Insets are given as positive distances, while the max offset points outwards, so right and
    // top are negated. A negative inset makes the child larger than its parent.
    rect->SetOffsetMax({-right, -top});
    auto* image = object->AddComponent<engine::Image>();
    image->SetShape(engine::Image::Shape::RoundedRectangle);
    image->SetCornerRadius(CornerRadius);
    image->SetColor(color);
    return image;
}

engine::Image* Tile(const char* name, engine::Transform* parent, engine::Color rim, engine::Color face) {
    engine::Image* back = RoundedChild(name, parent, rim, 2, 2, 2, 2);
    // On a 120 unit parent the rim is 116 by 116 and the face 110 by 107.
    engine::Image* top = RoundedChild("Face", back->GetTransform(), face, 3, 7, 3, 2);
    top->SetRaycastTarget(false);
    return back;
}

}  // namespace Vantor::Words::GridLook
