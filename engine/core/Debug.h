#pragma once
#include <exception>
#include <fmt/format.h>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };
const char* ToString(LogType type);

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
};

// The log: every line goes to every sink whose level it reaches (stderr by default).
class Debug {
public:
    using Sink = std::function<void(LogType, std::string_view)>;

    static void Log(std::string_view message) { Write(LogType::Log, message); }
    static void LogWarning(std::string_view message) { Write(LogType::Warning, message); }
    static void LogError(std::string_view message) { Write(LogType::Error, message); }
    static void LogException(const std::exception& e);
    static void LogException(std::exception_ptr e);

    template <class... A>
    static void LogFormat(fmt::format_string<A...> f, A&&... args)
    {
        Log(fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogWarningFormat(fmt::format_string<A...> f, A&&... args)
    {
        LogWarning(fmt::format(f, std::forward<A>(args)...));
    }
    template <class... A>
    static void LogErrorFormat(fmt::format_string<A...> f, A&&... args)
    {
        LogError(fmt::format(f, std::forward<A>(args)...));
    }

    static void Write(LogType type, std::string_view message);
    // Returns an id for RemoveSink. Sinks added while a line is written get the next line.
    static int AddSink(Sink sink, LogType minimum = LogType::Log);
    static void RemoveSink(int id);
    // The stderr sink (on by default; the test world turns it to errors only).
    static void SetConsoleLevel(LogType minimum);
    static void SetConsoleEnabled(bool enabled);
};

} // namespace engine
