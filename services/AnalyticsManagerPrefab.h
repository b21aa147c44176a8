#pragma once
// The analytics manager object of the first scene, with the project's analytics settings.
namespace engine {
class GameObject;
}

namespace Vantor::Analytics {

class AnalyticsManagerPrefab {
public:
    // Creates "AnalyticsManager" in the scene being built; it keeps itself across scene loads.
    static engine::GameObject* Build();
};

}  // namespace Vantor::Analytics
