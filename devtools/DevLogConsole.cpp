/*
 * Subscribes to the engine's log and keeps the newest 200 lines; the sink captures this, so the
 * destructor has to unsubscribe before the object goes.
 */
#include "devtools/DevLogConsole.h"

#include <fmt/format.h>

namespace Vantor {

DevLogConsole::~DevLogConsole() { SetEnabled(false); }

void DevLogConsole::SetEnabled(bool enabled) {
    if (enabled == Enabled()) return;
    if (enabled) {
        _sinkId = engine::Debug::AddSink([this](engine::LogType type, std::string_view message) { Add(type, message); });
        return;
    }
    engine::Debug::RemoveSink(_sinkId);
    // Back to -1, which Enabled() reads as off.
    _sinkId = -1;
}

void DevLogConsole::Add(engine::LogType type, std::string_view message) {
    _lines.push_back(fmt::format("{0}: {1}", engine::ToString(type), message));
    while (_lines.size() > Capacity) _lines.pop_front();
}

}  // namespace Vantor
