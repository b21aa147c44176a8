#pragma once
// Null-safe calls of callbacks: an empty callback does nothing, or returns the result's default.
#include <functional>
#include <utility>

namespace Vantor::Extensions {

class DelegateExtensions {
public:
    template <typename R, typename... Params, typename... Args>
    static R SafeInvoke(const std::function<R(Params...)>& callback, Args&&... args) {
        if (!callback) return R{};
        return callback(std::forward<Args>(args)...);
    }

    template <typename... Params, typename... Args>
    static void SafeInvoke(const std::function<void(Params...)>& callback, Args&&... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }
};

}  // namespace Vantor::Extensions
