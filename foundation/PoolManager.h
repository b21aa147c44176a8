#pragma once
// Hands out copies of one template component under a parent and takes them back, so that lists
// and grids are redrawn without making or destroying objects. Handed-out objects are not
// activated; the caller shows them.
#include <algorithm>
#include <deque>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Vantor {

template <typename T>
class PoolManager {
public:
    PoolManager(T* baseItem, engine::Transform* parentRoot) : _parentRoot(parentRoot), _baseItem(baseItem) {}
    virtual ~PoolManager() = default;

    // Takes `count` objects (free ones first), then returns them deactivated to the free queue.
    virtual void CreateObjects(int count) {
        if (count <= 0) return;
        std::vector<T*> made;
        for (int i = 0; i < count; ++i) made.push_back(GetObject());
        for (T* item : made) {
            if (item) item->GetGameObject()->SetActive(false);
            EnqueueCreatedObject(item, false);
        }
    }

    virtual T* GetObject() { return GetObject(_baseItem.Get(), _parentRoot.Get()); }
    virtual T* GetObject(engine::Transform* parentRoot) { return GetObject(_baseItem.Get(), parentRoot); }

    // The oldest free object, reset under `parentRoot`; a new copy of `baseItem` when there is
    // none (or it was destroyed meanwhile). None when neither exists (still listed as used).
    virtual T* GetObject(T* baseItem, engine::Transform* parentRoot) {
        T* item = nullptr;
        if (!_createdObjects.empty()) {
            engine::Ref<T> free = _createdObjects.front();
            _createdObjects.pop_front();
            item = free.Get();
        }
        if (item) {
            engine::Transform* transform = item->GetTransform();
            transform->SetParent(parentRoot, false);
            transform->SetLocalPosition(engine::Vector3::Zero());
            transform->SetLocalScale(engine::Vector3::One());
            transform->SetLocalRotation(engine::Quaternion::Identity());
        } else if (baseItem) {
            item = engine::Object::Instantiate(baseItem, parentRoot);
        }
        _usedObjects.push_back(item);
        return item;
    }

    // Every used object, in hand-out order, back to the end of the free queue.
    virtual void ClearUsedObjects(bool disableObjects) {
        for (const auto& used : _usedObjects) {
            T* item = used.Get();
            if (item && disableObjects) item->GetGameObject()->SetActive(false);
            _createdObjects.push_back(used);
        }
        _usedObjects.clear();
    }

    virtual void EnqueueCreatedObject(T* item, bool disableObject) {
        const auto it = std::find_if(_usedObjects.begin(), _usedObjects.end(),
                                     [item](const engine::Ref<T>& used) { return used.Get() == item; });
        if (it != _usedObjects.end()) _usedObjects.erase(it);
        _createdObjects.push_back(item);
        if (item && disableObject) item->GetGameObject()->SetActive(false);
    }

    virtual void DisableCreatedObjects() {
        for (const auto& free : _createdObjects)
            if (T* item = free.Get()) item->GetGameObject()->SetActive(false);
    }

    std::vector<T*> UsedItems() const {
        std::vector<T*> items;
        for (const auto& used : _usedObjects) items.push_back(used.Get());
        return items;
    }
    size_t FreeCount() const { return _createdObjects.size(); }

private:
    std::vector<engine::Ref<T>> _usedObjects;
    std::deque<engine::Ref<T>> _createdObjects;
    engine::Ref<engine::Transform> _parentRoot;
    engine::Ref<T> _baseItem;
};

}  // namespace Vantor
