#pragma once
// The application's log settings (level and stack-trace detail, saved), and the optional log file
// under "<data folder>/Logs" that receives every logged message while WriteLogFile is on.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Debug.h"

namespace Vantor {

class DebugLogger {
public:
    // Log message types and stack-trace details by their saved numbers.
    enum class ELogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
    enum class EStackTraceLogType { None = 0, ScriptOnly = 1, Full = 2 };

    static constexpr int WriteErrorsBudget = 3;

    // Sets and saves both settings, then listens to the log once (a second call only sets).
    static void Initialize(int logLevel, int stackLevel);

    static ELogType LogLevel() { return _logLevel; }
    static void SetLogLevel(ELogType value);
    static EStackTraceLogType StackTraceLogType() { return _stackTraceLogType; }
    static void SetStackTraceLogType(EStackTraceLogType value);

    static bool WriteLogFile() { return _writeLogFile; }
    static void SetWriteLogFile(bool value) { _writeLogFile = value; }
    // The file opened last; empty before the first write.
    static const std::string& CurrentLogFilePath() { return _logFilePath; }

    static const char* ToString(ELogType type);

private:
    static void LogMessageHandler(engine::LogType type, std::string_view message);
    static void WriteLogToFile(std::string_view condition, ELogType type);
    static void ResetStatics();

    static inline ELogType _logLevel = ELogType::Log;
    static inline EStackTraceLogType _stackTraceLogType = EStackTraceLogType::ScriptOnly;
    static inline bool _writeLogFile = false;
    static inline bool _writing = false;
    static inline int _sinkId = -1;
    static inline int _writeLogsError = WriteErrorsBudget;
    static inline std::string _logFilePath;
    static inline std::ofstream _logFile;
};

}  // namespace Vantor
