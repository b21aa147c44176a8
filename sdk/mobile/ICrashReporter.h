#pragma once

#include <string>

namespace sdk::mobile {

// The backend's crash reports: exceptions the game caught and logged.
class ICrashReporter {
public:
    virtual ~ICrashReporter() = default;
    virtual void LogException(const std::string& message, const std::string& stackTrace) = 0;
};

}  // namespace sdk::mobile
