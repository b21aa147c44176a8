#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Vantor::Words {

class UILetterCell;

// The letter cell template: a rounded tile with a rim, the complete-look tile, the open flash,
// the select highlight and a big bold letter. Copies made from it (pools) are built afresh.
struct UILetterCellPrefab {
    static engine::GameObject* Build(engine::Transform* parent);
    static UILetterCell* BuildCell(engine::Transform* parent);
};

}  // namespace Vantor::Words
