#pragma once
// The in-game log console: the last messages of the log, kept while it is switched on, for the
// developer panel to show.
#include <deque>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

namespace Vantor {

class DevLogConsole {
public:
    static constexpr size_t Capacity = 200;

    DevLogConsole() = default;
    ~DevLogConsole();
    DevLogConsole(const DevLogConsole&) = delete;
    DevLogConsole& operator=(const DevLogConsole&) = delete;

    void SetEnabled(bool enabled);
    bool Enabled() const { return _sinkId >= 0; }
    // Oldest first; each "Type: message".
    const std::deque<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

private:
    void Add(engine::LogType type, std::string_view message);

    std::deque<std::string> _lines;
    int _sinkId = -1;
};

}  // namespace Vantor
