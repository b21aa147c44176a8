/*
 * Keeps a tree of transforms whose local position, rotation and scale give a world matrix on
 * demand. Local setters store a value and call MarkDirty, and the next matrix read rebuilds what
 * is dirty, parents first. World setters convert into the parent's space and go through the local
 * ones. Re-parenting and reordering must keep a parent's two lists in step, the owned game objects
 * and the plain transform pointers.
 */
#include "engine/core/Transform.h"

#include "engine/core/ChangeTracker.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"

#include <algorithm>

namespace engine {

namespace {
// Exact: a setter skips only a value it already holds, so small steps still move.
bool SameVector(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
} // namespace

Transform::Transform() = default;
Transform::~Transform() = default;

Transform* Transform::Root() const
{
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return const_cast<Transform*>(t);
}

// Starts at this transform itself, so it counts as its own child, which lets SetParent refuse both
// itself and its descendants. A null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor)
            return true;
    return false;
}

Transform* Transform::GetChild(int index) const
{
    if (index < 0 || index >= ChildCount())
        return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const
{
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->GetGameObject()->Name() != head)
            continue;
        if (slash == std::string_view::npos)
            return child;
        // A failed search goes on to the next child of the same name: with two children called
        // "Panel", "Panel/Button" finds a Button under the second if the first has none.
        if (Transform* found = child->Find(path.substr(slash + 1)))
            return found;
    }
    return nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == parent_)
        return;
    GameObject* go = GetGameObject();
    if (parent && parent->IsChildOf(this)) {
        Debug::LogErrorFormat("SetParent: '{}' cannot become a child of its own descendant.", go->Name());
        return;
    }
    Transform* oldParent = parent_;
    // The world pose must be read while the old parent still applies; under the new one the same
    // local values would mean another pose.
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    const int scene = go->GetScene().Handle();
    // Ownership is taken out of the old place and moved into the new one below. If nothing comes
    // back, the move is given up before the new parent is touched.
    auto owned = ObjectRegistry::TakeFromOwner(go);
    if (!owned)
        return;
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        parent->childObjects_.push_back(std::move(owned));
        ObjectRegistry::SetSceneRecursive(go, parent->GetGameObject()->GetScene().Handle());
    } else {
        ObjectRegistry::AddRoot(std::move(owned), scene);
    }
    OnParentRectChanged();
    if (worldPositionStays) {
        const Quaternion parentRot = parent ? parent->Rotation() : Quaternion::Identity();
        const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
        // World scale 6 under parent scale 2 becomes local 3; under a parent scale of 0 it stays 6
        // rather than dividing by zero.
        auto div = [](float a, float b) { return b == 0.0f ? a : a / b; };
        localRotation_ = parentRot.Inverse() * worldRot;
        localScale_ = {div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)};
        dirty_ = true;
        SetPosition(worldPos);
    }
    MarkDirty();
    ObjectRegistry::RefreshActive(go);
    if (oldParent)
        ChangeTracker::MarkLayout(oldParent);
    ChangeTracker::MarkLayout(this);
}

int Transform::GetSiblingIndex() const
{
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    auto* siblings = ObjectRegistry::SiblingsOf(GetGameObject());
    if (!siblings)
        return 0;
    auto it = std::find_if(siblings->begin(), siblings->end(),
                           [&](const auto& p) { return p.get() == GetGameObject(); });
    return static_cast<int>(it - siblings->begin());
}

void Transform::SetSiblingIndex(int index)
{
    auto* siblings = ObjectRegistry::SiblingsOf(GetGameObject());
    if (!siblings)
        return;
    const int from = GetSiblingIndex();
    const int count = static_cast<int>(siblings->size());
    index = std::clamp(index, 0, count - 1);
    if (from == index)
        return;
    auto move = [&](auto& vec) {
        auto item = std::move(vec[static_cast<size_t>(from)]);
        vec.erase(vec.begin() + from);
        // index is the final position: moving item 0 of [a, b, c] to 2 leaves [b, c], then inserts
        // at 2 for [b, c, a].
        vec.insert(vec.begin() + index, std::move(item));
    };
    // Under a parent both lists take the same move, since from was found in one of them and is
    // used on both.
    move(*siblings);
    if (parent_)
        move(parent_->children_);
    ++version_;
    ChangeTracker::MarkLayout(this);
}

void Transform::SetAsLastSibling()
{
    auto* siblings = ObjectRegistry::SiblingsOf(GetGameObject());
    if (siblings)
        SetSiblingIndex(static_cast<int>(siblings->size()) - 1);
}

void Transform::SetLocalPosition(Vector3 p)
{
    if (SameVector(p, localPosition_))
        return;
    localPosition_ = p;
    MarkDirty();
    ChangeTracker::MarkLayout(this);
}

void Transform::SetLocalRotation(Quaternion q)
{
    q = q.Normalized();
    // Compared after normalizing, so the test is on the value that would be stored.
    if (q.x == localRotation_.x && q.y == localRotation_.y && q.z == localRotation_.z && q.w == localRotation_.w)
        return;
    localRotation_ = q;
    MarkDirty();
}

void Transform::SetLocalScale(Vector3 s)
{
    if (SameVector(s, localScale_))
        return;
    localScale_ = s;
    MarkDirty();
    ChangeTracker::MarkLayout(this);
}

Vector3 Transform::Position() const { return LocalToWorldMatrix().GetPosition(); }

void Transform::SetPosition(Vector3 world)
{
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const
{
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world)
{
    SetLocalRotation(parent_ ? parent_->Rotation().Inverse() * world : world);
}

Vector3 Transform::LossyScale() const
{
    // Multiplied axis by axis without rotation: parent (2, 2, 2) and local (0.5, 1, 1) give (1, 2,
    // 2).
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const
{
    if (dirty_) {
        // LocalPosition() is virtual, so a subclass can supply its own position, while rotation
        // and scale come straight from the fields.
        const Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), localRotation_, localScale_);
        world_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return world_;
}

void Transform::MarkDirty()
{
    ChangeTracker::MarkVisible(this);
    ++version_;
    // The version has already risen, but the walk stops here, so repeated changes before the next
    // matrix read don't visit the subtree again.
    if (dirty_)
        return;
    dirty_ = true;
    for (Transform* child : children_)
        child->MarkDirty();
}

} // namespace engine
