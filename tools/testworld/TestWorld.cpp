#include "TestWorld.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <thread>

namespace testworld {
namespace {

long long nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The library hands handlers no socket, yet refusing and holding need one: find the accepted socket
// whose peer is this request's client.
int findConnection(int localPort, const std::string& peerAddr, int peerPort) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", ec)) {
        int fd = -1;
        try {
            fd = std::stoi(entry.path().filename().string());
        } catch (const std::exception&) {
            continue;
        }
        sockaddr_in local{}, peer{};
        socklen_t len = sizeof local;
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) != 0 || local.sin_family != AF_INET ||
            ntohs(local.sin_port) != localPort)
            continue;
        len = sizeof peer;
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &len) != 0 ||
            ntohs(peer.sin_port) != peerPort)
            continue;
        char text[INET_ADDRSTRLEN] = {};
        if (inet_ntop(AF_INET, &peer.sin_addr, text, sizeof text) && peerAddr == text) return fd;
    }
    return -1;
}

// True once the client has closed its end.
bool peerClosed(int fd) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 0) <= 0) return false;
    if (p.revents & (POLLHUP | POLLERR)) return true;
    char byte;
    return recv(fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

} // namespace

bool TestWorld::openLog(const std::string& path, std::string* error) {
    if (path.empty()) return true;
    logFile_.open(path, std::ios::trunc);
    if (!logFile_ && error) *error = "cannot open log " + path;
    return static_cast<bool>(logFile_);
}

int TestWorld::bind(int port) {
    server_.Post(".*", [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); });
    // One request a connection: a client that reuses a connection retries one closed under it, which
    // would hide a refusal.
    server_.set_keep_alive_max_count(1);
    // The library's default shares the port (SO_REUSEPORT), so a second world would bind a port already
    // served and split the requests with it. Reusing the address only lets a restart rebind at once.
    server_.set_socket_options([](int sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    port_ = port == 0 ? server_.bind_to_any_port("127.0.0.1")
                      : (server_.bind_to_port("127.0.0.1", port) ? port : -1);
    return port_;
}

void TestWorld::serve() {
    server_.listen_after_bind();
}

void TestWorld::stop() {
    stopping_ = true;
    server_.stop();
}

void TestWorld::log(const std::string& label, const std::string& body) {
    std::string line = "request " + label + ": ";
    for (char c : body)
        line += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    std::lock_guard lock(logMutex_);
    (logFile_.is_open() ? static_cast<std::ostream&>(logFile_) : std::cerr) << line << std::endl;
}

bool TestWorld::wait(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return !stopping_;
}

void TestWorld::handle(const httplib::Request& req, httplib::Response& res) {
    const auto body = nlohmann::json::parse(req.body, nullptr, false);
    const bool isCommand =
        !body.is_discarded() && body.is_array() && body.size() >= 2 && body[0].is_number_integer();
    log(isCommand ? "cmd " + std::to_string(body[0].get<int>()) : "(not a command)", req.body);
    if (!isCommand) {
        res.status = 400;
        res.set_content("expected [command, id, args...]", "text/plain");
        return;
    }
    const Step step = fixtures_.next(body[0].get<int>());
    if (step.delayMs > 0 && !wait(step.delayMs)) return;
    if (step.fault == Step::Fault::Refuse || step.fault == Step::Fault::Hold) {
        const int fd = findConnection(port_, req.remote_addr, req.remote_port);
        if (step.fault == Step::Fault::Hold)
            while (fd >= 0 && !stopping_ && !peerClosed(fd))
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // With its socket shut, the library's answer never reaches the client.
        if (fd >= 0) shutdown(fd, SHUT_RDWR);
        return;
    }
    if (step.fault == Step::Fault::NotJson) {
        res.set_content(step.body, "text/plain; charset=utf-8");
        return;
    }
    const TemplateValues values{nowMs(), body[1], port_};
    res.set_content(Fixtures::fill(step.replies, values).dump(), "application/json; charset=utf-8");
}

} // namespace testworld
