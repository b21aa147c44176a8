#pragma once
#include "engine/core/Object.h"

#include <cstddef>
#include <memory>

namespace engine {

// Weak handle to an engine object: reads as null once the object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : ptr_(object), life_(object ? static_cast<const Object*>(object)->Life() : nullptr) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }
    void Reset() { ptr_ = nullptr; life_.reset(); }

    // Same object (two dead handles of one object stay equal).
    template <class U>
    bool operator==(const Ref<U>& o) const { return static_cast<const void*>(ptr_) == static_cast<const void*>(o.ptr_) && life_ == o.life_; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    T* ptr_ = nullptr;
    std::shared_ptr<ObjectLife> life_;
};

} // namespace engine
