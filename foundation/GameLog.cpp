/*
 * Routes a finished line to the engine's log, warning or error output according to its level.
 */
#include "foundation/GameLog.h"

#include "engine/core/Debug.h"

namespace Vantor {

void GameLog::Write(Level level, const std::string& text) {
    switch (level) {
        case Level::Log: engine::Debug::Log(text); break;
        case Level::Warning: engine::Debug::LogWarning(text); break;
        case Level::Error: engine::Debug::LogError(text); break;
    }
}

}  // namespace Vantor
