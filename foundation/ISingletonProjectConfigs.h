#pragma once
// A config asset loaded once from the fixed path "Configs/<class name>". `T` reads itself from
// the asset's JSON with `from_json(const nlohmann::json&, T&)`. While no asset is found, every
// access tries again. The game needs every such asset: a missing one is logged as an error once
// per engine run, an unreadable one at each try.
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
            else ReportMissing();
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
    static void ResetInstance() {
        _instance.reset();
        _missingReported = false;
    }

private:
    static void ReportMissing() {
        if (_missingReported || engine::Resources::Exists(PREFAB_PATH())) return;
        _missingReported = true;
        EngineStatics::Register(&ResetInstance);
        GameLog::LogError("{0} -> Instance -> the packed asset '{1}' is missing", TypeName<T>(), PREFAB_PATH());
    }

    static inline std::unique_ptr<T> _instance;
    static inline bool _missingReported = false;
};

}  // namespace Vantor
