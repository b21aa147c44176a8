/*
 * Formats a message with fmt and hands the finished text to Write, the one point where all levels
 * meet.
 */
#pragma once
// Formatted log lines of the game ("Class -> Method -> value = '{0}'"), written to the engine log.
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Vantor {

class GameLog {
public:
    enum class Level { Log, Warning, Error };

    // The format must be a constant that fits the arguments, which fmt can check at compile time.
    // For example, "value = '{0}'" with 5 writes value = '5'.
    template <typename... Args>
    static void Log(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Log, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <typename... Args>
    static void LogError(fmt::format_string<Args...> format, Args&&... args) {
        Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
    }

    static void Write(Level level, const std::string& text);
};

}  // namespace Vantor
