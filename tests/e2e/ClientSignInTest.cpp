// The real client binary, headless, against the local test world: what reaches the servers.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A child process; its first stdout line is kept when asked for.
class Child {
public:
    // Forks and runs args[0], a path since execv does no PATH search, with stdout on a pipe. With
    // readFirstLine the constructor blocks until the child prints a line or closes its stdout.
    explicit Child(std::vector<std::string> args, bool readFirstLine = false) {
        int out[2];
        if (pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            close(out[0]);
            close(out[1]);
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails; _exit leaves without running the test process's exit
            // handlers in the forked copy.
            _exit(127);
        }
        // While the parent held this write end, fgets would never see end of file from a child
        // that dies silently.
        close(out[1]);
        if (readFirstLine) {
            if (FILE* in = fdopen(out[0], "r")) {
                char line[128] = {};
                if (fgets(line, sizeof line, in)) firstLine_ = line;
                // fclose also closes out[0], hence the return before the close below.
                fclose(in);
                return;
            }
        }
        close(out[0]);
    }
    ~Child() {
        // The guard matters: kill with -1 would signal every process the user may signal.
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    // Asks the process to end and waits up to `limit`; its exit code, or -1.
    int stop(std::chrono::milliseconds limit) {
        if (pid_ <= 0) return -1;
        kill(pid_, SIGTERM);
        for (auto until = std::chrono::steady_clock::now() + limit;
             std::chrono::steady_clock::now() < until;) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                // Reaped, so the destructor must not signal this id again.
                pid_ = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
            }
            std::this_thread::sleep_for(10ms);
        }
        // The id is kept on a timeout, so the destructor still kills and reaps the child.
        return -1;
    }
    const std::string& firstLine() const { return firstLine_; }

private:
    pid_t pid_ = -1;
    std::string firstLine_;
};

// A file that can't be opened reads as empty, so waitFor may start polling before the log exists.
std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool waitFor(const fs::path& log, const std::string& text, std::chrono::seconds limit) {
    for (auto until = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < until;) {
        if (readAll(log).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}

TEST(ClientSignIn, AsksForTheServerListAndSaysGoodbyeToTheChosenServer) {
    // The process id keeps simultaneous runs apart; a folder left by an earlier run with the same
    // id is cleared first.
    const fs::path dir = fs::path(::testing::TempDir()) / ("elmstride-e2e-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path log = dir / "requests.log";

    // Port 0 lets the system pick a free port, which the world's first line reports, as in
    // "listening 40123". Declared before the client, the world is destroyed after it.
    Child world({ELM_BINARY_DIR "/tools/testworld/testworld", "--port", "0", "--fixtures",
                 ELM_SOURCE_DIR "/tools/testworld/fixtures", "--log", log.string(), "--time-limit", "60"},
                true);
    int port = 0;
    ASSERT_EQ(std::sscanf(world.firstLine().c_str(), "listening %d", &port), 1) << world.firstLine();

    Child client({ELM_BINARY_DIR "/elmstride", "--headless", "--window", "1190x700", "--login-host",
                  "127.0.0.1", "--login-port", std::to_string(port), "--data-dir", (dir / "data").string(),
                  "--publisher-user", "e2e-player"});
    ASSERT_TRUE(waitFor(log, R"([1,"e2e-player","1.0.1",0])", 60s)) << readAll(log);

    // The reply picks a game server a frame or two later; leaving then tells that server.
    std::this_thread::sleep_for(1500ms);
    // Zero needs a normal exit after SIGTERM within 10 seconds; death by the signal or a timeout
    // gives -1.
    EXPECT_EQ(client.stop(10s), 0);
    EXPECT_TRUE(waitFor(log, R"([6,"e2e-player"])", 5s)) << readAll(log);
    EXPECT_TRUE(fs::exists(dir / "data" / "local.db"));
    // A failed ASSERT returns before this, leaving the folder and its log on disk.
    fs::remove_all(dir);
}

} // namespace
