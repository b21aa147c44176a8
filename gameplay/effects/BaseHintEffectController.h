#pragma once
// What the cell and word effect controllers share: a template effect per hint item, set in the
// scene, and a pool of copies per item made on first use.
#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RectTransform.h"
#include "foundation/PoolManager.h"
#include "puzzle/EInventoryItem.h"

namespace Vantor::Words {

template <class TEffect>
class BaseHintEffectController : public engine::Behaviour {
public:
    // Makes one pool per template, under the root, once.
    virtual void CheckPoolManagers() {
        if (!_inventoryEffectsPoolManagers.empty()) return;
        for (const auto& [item, effect] : _baseInventoryEffectItems)
            _inventoryEffectsPoolManagers[item] =
                std::make_unique<PoolManager<TEffect>>(effect.Get(), _rootRectTransform.Get());
    }

    // A copy of the item's effect under `rootTransform` (the pool's root when none); none when
    // the item has no effect.
    virtual TEffect* GetEffect(EInventoryItem item, engine::Transform* rootTransform) {
        const auto found = _inventoryEffectsPoolManagers.find(item);
        if (found == _inventoryEffectsPoolManagers.end()) return nullptr;
        return rootTransform ? found->second->GetObject(rootTransform) : found->second->GetObject();
    }

    // Wiring, as the scene sets it.
    void SetRootRectTransform(engine::RectTransform* root) { _rootRectTransform = root; }
    void SetEffect(EInventoryItem item, TEffect* effectTemplate) { _baseInventoryEffectItems[item] = effectTemplate; }
    engine::RectTransform* RootRectTransform() const { return _rootRectTransform.Get(); }

protected:
    // Gives a copy back to its item's pool, already deactivated.
    void GiveBack(EInventoryItem item, TEffect* effect) {
        const auto found = _inventoryEffectsPoolManagers.find(item);
        if (found != _inventoryEffectsPoolManagers.end()) found->second->EnqueueCreatedObject(effect, false);
    }

    engine::Ref<engine::RectTransform> _rootRectTransform;
    std::map<EInventoryItem, engine::Ref<TEffect>> _baseInventoryEffectItems;
    std::map<EInventoryItem, std::unique_ptr<PoolManager<TEffect>>> _inventoryEffectsPoolManagers;
};

}  // namespace Vantor::Words
