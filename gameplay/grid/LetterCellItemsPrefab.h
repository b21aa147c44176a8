#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor::Words {

class LetterCellBumblebeeItem;
class LetterCellFoodItem;
class LetterCellPresentItem;

// The cell item templates: a bee drawn with shapes, food pictures with a glow, a present box.
struct LetterCellItemsPrefab {
    static LetterCellBumblebeeItem* BuildBumblebee(engine::Transform* parent);
    static LetterCellFoodItem* BuildFood(engine::Transform* parent);
    static LetterCellFoodItem* BuildBadFood(engine::Transform* parent);
    static LetterCellPresentItem* BuildPresent(engine::Transform* parent);
};

}  // namespace Vantor::Words
