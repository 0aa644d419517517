/*
 * Starts the world from command-line options and keeps it running until SIGINT, SIGTERM or the
 * time limit. Fixtures are loaded, signals blocked, the log opened and the port bound before the
 * server thread starts, so setup errors end the program with status 1 and nothing served. The main
 * thread then only waits, stops the server and joins its thread.
 */
#include "TestWorld.h"

#include <signal.h>

#include <charconv>
#include <cstring>
#include <iostream>
#include <thread>
#include <vector>

namespace {

// Both bounds are inclusive and trailing text is refused. `out` may already be overwritten when an
// out-of-range number returns false.
bool toInt(const char* s, long long& out, long long min, long long max) {
    const char* end = s + std::strlen(s);
    const auto [at, ec] = std::from_chars(s, end, out);
    return ec == std::errc() && at == end && out >= min && out <= max;
}

int usage() {
    std::cerr << "usage: testworld [--port N] --fixtures DIR [--fixtures DIR...] [--log FILE] [--time-limit "
                 "SECONDS]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    long long port = 0, limit = 3600;
    std::vector<std::string> fixtureDirs;
    std::string logPath;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes a value, so a lone last argument is a usage error.
        if (i + 1 >= argc) return usage();
        const char* value = argv[++i];
        if (arg == "--port") {
            if (!toInt(value, port, 0, 65535)) return usage();
        } else if (arg == "--time-limit") {
            if (!toInt(value, limit, 1, 365LL * 86400)) return usage();
        } else if (arg == "--fixtures") {
            fixtureDirs.push_back(value);
        } else if (arg == "--log") {
            logPath = value;
        } else {
            return usage();
        }
    }
    if (fixtureDirs.empty()) return usage();

    testworld::Fixtures fixtures;
    std::string error;
    // Order matters: a later directory replaces the commands it shares with an earlier one.
    for (const auto& dir : fixtureDirs)
        if (!fixtures.load(dir, &error)) {
            std::cerr << "testworld: " << error << "\n";
            return 1;
        }
    // Blocked in every thread, so the main thread alone takes them while it waits out the time limit.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit the mask of their creator, so this must come before the server thread is
    // started.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN); // a client that hung up must not end the world

    testworld::TestWorld world(fixtures);
    if (!world.openLog(logPath, &error)) {
        std::cerr << "testworld: " << error << "\n";
        return 1;
    }
    const int bound = world.bind(static_cast<int>(port));
    if (bound < 0) {
        std::cerr << "testworld: cannot listen on 127.0.0.1:" << port << " (in use?)\n";
        return 1;
    }
    // Printed after binding and flushed, so a reader learns the port chosen for --port 0.
    std::cout << "listening " << bound << std::endl;
    std::thread server([&] { world.serve(); });
    const timespec timeout{static_cast<time_t>(limit), 0};
    // A signal and a timeout lead to the same shutdown, so the result is not needed.
    sigtimedwait(&stopSignals, nullptr, &timeout);
    // serve() runs until stop(), so joining first would block.
    world.stop();
    server.join();
    return 0;
}
