#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "shell/CrossSceneController.h"
#include "shell/LevelsMapItemConfig.h"

namespace Vantor::Screens::Location {

// A graphic themed by the map chunk of the current level: it takes the chunk config carried
// across scenes when enabled and follows its changes while enabled.
template <typename T>
class UIBaseLocationConfig : public engine::Behaviour {
public:
    using ConfigPtr = LevelsMap::LevelsMapItemConfigPtr;

    void SetItem(T* item) { _item = item; }
    T* Item() const { return _item.Get(); }

    virtual void CheckConfig(const ConfigPtr& config) {
        if (_item && config) SetConfig(config);
    }

protected:
    virtual void SetConfig(const ConfigPtr& config) = 0;

    void OnEnable() override {
        CheckConfig(CrossSceneController::LocationConfig());
        CrossSceneController::onChangeLevelConfig.Add(this, &UIBaseLocationConfig::CheckConfig);
    }
    void OnDisable() override { CrossSceneController::onChangeLevelConfig.Remove(this, &UIBaseLocationConfig::CheckConfig); }

    engine::Ref<T> _item;
};

}  // namespace Vantor::Screens::Location
