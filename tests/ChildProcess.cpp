/*
 * Spawns a program with its stdout and stderr sent to files, then polls for its end; the process
 * id is the only state. An id of -1 means nothing to wait for or signal, and it returns to -1 once
 * the child is reaped, because the system may then give the number to another process. run joins
 * start and wait, and leaves an overdue child to the destructor, which terminates it.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

extern char** environ;

ChildProcess::~ChildProcess() {
    terminate();
}

bool ChildProcess::start(const std::vector<std::string>& argv, const std::filesystem::path& out,
                         const std::filesystem::path& err, const std::vector<std::string>* env) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn wants null-ended arrays of mutable char pointers, so they point into these
    // copies, which must live until the call returns.
    std::vector<std::string> args = argv, vars = env ? *env : std::vector<std::string>{};
    std::vector<char*> raw, rawEnv;
    for (auto& a : args)
        raw.push_back(a.data());
    raw.push_back(nullptr);
    for (auto& v : vars)
        rawEnv.push_back(v.data());
    rawEnv.push_back(nullptr);
    const int rc = posix_spawn(&pid_, raw[0], &actions, nullptr, raw.data(), env ? rawEnv.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) pid_ = -1;
    return rc == 0;
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds timeout) {
    if (pid_ < 0) return std::nullopt;
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            // A child ended by a signal yields -1, which is still a value: terminate sees it as
            // reaped and sends no SIGKILL.
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        if (std::chrono::steady_clock::now() >= until) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void ChildProcess::terminate() {
    if (pid_ < 0) return;
    kill(pid_, SIGTERM);
    if (!wait(std::chrono::seconds(5))) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
}

int ChildProcess::run(const std::vector<std::string>& argv, const std::filesystem::path& out,
                      const std::filesystem::path& err, std::chrono::milliseconds timeout,
                      const std::vector<std::string>* env) {
    ChildProcess child;
    if (!child.start(argv, out, err, env)) return -1;
    return child.wait(timeout).value_or(-1);
}
