/*
 * Answers for a component through its game object; with none attached, the transforms are null and
 * the name is the component's own.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Transform* Component::GetTransform() const { return gameObject_ ? gameObject_->GetTransform() : nullptr; }

RectTransform* Component::GetRectTransform() const
{
    return gameObject_ ? gameObject_->GetRectTransform() : nullptr;
}

const std::string& Component::Name() const { return gameObject_ ? gameObject_->Name() : Object::Name(); }

// When attached, this renames the game object itself, so its other components report the new name
// too.
void Component::SetName(std::string name)
{
    if (gameObject_)
        gameObject_->SetName(std::move(name));
    else
        Object::SetName(std::move(name));
}

} // namespace engine
