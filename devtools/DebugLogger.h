#pragma once
// The application's log settings (level and stack-trace detail, saved), the forwarding of logged
// exceptions to the crash reporter, and the optional log file under "<data folder>/Logs" that
// receives every logged message while WriteLogFile is on.
#include <fstream>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace Vantor {

class DebugLogger {
public:
    // Log message types and stack-trace details by their saved numbers.
    enum class ELogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
    enum class EStackTraceLogType { None = 0, ScriptOnly = 1, Full = 2 };

    // One logged exception message, handed to the crash reporter.
    class Exception : public std::runtime_error {
    public:
        Exception(std::string message, std::string stackTrace)
            : std::runtime_error(std::move(message)), _stackTrace(std::move(stackTrace)) {}
        const std::string& StackTrace() const { return _stackTrace; }

    private:
        std::string _stackTrace;
    };

    static constexpr int WriteErrorsBudget = 3;
    // The budget a later switch-on gets once failures have turned file logging off.
    static constexpr int WriteErrorsBudgetAfterOff = 5;

    // Sets and saves both settings, then listens to the log once (a second call only sets).
    static void Initialize(int logLevel, int stackLevel);

    // Messages of a type the level filters out reach neither the console nor the log file;
    // exceptions always pass.
    static ELogType LogLevel() { return _logLevel; }
    static void SetLogLevel(ELogType value);
    static EStackTraceLogType StackTraceLogType() { return _stackTraceLogType; }
    static void SetStackTraceLogType(EStackTraceLogType value);
    // The detail set for one type (stack traces are set per type; the engine gives none yet).
    static EStackTraceLogType StackTraceLogTypeFor(ELogType type);

    static bool WriteLogFile() { return _writeLogFile; }
    static void SetWriteLogFile(bool value) { _writeLogFile = value; }
    // The file opened last, kept after a failure; empty before the first write.
    static const std::string& LogFilePath() { return _logFilePath; }
    static const std::string& CurrentLogFilePath() { return LogFilePath(); }
    // The current file's name, fixed at the first write; empty before it and after a failure.
    static const std::string& LogFileName() { return _logFileName; }
    // Closes the open file; the next message opens a new one (used when the data folder is wiped).
    static void CloseLogFile();

    // The crash reporter's exception log; none until the mobile backend hands one over.
    using ExceptionReporter = std::function<void(const Exception&)>;
    static void SetExceptionReporter(ExceptionReporter reporter) { _exceptionReporter = std::move(reporter); }

    // The listener of every logged message.
    static void LogMessageHandler(std::string_view condition, std::string_view stackTrace, ELogType type);
    static void WriteLogToFile(std::string_view condition, std::string_view stackTrace, ELogType type);
    static void AddText(std::ofstream& file, std::string_view text);

    // Whether a message of the type passes the level.
    static bool IsLogTypeAllowed(ELogType type, ELogType level);
    static ELogType FromEngine(engine::LogType type);

    static std::string ToString(ELogType type);
    static std::string ToString(EStackTraceLogType type);
    static bool TryParse(std::string_view text, ELogType& out);
    static bool TryParse(std::string_view text, EStackTraceLogType& out);
    // The member names in value order, as the overlay lists them.
    static const std::vector<std::string>& LogTypeNames();
    static const std::vector<std::string>& StackTraceLogTypeNames();

    // The failures the file may still have before file logging turns off.
    static int WriteLogsErrorBudget() { return _writeLogsError; }

private:
    static void OnEngineLog(engine::LogType type, std::string_view message);
    static void OpenLogFile();
    static void ResetStatics();

    static inline ELogType _logLevel = ELogType::Log;
    static inline EStackTraceLogType _stackTraceLogType = EStackTraceLogType::ScriptOnly;
    static inline EStackTraceLogType _stackTraceByType[5] = {
        EStackTraceLogType::ScriptOnly, EStackTraceLogType::ScriptOnly, EStackTraceLogType::ScriptOnly,
        EStackTraceLogType::ScriptOnly, EStackTraceLogType::ScriptOnly};
    static inline bool _writeLogFile = false;
    static inline bool _writing = false;
    static inline int _sinkId = -1;
    static inline int _writeLogsError = WriteErrorsBudget;
    static inline std::string _logFileName;
    static inline std::string _logFilePath;
    static inline std::ofstream _logFile;
    static inline ExceptionReporter _exceptionReporter;
};

}  // namespace Vantor
