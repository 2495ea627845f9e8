#pragma once

#include <sys/types.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/rooms/link/ServerAddress.h"

// The real harena-server as a child process on loopback. It is killed when this object goes, or its parent does.
class ServerProcess {
public:
    // Returns once the server listens or has ended. It gets a free port unless the options name one.
    explicit ServerProcess(std::vector<std::string> options = {});
    ~ServerProcess();

    bool IsListening() const { return address.port != 0; }
    const engine::ServerAddress& Address() const { return address; }

    // All that it has written to stdout and stderr.
    std::string Output() const;

    double CpuSeconds() const;
    double PeakMemoryMiB() const;

    // Sends the signal and waits. Gives the exit status, or -1 if the signal killed it.
    int Stop(int signal);

private:
    bool HasEnded(bool wait);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> output;
    engine::ServerAddress address{.port = 0};
    pid_t process = 0;
    int exitStatus = -1;
};
