#pragma once

#include "Fixtures.h"

#include <httplib.h>

#include <atomic>
#include <fstream>
#include <mutex>
#include <string>

namespace testworld {

// The local stand-in for the login and game servers: answers each POSTed [command, id, args...] with the
// fixture's next step for that command. It holds no game rules.
class TestWorld {
public:
    explicit TestWorld(Fixtures& fixtures) : fixtures_(fixtures) {}

    // Logs each request on its own line to `path` (stderr when empty): "request cmd N: BODY", or
    // "request (not a command): BODY".
    bool openLog(const std::string& path, std::string* error);
    // Binds 127.0.0.1:`port` (0 picks a free port); the bound port, or -1.
    int bind(int port);
    // Serves until `stop`; call from one thread after `bind`.
    void serve();
    void stop();

private:
    void handle(const httplib::Request& req, httplib::Response& res);
    void log(const std::string& label, const std::string& body);
    bool wait(int ms); // false when stopped meanwhile

    Fixtures& fixtures_;
    httplib::Server server_;
    std::atomic<bool> stopping_{false};
    int port_ = 0;
    std::mutex logMutex_;
    std::ofstream logFile_;
};

} // namespace testworld
