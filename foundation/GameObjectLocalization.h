#pragma once
// Shows the child object that belongs to the current language and hides the others.
#include <map>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "foundation/ELanguage.h"

namespace Vantor {

class GameObjectLocalization : public engine::Behaviour {
public:
    void OnChangeLocalization();
    virtual void SetLocalization(ELanguage language);

    // Set by the scene's builder.
    std::map<ELanguage, engine::Ref<engine::GameObject>> _gameObjects;

protected:
    void Start() override;
};

}  // namespace Vantor
