#pragma once
#include "engine/core/Component.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Position, rotation and scale in a hierarchy. A transform owns the game objects of its children.
class Transform : public Component {
public:
    Transform();
    ~Transform() override;

    Transform* Parent() const { return parent_; }
    // Re-parents (null: a root of the object's scene). worldPositionStays keeps the world pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // A descendant by name or slash path ("Panel/Button").
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    const std::vector<Transform*>& Children() const { return children_; }

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LossyScale() const;

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
    Vector3 TransformVector(Vector3 local) const { return LocalToWorldMatrix().MultiplyVector(local); }
    Vector3 InverseTransformVector(Vector3 world) const { return WorldToLocalMatrix().MultiplyVector(world); }
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }

    // Bumped on every change of this transform's pose or a parent's (layout and drawing caches).
    unsigned Version() const { return version_; }

protected:
    // Marks the world pose of this transform and its descendants out of date.
    void MarkDirty();
    // Called on the children when this transform's rect changes (RectTransform).
    virtual void OnParentRectChanged() {}
    static void NotifyParentRectChanged(Transform* child) { child->OnParentRectChanged(); }

private:
    friend class GameObject;
    friend class ObjectRegistry;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<std::unique_ptr<GameObject>> childObjects_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    mutable Matrix4x4 world_;
    mutable bool dirty_ = true;
    unsigned version_ = 0;
};

} // namespace engine
