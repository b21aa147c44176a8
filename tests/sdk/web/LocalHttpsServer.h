#pragma once
// The servers of data/https_server.py on 127.0.0.1 (https, and plain http with the same pages),
// with a self-signed certificate made for them in a temporary folder. Ready() tells whether they
// came up; the destructor stops them.

#include <sys/types.h>

#include <filesystem>
#include <string>

class LocalHttpsServer {
public:
    LocalHttpsServer();
    ~LocalHttpsServer();
    LocalHttpsServer(const LocalHttpsServer&) = delete;
    LocalHttpsServer& operator=(const LocalHttpsServer&) = delete;

    bool Ready() const { return _port > 0; }
    const std::string& Problem() const { return _problem; }
    int Port() const { return _port; }
    std::string Url(const std::string& path, const std::string& host = "127.0.0.1") const;
    std::string PlainUrl(const std::string& path) const;
    std::string CaFile() const { return (_folder / "cert.pem").string(); }

private:
    bool MakeCertificate();
    bool Launch();

    std::filesystem::path _folder;
    pid_t _pid = -1;
    int _port = 0;
    int _plainPort = 0;
    std::string _problem;
};
