#pragma once
// A sector whose type is dealt when the wheel opens: it names its type ("LuckyWheel_Item_<type>")
// and holds a copy of the runtime item (picture) of that type under its root.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "meta/luckywheel/DailyRewardItemUI.h"
#include "meta/luckywheel/UILuckyWheelRuntimeItem.h"

namespace Vantor::Screens::LuckyWheel {

class UILuckyWheelDynamicItem : public DailyRewardItemUI {
public:
    static constexpr const char* NameKeyPrefix = "LuckyWheel_Item_";

    // Scene data.
    engine::Ref<engine::Text> _nameText;
    engine::Ref<engine::Transform> _runtimeRoot;

    void SetType(ELuckyWheelItemType type) override;
    using DailyRewardItemUI::Type;

    // Replaces the current runtime item by a copy of the template (none for no template).
    virtual void SetRuntimeItem(engine::GameObject* itemTemplate);
    virtual UILuckyWheelRuntimeItem* RuntimeItem() const { return _runtimeItem.Get(); }
    template <typename T>
    T* RuntimeItemAs() const {
        return dynamic_cast<T*>(_runtimeItem.Get());
    }

private:
    engine::Ref<UILuckyWheelRuntimeItem> _runtimeItem;
};

}  // namespace Vantor::Screens::LuckyWheel
