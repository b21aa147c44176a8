#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Handle of a loaded (or once loaded) scene; cheap to copy and compare.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : handle_(handle) {}

    int Handle() const { return handle_; }
    bool IsValid() const;
    bool IsLoaded() const;
    const std::string& Name() const;
    // -1 for scenes that are not registered (the first empty scene, the one kept across loads).
    int BuildIndex() const;
    int RootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;

    bool operator==(const Scene& o) const { return handle_ == o.handle_; }
    bool operator!=(const Scene& o) const { return handle_ != o.handle_; }
    bool operator<(const Scene& o) const { return handle_ < o.handle_; }

private:
    int handle_ = 0;
};

} // namespace engine

template <>
struct std::hash<engine::Scene> {
    std::size_t operator()(const engine::Scene& s) const noexcept { return std::hash<int>()(s.Handle()); }
};
