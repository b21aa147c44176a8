/*
 * Builds the scene object that carries AnalyticsManager and its settings.
 */
#include "services/AnalyticsManagerPrefab.h"

#include "engine/core/GameObject.h"
#include "services/AnalyticsManager.h"
#include "services/analytics/AnalyticsConfigs.h"
#include "services/analytics/AppMetricaObject.h"

namespace Vantor::Analytics {

engine::GameObject* AnalyticsManagerPrefab::Build() {
    AppMetricaObject::Register();
    auto* object = engine::GameObject::Create("AnalyticsManager");
    // Inactive while the component is added, so that Awake, which reads the configs through
    // Initialize, runs only after SetAnalyticsConfigs has stored them.
    object->SetActive(false);
    object->AddComponent<AnalyticsManager>()->SetAnalyticsConfigs(AnalyticsConfigs::Load());
    object->SetActive(true);
    return object;
}

}  // namespace Vantor::Analytics
