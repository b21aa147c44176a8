#include "devtools/DebugLogger.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "foundation/EngineStatics.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor {

namespace {

DebugLogger::ELogType FromEngine(engine::LogType type) {
    switch (type) {
    case engine::LogType::Error: return DebugLogger::ELogType::Error;
    case engine::LogType::Warning: return DebugLogger::ELogType::Warning;
    case engine::LogType::Exception: return DebugLogger::ELogType::Exception;
    default: return DebugLogger::ELogType::Log;
    }
}

// "yyyy-MM-dd_hh-mm-ss" with hours on the 12-hour clock.
std::string FileName(const engine::DateTime& now) {
    const int hour12 = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.log", now.Year(), now.Month(), now.Day(), hour12,
                       now.Minute(), now.Second());
}

}  // namespace

const char* DebugLogger::ToString(ELogType type) {
    switch (type) {
    case ELogType::Error: return "Error";
    case ELogType::Assert: return "Assert";
    case ELogType::Warning: return "Warning";
    case ELogType::Exception: return "Exception";
    default: return "Log";
    }
}

void DebugLogger::Initialize(int logLevel, int stackLevel) {
    SetLogLevel(static_cast<ELogType>(logLevel));
    SetStackTraceLogType(static_cast<EStackTraceLogType>(stackLevel));
    if (_sinkId >= 0) return;
    EngineStatics::Register(&ResetStatics);
    _sinkId = engine::Debug::AddSink(&LogMessageHandler);
}

void DebugLogger::SetLogLevel(ELogType value) {
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::debug_log_level, static_cast<int>(value));
    _logLevel = value;
}

void DebugLogger::SetStackTraceLogType(EStackTraceLogType value) {
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::debug_stack_level, static_cast<int>(value));
    _stackTraceLogType = value;
}

void DebugLogger::LogMessageHandler(engine::LogType type, std::string_view message) {
    if (_writeLogFile && !_writing) WriteLogToFile(message, FromEngine(type));
}

void DebugLogger::WriteLogToFile(std::string_view condition, ELogType type) {
    _writing = true;  // a failure logged below must not come back here
    try {
        if (!_logFile.is_open()) {
            const auto folder = engine::Application::PersistentDataPath() / "Logs";
            std::filesystem::create_directories(folder);
            _logFilePath = (folder / FileName(engine::Clock::Now())).string();
            _logFile.open(_logFilePath, std::ios::app | std::ios::binary);
            if (!_logFile) throw std::runtime_error("cannot open the log file");
        }
        _logFile << ToString(type) << ": " << condition << '\n';
        _logFile.flush();
        if (!_logFile) throw std::runtime_error("cannot write the log file");
    } catch (const std::exception& e) {
        _logFile.close();
        if (--_writeLogsError <= 0) _writeLogFile = false;
        engine::Debug::LogWarning(fmt::format("DebugLogger -> WriteLogToFile -> {0}", e.what()));
    }
    _writing = false;
}

void DebugLogger::ResetStatics() {
    if (_sinkId >= 0) engine::Debug::RemoveSink(_sinkId);
    _sinkId = -1;
    _logFile.close();
    _logFilePath.clear();
    _writeLogFile = false;
    _writeLogsError = WriteErrorsBudget;
}

}  // namespace Vantor
