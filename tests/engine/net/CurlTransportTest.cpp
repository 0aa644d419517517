/*
 * Runs CurlTransport mostly against HTTP servers on the loopback address that answer from threads
 * of their own. The test thread posts and then keeps calling poll() until a callback has filled a
 * local variable or a time limit passes. Together the tests fix what a result holds on success and
 * on failure, that aborted requests stay silent, and that a callback may abort, post and even
 * destroy the transport it came from.
 */
#include "engine/net/CurlTransport.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A cpp-httplib server on 127.0.0.1 at a free port, run on its own thread for one test.
class TestServer {
public:
    TestServer() {
        // A proxy from the environment would answer in the servers' place.
        setenv("no_proxy", "*", 1);
        // Binding happens before the thread starts, so port_ is already set when either thread
        // goes on and url() needs no lock.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() before the accept loop runs would be lost.
        while (!server_.is_running())
            std::this_thread::sleep_for(1ms);
    }
    ~TestServer() { stop(); }
    // May be called more than once: a test can stop the server early and the destructor then calls
    // this again. A thread that has been joined is no longer joinable, so the second call skips
    // the join, which would otherwise throw.
    void stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    httplib::Server& server() { return server_; }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};

// Polls until the condition holds or the time is up.
template <class Condition>
bool pollUntil(CurlTransport& transport, Condition done, std::chrono::milliseconds limit = 2s) {
    // The steady clock keeps a change of the system time from stretching or cutting the wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        transport.poll();
        std::this_thread::sleep_for(1ms);
    }
    // Asks once more instead of returning false at the deadline, so a condition met by the last
    // poll still counts.
    return done();
}

TEST(CurlTransportTest, PostsTheBodyAsJsonTextAndReturnsTheReply) {
    TestServer server;
    std::string seenBody, seenType, seenMethod;
    server.server().Post("/", [&](const httplib::Request& request, httplib::Response& response) {
        // Written on a server thread; the test reads these strings only after the reply has come
        // back.
        seenBody = request.body;
        seenType = request.get_header_value("Content-Type");
        seenMethod = request.method;
        response.set_content("[[23,1000000]]", "text/plain");
    });
    CurlTransport transport;
    std::optional<HttpResult> result;
    transport.post(server.url("/"), R"([2,"p1","名字"])", [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(pollUntil(transport, [&] { return result.has_value(); }));
    EXPECT_TRUE(result->ok);
    EXPECT_EQ(result->status, 200);
    EXPECT_EQ(result->body, "[[23,1000000]]");
    EXPECT_EQ(seenMethod, "POST");
    EXPECT_EQ(seenBody, R"([2,"p1","名字"])");
    EXPECT_EQ(seenType, "application/json; charset=utf-8");
    EXPECT_EQ(transport.pending(), 0u);
}

TEST(CurlTransportTest, FailuresCarryTheirReason) {
    TestServer server;
    server.server().Post("/missing", [](const httplib::Request&, httplib::Response& response) {
        response.status = 404;
        response.set_content("no such command", "text/plain");
    });
    server.server().Post("/moved", [](const httplib::Request&, httplib::Response& response) {
        response.set_redirect("/target");
    });
    std::atomic<bool> redirected{false};
    server.server().Post("/target", [&](const httplib::Request&, httplib::Response&) { redirected = true; });
    server.server().Post("/big", [](const httplib::Request&, httplib::Response& response) {
        response.set_content(std::string(5000, 'x'), "text/plain");
    });
    server.server().Post("/bigChunked", [](const httplib::Request&, httplib::Response& response) {
        // A chunked reply announces no length, so the limit can only be noticed by counting what
        // arrives: five parts of 1000 bytes pass 4096 during the fifth. The reply of /big states
        // its 5000 bytes up front, which is the other way to find out.
        response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
            const std::string part(1000, 'y');
            for (int i = 0; i < 5; ++i)
                sink.write(part.data(), part.size());
            sink.done();
            return true;
        });
    });
    // Its port was free a moment ago and is given up again below, so connecting there should be
    // refused.
    TestServer closed;
    const std::string refusedUrl = closed.url("/");
    closed.stop();

    // The status is 0 where no HTTP answer came at all. Both oversized replies keep the server's
    // 200 although ok is false, so callers can't judge success by the status alone. The file and
    // ftp rows must fail too, though libcurl itself knows both schemes.
    const struct {
        std::string url;
        long status;
        std::string errorPart;
    } cases[] = {{server.url("/missing"), 404, "404"},
                 {server.url("/big"), 200, "larger"},
                 {server.url("/bigChunked"), 200, "larger"},
                 {refusedUrl, 0, ""},
                 {"http://no-such-host.invalid/", 0, ""},
                 {"file:///etc/passwd", 0, ""},
                 {"ftp://127.0.0.1/", 0, ""}};
    CurlTransport transport;
    transport.setMaxReplyBytes(4096);
    for (const auto& c : cases) {
        std::optional<HttpResult> result;
        transport.post(c.url, "[]", [&](const HttpResult& r) { result = r; });
        ASSERT_TRUE(pollUntil(transport, [&] { return result.has_value(); })) << c.url;
        EXPECT_FALSE(result->ok) << c.url;
        EXPECT_EQ(result->status, c.status) << c.url;
        EXPECT_FALSE(result->error.empty()) << c.url;
        EXPECT_NE(result->error.find(c.errorPart), std::string::npos) << c.url << ": " << result->error;
    }

    // A redirect is handed back as it came, status 302, and its target must not be requested.
    std::optional<HttpResult> result;
    transport.post(server.url("/moved"), "[]", [&](const HttpResult& r) { result = r; });
    ASSERT_TRUE(pollUntil(transport, [&] { return result.has_value(); }));
    EXPECT_EQ(result->status, 302);
    EXPECT_FALSE(redirected);
}

TEST(CurlTransportTest, AbortedOrOrphanedRequestsNeverCallBack) {
    TestServer server;
    std::atomic<int> arrived{0};
    std::atomic<bool> release{false};
    server.server().Post("/slow", [&](const httplib::Request&, httplib::Response& response) {
        ++arrived;
        while (!release)
            std::this_thread::sleep_for(1ms);
        response.set_content("[]", "text/plain");
    });
    bool called = false;
    {
        CurlTransport transport;
        const auto id = transport.post(server.url("/slow"), "[1]", [&](const HttpResult&) { called = true; });
        transport.post(server.url("/slow"), "[2]", [&](const HttpResult&) { called = true; });
        // Waits until both requests sit in their handlers, so the abort and the destructor below
        // meet transfers that are under way and not ones still queued.
        ASSERT_TRUE(pollUntil(transport, [&] { return arrived == 2; }));
        transport.abort(id);
        transport.abort(id); // twice is harmless
        EXPECT_EQ(transport.pending(), 1u);
    } // the second goes with the transport
    // Lets the handlers leave their loops; the server's thread could not be joined while they
    // spin.
    release = true;
    CurlTransport other;
    // The condition is never true, so this polls for the full 100 ms and gives a late callback
    // time to show itself.
    pollUntil(
        other, [] { return false; }, 100ms);
    EXPECT_FALSE(called);
}

TEST(CurlTransportTest, CallbacksMayPostAbortAndDestroy) {
    TestServer server;
    int hits = 0;
    server.server().Post("/", [&](const httplib::Request& request, httplib::Response& response) {
        ++hits;
        // The doomed request must still be in flight when the first one's callback aborts it.
        if (request.body == "doomed") std::this_thread::sleep_for(300ms);
        response.set_content(request.body, "text/plain");
    });
    auto transport = std::make_unique<CurlTransport>();
    std::vector<std::string> replies;
    HttpTransport::RequestId doomed = 0;
    // The callback reads doomed and transport when it runs, not when it is made. That works
    // because post() does not call back from inside itself, so doomed has its id by then.
    transport->post(server.url("/"), "first", [&](const HttpResult& first) {
        replies.push_back(first.body);
        transport->abort(doomed);
        transport->post(server.url("/"), "second", [&](const HttpResult& second) {
            replies.push_back(second.body);
            // Destroys the transport while its own poll() is still on the stack; poll() must not
            // touch the object after this callback returns.
            transport.reset();
        });
    });
    doomed =
        transport->post(server.url("/"), "doomed", [&](const HttpResult& r) { replies.push_back(r.body); });
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    // pollUntil() would hold a reference to a transport that goes away midway, so the loop tests
    // the pointer before each poll.
    while (transport && std::chrono::steady_clock::now() < deadline) {
        transport->poll();
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_FALSE(transport);
    EXPECT_EQ(replies, (std::vector<std::string>{"first", "second"}));
}

TEST(CurlTransportTest, NothingCallsBackInsidePost) {
    CurlTransport transport;
    bool called = false;
    // Even a request that can't be started reports its failure later, from poll(), so callers need
    // not be ready for a callback before post() returns.
    transport.post("not a url", "[]", [&](const HttpResult&) { called = true; });
    EXPECT_FALSE(called);
    ASSERT_TRUE(pollUntil(transport, [&] { return called; }));
}

} // namespace
} // namespace engine
