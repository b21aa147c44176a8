/*
 * Writes log lines to stderr and hands them to registered callbacks, each with its own minimum
 * level. Both exception overloads and the plain log calls end in Write, which reads the one shared
 * state that the sink and console setters change.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <vector>

namespace engine {

namespace {
struct SinkEntry {
    int id;
    LogType minimum;
    Debug::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool consoleEnabled = true;
    LogType consoleLevel = LogType::Log;
};

// Built on first use, so logging also works while other static objects are being constructed.
LogState& L()
{
    static LogState state;
    return state;
}
} // namespace

const char* ToString(LogType type)
{
    switch (type) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::LogException(const std::exception& e) { Write(LogType::Exception, e.what()); }

void Debug::LogException(std::exception_ptr e)
{
    if (!e)
        return;
    // An exception_ptr cannot be read directly, so it is rethrown and caught here to reach its
    // message.
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        LogException(ex);
    } catch (...) {
        Write(LogType::Exception, "unknown exception");
    }
}

void Debug::Write(LogType type, std::string_view message)
{
    LogState& s = L();
    if (s.consoleEnabled && type >= s.consoleLevel) {
        // Indexed by LogType, so entries must follow the enum's order.
        static const char* const prefix[] = {"", "Warning: ", "Error: ", "Exception: "};
        // A string_view need not end in a null character, so its length is passed along.
        std::fprintf(stderr, "%s%.*s\n", prefix[static_cast<int>(type)], static_cast<int>(message.size()), message.data());
    }
    const auto sinks = s.sinks; // a sink may add or remove sinks
    // Going through the copy, a sink removed during this loop still gets the current line.
    for (const auto& e : sinks)
        if (type >= e.minimum)
            e.sink(type, message);
}

int Debug::AddSink(Sink sink, LogType minimum)
{
    const int id = L().nextId++;
    L().sinks.push_back({id, minimum, std::move(sink)});
    return id;
}

void Debug::RemoveSink(int id)
{
    std::erase_if(L().sinks, [id](const SinkEntry& e) { return e.id == id; });
}

void Debug::SetConsoleLevel(LogType minimum) { L().consoleLevel = minimum; }

void Debug::SetConsoleEnabled(bool enabled) { L().consoleEnabled = enabled; }

} // namespace engine
