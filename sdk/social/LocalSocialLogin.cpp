/*
 * Refuses logins and profile queries with a fixed error, while initialisation succeeds. Login
 * attempts and logouts each add a time-stamped line to the record file; profile queries add none.
 */
#include "sdk/social/LocalSocialLogin.h"

#include <fstream>

#include "engine/core/Clock.h"
#include "engine/platform/Application.h"

namespace sdk::social {

void LocalSocialLogin::Record(const std::string& line) {
    const auto path = engine::Application::PersistentDataPath() / RecordFile;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    // The temporary stream appends and closes within this statement, so each line is handed to the
    // file before the call returns. A failed write is silent.
    std::ofstream(path, std::ios::app) << engine::Clock::UtcNow().ToString() << ' ' << line << '\n';
}

bool LocalSocialLogin::Initialize(VisibilityHandler) {
    _initialized = true;
    return true;
}

LoginAnswer LocalSocialLogin::LogIn(const std::vector<std::string>&) {
    Record("login refused: not available");
    LoginAnswer answer;
    answer.error = NotAvailable;
    answer.rawResult = R"({"error":"not available"})";
    return answer;
}

void LocalSocialLogin::LogOut() { Record("logout"); }

GraphAnswer LocalSocialLogin::Graph(const std::string&) { return {false, NotAvailable, {}}; }

}  // namespace sdk::social
