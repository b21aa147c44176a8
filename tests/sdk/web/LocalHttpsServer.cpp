// Starts and stops the local https test server for the downloader's tests.
#include "LocalHttpsServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include "TestPaths.h"

extern char** environ;

namespace {
constexpr int StartupWaitMs = 15000;
}

LocalHttpsServer::LocalHttpsServer() {
    std::string pattern = (std::filesystem::temp_directory_path() / "web-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        _problem = "no temporary folder";
        return;
    }
    _folder = pattern;
    if (MakeCertificate()) Launch();
}

LocalHttpsServer::~LocalHttpsServer() {
    if (_pid > 0) {
        kill(_pid, SIGKILL);
        waitpid(_pid, nullptr, 0);
    }
    std::error_code ignored;
    if (!_folder.empty()) std::filesystem::remove_all(_folder, ignored);
}

std::string LocalHttpsServer::Url(const std::string& path, const std::string& host) const {
    return "https://" + host + ":" + std::to_string(_port) + path;
}

std::string LocalHttpsServer::PlainUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_plainPort) + path;
}

bool LocalHttpsServer::MakeCertificate() {
    const std::string command = "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1"
                                " -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout '" +
                                (_folder / "key.pem").string() + "' -out '" + CaFile() + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) == 0) return true;
    _problem = "openssl could not make a certificate";
    return false;
}

bool LocalHttpsServer::Launch() {
    int out[2];
    if (pipe(out) != 0) {
        _problem = "no pipe";
        return false;
    }
    const std::string script = std::string(PELLOW_TEST_DATA) + "/https_server.py";
    const std::string key = (_folder / "key.pem").string();
    const std::string cert = CaFile();
    const std::string files = PELLOW_TEST_DATA;
    char* argv[] = {const_cast<char*>("python3"), const_cast<char*>(script.c_str()), const_cast<char*>(cert.c_str()),
                    const_cast<char*>(key.c_str()), const_cast<char*>(files.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    const int spawned = posix_spawnp(&_pid, "python3", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        _pid = -1;
        close(out[0]);
        _problem = "python3 could not be started";
        return false;
    }
    // The script prints both ports once they listen.
    std::string line;
    pollfd wait{out[0], POLLIN, 0};
    while (line.find('\n') == std::string::npos && poll(&wait, 1, StartupWaitMs) > 0) {
        char buffer[64];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;
        line.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    if (std::sscanf(line.c_str(), "%d %d", &_port, &_plainPort) != 2 || _port <= 0 || _plainPort <= 0) {
        _port = 0;
        _problem = "the server did not start";
    }
    return _port > 0;
}
