/*
 * Filters the engine's log messages by a saved level and passes them on to an exception reporter
 * and an optional file. Initialize stores the settings and adds OnEngineLog as a sink; from there
 * a message goes through FromEngine and IsLogTypeAllowed to LogMessageHandler, which may call
 * WriteLogToFile. The file is opened by the first write, and failures are counted against a budget
 * that ends in file logging being switched off. All state is static, and ResetStatics returns it
 * to its defaults.
 */
#include "devtools/DebugLogger.h"

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"
#include "foundation/EngineStatics.h"
#include "foundation/PlayerPrefsManager.h"

namespace Vantor {

namespace {

// "yyyy-MM-dd_hh-mm-ss" with hours on the 12-hour clock (01 to 12, no AM/PM marker).
std::string FileName(const engine::DateTime& now) {
    // Hours 0 and 12 both leave remainder 0 and become 12, while 13 becomes 1.
    const int hour12 = now.Hour() % 12 == 0 ? 12 : now.Hour() % 12;
    return fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}", now.Year(), now.Month(), now.Day(), hour12,
                       now.Minute(), now.Second());
}

// The 12-hour clock repeats a name twice a day: a file left by an earlier run keeps its records
// and this run writes beside it.
std::string FreeFileName(const std::filesystem::path& folder, const std::string& stem) {
    std::error_code error;
    std::string name = stem + ".log";
    // With "a.log" and "a_1.log" present the result is "a_2.log". The error_code overload returns
    // false on failure instead of throwing, which also ends the search.
    for (int i = 1; std::filesystem::exists(folder / name, error); ++i) name = fmt::format("{0}_{1}.log", stem, i);
    return name;
}

engine::LogType ToConsoleLevel(DebugLogger::ELogType level) {
    switch (level) {
    case DebugLogger::ELogType::Log: return engine::LogType::Log;
    case DebugLogger::ELogType::Warning: return engine::LogType::Warning;
    case DebugLogger::ELogType::Exception: return engine::LogType::Exception;
    // Assert lands here too, so that level sets the console to Error.
    default: return engine::LogType::Error;
    }
}

// Positions must match the enum values, because parsing and naming convert between index and value
// by a plain cast.
constexpr const char* LogTypeNamesTable[] = {"Error", "Assert", "Warning", "Log", "Exception"};
constexpr const char* StackNamesTable[] = {"None", "ScriptOnly", "Full"};

// The match is exact and case-sensitive; without one, out keeps its old value.
template <typename E, size_t N>
bool ParseByTable(std::string_view text, const char* const (&names)[N], E& out) {
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) {
            out = static_cast<E>(i);
            return true;
        }
    }
    return false;
}

template <typename E, size_t N>
std::string NameByTable(E value, const char* const (&names)[N]) {
    const auto index = static_cast<size_t>(value);
    // A value beyond the table is given as its number, so 7 becomes "7".
    return index < N ? names[index] : std::to_string(index);
}

}  // namespace

std::string DebugLogger::ToString(ELogType type) { return NameByTable(type, LogTypeNamesTable); }
std::string DebugLogger::ToString(EStackTraceLogType type) { return NameByTable(type, StackNamesTable); }
bool DebugLogger::TryParse(std::string_view text, ELogType& out) { return ParseByTable(text, LogTypeNamesTable, out); }
bool DebugLogger::TryParse(std::string_view text, EStackTraceLogType& out) {
    return ParseByTable(text, StackNamesTable, out);
}

const std::vector<std::string>& DebugLogger::LogTypeNames() {
    static const std::vector<std::string> names(std::begin(LogTypeNamesTable), std::end(LogTypeNamesTable));
    return names;
}

const std::vector<std::string>& DebugLogger::StackTraceLogTypeNames() {
    static const std::vector<std::string> names(std::begin(StackNamesTable), std::end(StackNamesTable));
    return names;
}

DebugLogger::ELogType DebugLogger::FromEngine(engine::LogType type) {
    switch (type) {
    case engine::LogType::Error: return ELogType::Error;
    case engine::LogType::Warning: return ELogType::Warning;
    case engine::LogType::Exception: return ELogType::Exception;
    default: return ELogType::Log;
    }
}

// Lower numbers are more severe: level Warning (2) passes Error (0) and Assert (1) but drops Log
// (3). Exception has the highest number, so both of its cases are settled before the comparison.
bool DebugLogger::IsLogTypeAllowed(ELogType type, ELogType level) {
    if (type == ELogType::Exception) return true;
    if (level == ELogType::Exception) return false;
    return static_cast<int>(type) <= static_cast<int>(level);
}

void DebugLogger::Initialize(int logLevel, int stackLevel) {
    // The level goes first, since SetStackTraceLogType files the detail under the current level.
    SetLogLevel(static_cast<ELogType>(logLevel));
    SetStackTraceLogType(static_cast<EStackTraceLogType>(stackLevel));
    // A second sink would handle every message twice.
    if (_sinkId >= 0) return;
    EngineStatics::Register(&ResetStatics);
    _sinkId = engine::Debug::AddSink(&OnEngineLog);
}

void DebugLogger::SetLogLevel(ELogType value) {
    // Setting the level already held leaves the console alone but still saves the preference.
    if (value != _logLevel) engine::Debug::SetConsoleLevel(ToConsoleLevel(value));
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::debug_log_level, static_cast<int>(value));
    _logLevel = value;
}

void DebugLogger::SetStackTraceLogType(EStackTraceLogType value) {
    // Only the current level's slot changes: at Warning, choosing Full fills slot 2 and the other
    // types keep their detail.
    if (value != _stackTraceLogType) _stackTraceByType[static_cast<int>(_logLevel) % 5] = value;
    PlayerPrefsManager::SetInt(EPlayerPrefsKey::debug_stack_level, static_cast<int>(value));
    _stackTraceLogType = value;
}

DebugLogger::EStackTraceLogType DebugLogger::StackTraceLogTypeFor(ELogType type) {
    return _stackTraceByType[static_cast<int>(type) % 5];
}

void DebugLogger::OnEngineLog(engine::LogType type, std::string_view message) {
    const ELogType logType = FromEngine(type);
    if (!IsLogTypeAllowed(logType, _logLevel)) return;
    LogMessageHandler(message, {}, logType);
}

void DebugLogger::LogMessageHandler(std::string_view condition, std::string_view stackTrace, ELogType type) {
    // Reporting does not depend on the file being switched on.
    if (type == ELogType::Exception && _exceptionReporter)
        _exceptionReporter(Exception(std::string(condition), std::string(stackTrace)));
    if (_writeLogFile && !_writing) WriteLogToFile(condition, stackTrace, type);
}

void DebugLogger::OpenLogFile() {
    const auto folder = engine::Application::PersistentDataPath() / "Logs";
    // Errors thrown here or below are caught in WriteLogToFile and cost one unit of its budget.
    std::filesystem::create_directories(folder);
    if (_logFileName.empty()) _logFileName = FreeFileName(folder, FileName(engine::Clock::Now()));
    _logFilePath = (folder / _logFileName).string();
    _logFile.open(_logFilePath, std::ios::out | std::ios::app | std::ios::binary);
    if (!_logFile) throw std::runtime_error("cannot open the log file");
}

void DebugLogger::WriteLogToFile(std::string_view condition, std::string_view stackTrace, ELogType type) {
    // From a budget of 3, three failures reach 0; the next message is dropped, turns writing off
    // and sets the budget to 5. Successful writes restore nothing.
    if (_writeLogsError == 0) {
        _writeLogFile = false;
        _writeLogsError = WriteErrorsBudgetAfterOff;
        return;
    }
    _writing = true;  // nothing written here may come back as a message
    try {
        if (!_logFile.is_open()) OpenLogFile();
        AddText(_logFile, fmt::format("{0}: {1}\n{2}", ToString(type), condition, stackTrace));
    } catch (const std::exception&) {
        // The failed message is lost; clearing the name makes the next one pick a free file name
        // again.
        _logFile.close();
        _logFile.clear();
        _logFileName.clear();
        --_writeLogsError;
    }
    _writing = false;
}

// The game's texts are UTF-8 already: the bytes go out as they are, without a byte-order mark.
void DebugLogger::AddText(std::ofstream& file, std::string_view text) {
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.flush();  // a tester shares the file while the game runs
    // Checked after the flush, because buffered bytes may fail only when they are written out.
    if (!file) throw std::runtime_error("cannot write the log file");
}

void DebugLogger::CloseLogFile() {
    _logFile.close();
    // Closing a stream that is not open sets its fail bit, which is removed here.
    _logFile.clear();
    _logFileName.clear();
}

void DebugLogger::ResetStatics() {
    if (_sinkId >= 0) engine::Debug::RemoveSink(_sinkId);
    // A negative id lets Initialize add the sink again.
    _sinkId = -1;
    CloseLogFile();
    _logFilePath.clear();
    _writeLogFile = false;
    _writeLogsError = WriteErrorsBudget;
    _logLevel = ELogType::Log;
    _stackTraceLogType = EStackTraceLogType::ScriptOnly;
    for (auto& detail : _stackTraceByType) detail = EStackTraceLogType::ScriptOnly;
    _exceptionReporter = nullptr;
}

}  // namespace Vantor
