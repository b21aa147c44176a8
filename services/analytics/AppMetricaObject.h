#pragma once
// The packed object that starts the second analytics SDK: the analytics core creates it by its
// name, and the object starts the SDK when it wakes. It stays across scene loads.
#include "engine/core/Behaviour.h"

namespace Vantor::Analytics {

class AppMetricaObject : public engine::Behaviour {
public:
    static constexpr const char* PrefabName = "AppMetrica";

    // Packs the object under PrefabName (once per engine run).
    static void Register();

protected:
    void Awake() override;
};

}  // namespace Vantor::Analytics
