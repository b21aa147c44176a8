#pragma once
// A data asset loaded by path on demand and kept; `T` reads itself with `from_json`.
#include <memory>
#include <string_view>

#include "foundation/ISingletonProjectConfigs.h"

namespace Vantor {

template <typename T>
class ScriptableObjectSingleton {
public:
    static T* GetInstance(std::string_view prefabPath) {
        if (!_instance) {
            _instance = ISingletonProjectConfigs<T>::GetByPath(prefabPath);
            if (_instance) EngineStatics::Register(&ResetInstance);
        }
        return _instance.get();
    }
    static T* Instance() { return _instance.get(); }
    static void ResetInstance() { _instance.reset(); }

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Vantor
