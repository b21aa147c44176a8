#pragma once
#include <memory>
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "shell/map/LevelsMapScrollContext.h"

namespace Vantor::Screens::LevelsMap {

// A tappable point placed on a map chunk, showing one item of type T.
template <typename T>
class UIBaseMapPointItem : public engine::Behaviour {
public:
    void SetButton(engine::Button* button) { _button = button; }
    engine::Button* GetButton() const { return _button.Get(); }

    virtual void SetItem(const T& pointItem, std::shared_ptr<LevelsMapScrollContext> context) {
        _pointItem = pointItem;
        Context = std::move(context);
    }
    // Local position in the chunk; the point goes first among its siblings so later points draw over it.
    virtual void SetPosition(engine::Vector2 targetPosition) {
        GetTransform()->SetLocalPosition({targetPosition.x, targetPosition.y, 0});
        GetTransform()->SetAsFirstSibling();
    }
    virtual void SetActive(bool active) { GetGameObject()->SetActive(active); }

    const T& PointItem() const { return _pointItem; }

    std::shared_ptr<LevelsMapScrollContext> Context;

protected:
    void Awake() override {
        if (_button) _button->onClick.Add(this, &UIBaseMapPointItem::OnButtonClick);
    }
    virtual void OnButtonClick() = 0;

    engine::Ref<engine::Button> _button;
    T _pointItem{};
};

}  // namespace Vantor::Screens::LevelsMap
