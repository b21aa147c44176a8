/*
 * Registers a prefab whose component starts the AppMetrica SDK when it wakes, so creating the
 * prefab by name is what launches the SDK.
 */
#include "services/analytics/AppMetricaObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Prefabs.h"
#include "sdk/analytics/AnalyticsSdkService.h"

namespace Vantor::Analytics {

void AppMetricaObject::Register() {
    // A repeated call keeps the existing registration instead of adding a second one.
    if (engine::Prefabs::Has(PrefabName)) return;
    engine::Prefabs::Register(PrefabName, [](engine::Transform* parent) {
        auto* object = engine::GameObject::Create(PrefabName, parent);
        object->AddComponent<AppMetricaObject>();
        return object;
    });
}

void AppMetricaObject::Awake() {
    engine::Object::DontDestroyOnLoad(GetGameObject());
    sdk::analytics::AnalyticsSdkService::Get(sdk::analytics::Provider::AppMetrica)->Start();
}

}  // namespace Vantor::Analytics
