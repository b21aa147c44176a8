#pragma once
// A config asset loaded once from the fixed path "Configs/<class name>". `T` reads itself from
// the asset's JSON with `from_json(const nlohmann::json&, T&)`. While no asset is found, every
// access tries again; a missing asset is not logged, an unreadable one is.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/platform/Resources.h"
#include "foundation/EngineStatics.h"
#include "foundation/GameLog.h"
#include "foundation/IProjectConfigs.h"
#include "foundation/TypeName.h"

namespace Vantor {

template <typename T>
class ISingletonProjectConfigs : public IProjectConfigsT<T> {
public:
    static std::string PREFAB_PATH() { return "Configs/" + TypeName<T>(); }

    static T* Instance() {
        if (!_instance) {
            _instance = GetByPath(PREFAB_PATH());
            if (_instance) EngineStatics::Register(&ResetInstance);
        }
        return _instance.get();
    }

    static std::unique_ptr<T> GetByPath(std::string_view prefabPath) {
        if (!engine::Resources::Exists(prefabPath)) return nullptr;
        const auto json = engine::Resources::LoadJson(prefabPath);
        if (!json) return nullptr;
        try {
            auto asset = std::make_unique<T>();
            from_json(*json, *asset);
            return asset;
        } catch (const std::exception& e) {
            GameLog::LogError("{0} -> GetByPath -> '{1}': {2}", TypeName<T>(), prefabPath, e.what());
            return nullptr;
        }
    }

    // Forgets the loaded asset (the next access loads it again).
    static void ResetInstance() { _instance.reset(); }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Vantor
