#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A program run by a test, its output sent to files; ended by its own id when the test is done.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // `env` replaces the environment when given.
    bool start(const std::vector<std::string>& argv, const std::filesystem::path& out,
               const std::filesystem::path& err, const std::vector<std::string>* env = nullptr);
    // The exit code, or nothing while it still runs after `timeout`.
    std::optional<int> wait(std::chrono::milliseconds timeout);
    void terminate();
    pid_t pid() const { return pid_; }

    // Runs to the end (at most `timeout`): the exit code, -1 when it had to be stopped.
    static int run(const std::vector<std::string>& argv, const std::filesystem::path& out,
                   const std::filesystem::path& err, std::chrono::milliseconds timeout,
                   const std::vector<std::string>* env = nullptr);

private:
    pid_t pid_ = -1;
};
