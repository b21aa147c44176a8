#pragma once
// Base of a service that creates itself: `Instance` answers the registered component, else an
// active one found in the loaded scenes, else a new scene object named after T carrying a T,
// unless the application is quitting or the engine is stopping (then none).
#include <string>

#include "engine/core/Engine.h"

#include "foundation/ComponentSingleton.h"
#include "foundation/GameLog.h"
#include "foundation/TypeName.h"

namespace Vantor {

template <typename T>
class MonoBehaviourCreatedSingleton : public ComponentSingleton<T> {
public:
    static T* Instance() {
        T* instance = ComponentSingleton<T>::Registered();
        if (!instance && !ComponentSingleton<T>::IsQuit() && !engine::Engine::IsStopping()) {
            engine::GameObject* go = engine::GameObject::Create(TypeName<T>());
            T* created = go->template AddComponent<T>();
            instance = ComponentSingleton<T>::Registered();
            if (!instance) {
                ComponentSingleton<T>::Register(created);
                instance = created;
            }
        }
        return instance;
    }

    static T* CreateInstance() {
        T* instance = Instance();
        if (instance) ComponentSingleton<T>::Register(instance);
        GameLog::Log("{0} -> CreateInstance -> Instance = {1}", TypeName<T>(),
                     instance ? instance->ToString() : std::string("null"));
        return instance;
    }
};

}  // namespace Vantor
