#pragma once
// Base of a component placed in a scene that is the one instance of its type. `Instance` finds
// the live object and never creates one; a second copy destroys its scene object when created.
#include "foundation/ComponentSingleton.h"

namespace Vantor {

template <typename T>
class MonoBehaviourSingleton : public ComponentSingleton<T> {
public:
    // The registered instance, or the first active T in the loaded scenes; may be none.
    static T* Instance() { return ComponentSingleton<T>::Registered(); }

protected:
    // Destroying a registered instance that was kept across loads counts as quitting.
    void OnDestroy() override {
        if (ComponentSingleton<T>::HasInstance() && Instance() == static_cast<T*>(this) &&
            ComponentSingleton<T>::IsDontDestroy())
            ComponentSingleton<T>::_isQuit = true;
        ComponentSingleton<T>::OnDestroy();
    }
};

}  // namespace Vantor
