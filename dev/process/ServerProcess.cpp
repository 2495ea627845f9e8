/*
 * Runs the server binary as a child whose output goes to a temporary file, and learns its address
 * by polling that file for the line that announces it. HasEnded is the one place that collects the
 * child's exit: it stores the status and sets process to 0. From then on no signal is sent to that
 * process id, which the system may have given to another process.
 */
#include "process/ServerProcess.h"

#include <fmt/format.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

constexpr std::string_view announcement = "listening on ";

pid_t Spawn(std::vector<std::string> command, int outputFile) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // execv wants writable pointers and a null at the end. They point into command, which is held
    // by value, and are made before the fork so that the child has nothing to allocate.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot start a process");
    if (child > 0) return child;
    // The kernel ties this to the thread that forked, not to the whole parent, so the server dies
    // when the thread that constructed this object ends.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(outputFile, STDOUT_FILENO);
    dup2(outputFile, STDERR_FILENO);
    execv(arguments.front(), arguments.data());
    // Reached only if execv fails. _exit skips the flushing of stdio buffers that were copied from
    // the parent, which would otherwise be written twice.
    _exit(EXIT_FAILURE);
}

std::optional<engine::ServerAddress> AnnouncedAddress(std::string_view output) {
    const std::size_t start = output.find(announcement);
    // If the announcement is not there yet, start is npos and this search fails as well. An
    // address still being written has no newline, so it is not parsed half done.
    const std::size_t end = output.find('\n', start);
    if (end == std::string_view::npos) return std::nullopt;
    return engine::ServerAddress::Parse(output.substr(0, end).substr(start + announcement.size()));
}

}  // namespace

ServerProcess::ServerProcess(std::vector<std::string> options) : output(std::tmpfile(), std::fclose) {
    if (!output) throw std::runtime_error("cannot make a temporary file");
    if (std::ranges::count(options, "--port") == 0) options.insert(options.end(), {"--port", "0"});
    // The path goes in front because Spawn runs the first word as the program.
    options.insert(options.begin(), {HARENA_SERVER_PATH, "--listen", "127.0.0.1"});
    process = Spawn(std::move(options), fileno(output.get()));
    while (!IsListening() && !HasEnded(false)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        address = AnnouncedAddress(Output()).value_or(address);
    }
}

ServerProcess::~ServerProcess() { Stop(SIGKILL); }

std::string ServerProcess::Output() const {
    // Opened anew, so that reading does not move the position at which the server writes.
    std::ostringstream text;
    text << std::ifstream(fmt::format("/proc/self/fd/{}", fileno(output.get()))).rdbuf();
    return text.str();
}

double ServerProcess::CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        throw std::runtime_error("the server has ended");
    }
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double ServerProcess::PeakMemoryMiB() const {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    double kibibytes = 0;
    for (std::string word; status >> word;) {
        // The kernel gives this peak in kibibytes, so 51200 becomes 50 MiB. A process that has
        // ended has no such entry, and the loop runs out.
        if (word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("the server has ended");
}

int ServerProcess::Stop(int signal) {
    // The check matters, since kill with 0 would signal our own process group. If the child was
    // already collected, the stored status is returned.
    if (process != 0) kill(process, signal);
    HasEnded(true);
    return exitStatus;
}

bool ServerProcess::HasEnded(bool wait) {
    int status = 0;
    if (process != 0 && waitpid(process, &status, wait ? 0 : WNOHANG) == process) {
        exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        process = 0;
    }
    return process == 0;
}
