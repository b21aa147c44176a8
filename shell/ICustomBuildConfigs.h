#pragma once
// Base of a settings asset that the build pipeline writes among the packed assets. The concrete
// class names its asset (`AssetName`) and its editor folder (`EditorFolder`) and reads its fields
// from the asset's JSON in `Read`.
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/Resources.h"
#include "foundation/EngineStatics.h"

namespace Vantor {

template <typename T>
class ICustomBuildConfigs {
public:
    virtual ~ICustomBuildConfigs() = default;

    // The settings, or none when the asset is absent or the application is not running.
    static const T* Instance() {
        if (!_instance && !_looked && engine::Application::IsPlaying()) {
            EngineStatics::Register(&Reset);
            _looked = true;
            if (auto settings = GetByPath(T::AssetName)) _instance = std::make_unique<T>(std::move(*settings));
        }
        return _instance.get();
    }

    // The settings read from the packed asset of that name; none when absent or unreadable.
    static std::optional<T> GetByPath(std::string_view path) {
        const std::optional<nlohmann::json> json = engine::Resources::LoadJson(path);
        if (!json || !json->is_object()) return std::nullopt;
        T settings;
        settings.Read(*json);
        return settings;
    }

private:
    static void Reset() {
        _instance.reset();
        _looked = false;
    }

    static inline std::unique_ptr<T> _instance;
    static inline bool _looked = false;
};

}  // namespace Vantor
