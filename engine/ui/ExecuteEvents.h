#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventHandlers.h"

namespace engine {

// Finds and calls event handlers on objects.
class ExecuteEvents
{
public:
    // The handlers of type H on the object itself (active and enabled components only).
    template <class H>
    static std::vector<H*> Handlers(GameObject* object)
    {
        std::vector<H*> found;
        if (!object || !object->ActiveInHierarchy())
            return found;
        for (const auto& component : object->Components()) {
            auto* handler = dynamic_cast<H*>(component.get());
            if (!handler)
                continue;
            if (auto* behaviour = dynamic_cast<Behaviour*>(component.get()); behaviour && !behaviour->Enabled())
                continue;
            found.push_back(handler);
        }
        return found;
    }

    template <class H>
    static bool CanHandle(GameObject* object) { return !Handlers<H>(object).empty(); }

    // The object itself or its nearest parent with a handler of type H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* object)
    {
        for (Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent())
            if (CanHandle<H>(t->GetGameObject()))
                return t->GetGameObject();
        return nullptr;
    }

    // Calls `fn` on each handler of type H on the object; false when it has none.
    template <class H, class F>
    static bool Execute(GameObject* object, F&& fn)
    {
        const Ref<GameObject> alive(object);
        const auto handlers = Handlers<H>(object);
        for (H* handler : handlers) {
            if (!alive)
                break;
            fn(*handler);
        }
        return !handlers.empty();
    }

    // Execute on the first object up the hierarchy that handles H; returns that object.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* object, F&& fn)
    {
        GameObject* target = GetEventHandler<H>(object);
        if (target)
            Execute<H>(target, fn);
        return target;
    }
};

} // namespace engine
