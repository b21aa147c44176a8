/*
 * Gives a sector the localized name of its type and swaps the picture it holds. The two are set
 * separately: a new type leaves the old picture in place until SetRuntimeItem runs.
 */
#include "meta/luckywheel/UILuckyWheelDynamicItem.h"

#include "foundation/LocalizationManager.h"

namespace Vantor::Screens::LuckyWheel {

void UILuckyWheelDynamicItem::SetType(ELuckyWheelItemType type) {
    DailyRewardItemUI::SetType(type);
    if (type != ELuckyWheelItemType::None && _nameText)
        _nameText->SetText(LocalizationManager::GetLocalization(NameKeyPrefix + LuckyWheel::ToString(type)));
}

void UILuckyWheelDynamicItem::SetRuntimeItem(engine::GameObject* itemTemplate) {
    if (UILuckyWheelRuntimeItem* current = _runtimeItem.Get()) engine::Object::DestroyImmediate(current->GetGameObject());
    _runtimeItem = nullptr;
    if (!itemTemplate) return;
    engine::Transform* root = _runtimeRoot ? _runtimeRoot.Get() : GetTransform();
    engine::GameObject* copy = engine::Object::Instantiate(itemTemplate, root);
    if (!copy) return;
    copy->SetActive(true);
    _runtimeItem = copy->GetComponent<UILuckyWheelRuntimeItem>();
    // A template without a UILuckyWheelRuntimeItem leaves nothing behind: `_runtimeItem` could not
    // point to its copy, so the next swap would not remove it.
    if (!_runtimeItem) engine::Object::DestroyImmediate(copy);
}

}  // namespace Vantor::Screens::LuckyWheel
