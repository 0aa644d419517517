#pragma once

// The real client in a window on a virtual X display, against the local test world, driven by
// xdotool at canvas positions read from the layouts.
#include "ChildProcess.h"

#include "game/Index.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

extern char** environ;

namespace desktop {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

const std::string CLIENT = ELM_BINARY_DIR "/elmstride";
const std::string WORLD = ELM_BINARY_DIR "/tools/testworld/testworld";
const fs::path FIXTURES = ELM_SOURCE_DIR "/tools/testworld/fixtures";
const fs::path SCENARIOS = ELM_SOURCE_DIR "/tools/testworld/scenarios";
const fs::path LAYOUTS = ELM_SOURCE_DIR "/assets-src/clientconfig";
const fs::path SHOTS = ELM_BINARY_DIR "/screenshots";

inline std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline bool found(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

// The centre of a named layout element, in canvas units.
struct Spot {
    double x = 0;
    double y = 0;
};
inline Spot centreOf(const std::string& layout, const std::string& name) {
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file((LAYOUTS / layout).c_str())) << layout;
    for (auto e : doc.child("u").children("e"))
        if (name == e.attribute("n").value())
            return {e.attribute("x").as_double() + e.attribute("w").as_double() / 2,
                    e.attribute("y").as_double() + e.attribute("h").as_double() / 2};
    ADD_FAILURE() << "no " << name << " in " << layout;
    return {};
}

// One run: a virtual display, the test world over the sign-in fixtures and the given scenario, and
// the client in a window of the given size on that display.
class Desktop {
public:
    Desktop(const fs::path& dir, int width, int height) : dir_(dir), width_(width), height_(height) {}
    ~Desktop() {
        client_.terminate();
        world_.terminate();
        display_.terminate();
    }

    bool startDisplay() {
        // The first free display number from 140 on: its socket does not exist yet.
        for (int n = 140 + getpid() % 40; n < 400; ++n) {
            if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) ||
                fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            display = ":" + std::to_string(n);
            const std::string screen =
                std::to_string(width_ + 64) + "x" + std::to_string(height_ + 64) + "x24";
            if (!display_.start({"/usr/bin/Xvfb", display, "-screen", "0", screen, "-nolisten", "tcp"},
                                dir_ / "xvfb-out.txt", dir_ / "xvfb-err.txt"))
                return false;
            // Another run may have taken the number meanwhile: that server stays, and ours ends, maybe
            // only after a while on a loaded machine, so the display is ours only when its lock names us.
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            for (int i = 0; i < 500 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i)
                std::this_thread::sleep_for(10ms);
            int owner = -1;
            if (std::sscanf(readAll(lock).c_str(), "%d", &owner) == 1 && owner == display_.pid() &&
                !display_.wait(300ms))
                return true;
            display_.terminate();
        }
        return false;
    }
    // The world's port, 0 when it did not come up.
    int startWorld(const std::string& scenario) {
        std::vector<std::string> args = {WORLD, "--port", "0", "--fixtures", FIXTURES.string()};
        if (!scenario.empty()) args.insert(args.end(), {"--fixtures", (SCENARIOS / scenario).string()});
        // The limit only ends a world that its test left behind; a run on a busy machine takes minutes.
        args.insert(args.end(), {"--log", log().string(), "--time-limit", "600"});
        if (!world_.start(args, dir_ / "world-out.txt", dir_ / "world-err.txt")) return 0;
        for (int i = 0; i < 400; ++i) {
            if (std::sscanf(readAll(dir_ / "world-out.txt").c_str(), "listening %d", &port) == 1) return port;
            std::this_thread::sleep_for(5ms);
        }
        return 0;
    }
    bool startClient(const std::string& user, const std::vector<std::string>& extra = {}) {
        lastUser_ = user;
        lastExtra_ = extra;
        client_.terminate();
        std::vector<std::string> args = {CLIENT,
                                         "--window",
                                         std::to_string(width_) + "x" + std::to_string(height_),
                                         "--login-host",
                                         "127.0.0.1",
                                         "--login-port",
                                         std::to_string(port),
                                         "--data-dir",
                                         (dir_ / "data").string(),
                                         "--publisher-user",
                                         user,
                                         "--scene-dump",
                                         dump().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        // A loaded machine's display may turn the client's first connection away: it is started again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (client_.start(args, dir_ / "client-out.txt", dir_ / "client-err.txt", &env()) && findWindow())
                return true;
            if (readAll(dir_ / "client-err.txt").find("x11 not available") == std::string::npos) return false;
            client_.terminate();
            std::this_thread::sleep_for(500ms);
        }
        return false;
    }
    // Ends the client (it says goodbye to the game server on its way out).
    void stopClient() { client_.terminate(); }

    // A tap at a canvas position, placed on the window by the client's own canvas fit.
    void tap(Spot at) {
        const Index::Fit fit = Index::fitCanvas(width_, height_);
        const int x = static_cast<int>(fit.x + at.x * fit.scaleX);
        const int y = static_cast<int>(fit.y + at.y * fit.scaleY);
        // Not while a lock is held or a screen is still zooming in or out, however slow the machine.
        // A step that keeps either going longer than the bound is tapped anyway.
        if (!waitForSettled())
            std::fprintf(stderr, "desktop: tapping %d,%d though the screens have not settled\n", x, y);
        const long before = presses();
        // A display that drops the move or the click leaves the client's count of presses as it was:
        // both are sent again, at most twice. A press the client took is never sent again.
        for (int attempt = 0; attempt < 3; ++attempt) {
            xdotool({"mousemove", "--window", window_, std::to_string(x), std::to_string(y)});
            std::this_thread::sleep_for(80ms);
            xdotool({"click", "1"});
            if (before < 0 ||
                waitForScreen([&](const std::string& dump) { return pressesIn(dump) > before; }, 10s))
                break;
            std::fprintf(stderr, "desktop: the client did not take the tap at %d,%d\n", x, y);
        }
        std::this_thread::sleep_for(150ms);
    }
    void tap(const std::string& layout, const std::string& name) { tap(centreOf(layout, name)); }
    // The login screen's start: a loaded machine can drop the first tap while the screen settles,
    // so it is tapped again (at most three times) while no who-am-I request has gone out.
    // A client whose login screen took three presses without starting is run once more: seen only
    // under the sanitizer on a busy machine, and reported on stderr.
    void start() {
        for (int run = 0; run < 2; ++run) {
            for (int i = 0; i < 3; ++i) {
                tap("Login.ui", "startBtn");
                if (waitForLog("request cmd 2: ", 8s)) return;
            }
            if (run > 0 || lastUser_.empty()) return;
            std::fprintf(
                stderr,
                "desktop: the login screen took three taps without starting; the client runs again\n");
            const std::string user = lastUser_;
            const std::vector<std::string> extra = lastExtra_;
            if (!startClient(user, extra) || !waitForText("晨曦  空闲", 120s)) return;
        }
    }
    void type(const std::string& text) { xdotool({"type", "--delay", "60", text}); }
    // A press at `from`, moved in steps to `to`, released there.
    void drag(Spot from, Spot to) {
        if (!waitForSettled())
            std::fprintf(stderr, "desktop: dragging though the screens have not settled\n");
        const Index::Fit fit = Index::fitCanvas(width_, height_);
        auto at = [&](double x, double y) {
            return std::vector<std::string>{"mousemove", "--window", window_,
                                            std::to_string(static_cast<int>(fit.x + x * fit.scaleX)),
                                            std::to_string(static_cast<int>(fit.y + y * fit.scaleY))};
        };
        xdotool(at(from.x, from.y));
        std::this_thread::sleep_for(80ms);
        xdotool({"mousedown", "1"});
        for (int i = 1; i <= 12; ++i) {
            xdotool(at(from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12));
            std::this_thread::sleep_for(30ms);
        }
        xdotool({"mouseup", "1"});
        std::this_thread::sleep_for(150ms);
    }
    void key(const std::string& name) { xdotool({"key", name}); }

    // The texts on screen, asked for with the dump key until `shown` says yes (or `limit` passes).
    bool waitForScreen(const std::function<bool(const std::string&)>& shown,
                       std::chrono::seconds limit = 60s) {
        for (auto until = std::chrono::steady_clock::now() + limit;
             std::chrono::steady_clock::now() < until;) {
            fs::remove(dump());
            xdotool({"key", "F12"});
            for (int i = 0; i < 25 && !fs::exists(dump()); ++i)
                std::this_thread::sleep_for(20ms);
            if (fs::exists(dump()) && shown(readAll(dump()))) return true;
            std::this_thread::sleep_for(150ms);
        }
        return false;
    }
    // The presses the client reported in its last dump; -1 when it did not say.
    long presses() const { return pressesIn(texts()); }
    static long pressesIn(const std::string& dump) {
        const auto at = dump.find("presses: ");
        return at == std::string::npos ? -1 : std::atol(dump.c_str() + at + 9);
    }
    bool waitForSettled(std::chrono::seconds limit = 20s) {
        return waitForScreen([](const std::string& texts) { return texts.rfind("settled: 1\n", 0) == 0; },
                             limit);
    }
    bool waitForText(const std::string& want, std::chrono::seconds limit = 60s) {
        return waitForScreen([&](const std::string& texts) { return texts.find(want) != std::string::npos; },
                             limit);
    }
    bool waitForNoText(const std::string& gone) {
        return waitForScreen([&](const std::string& texts) { return texts.find(gone) == std::string::npos; });
    }
    std::string texts() const { return readAll(dump()); }
    bool waitForLog(const std::string& want, std::chrono::seconds limit = 60s) const {
        for (auto until = std::chrono::steady_clock::now() + limit;
             std::chrono::steady_clock::now() < until;) {
            if (readAll(log()).find(want) != std::string::npos) return true;
            std::this_thread::sleep_for(20ms);
        }
        return false;
    }
    // The bodies the world received, in order.
    std::vector<std::string> bodies() const {
        std::vector<std::string> out;
        std::istringstream lines(readAll(log()));
        for (std::string line; std::getline(lines, line);)
            if (auto at = line.find(": "); at != std::string::npos) out.push_back(line.substr(at + 2));
        return out;
    }
    // The bodies of one command the world received, in order.
    std::vector<std::string> sent(int command) const {
        std::vector<std::string> out;
        const std::string prefix = "[" + std::to_string(command) + ",";
        for (const auto& body : bodies())
            if (body.rfind(prefix, 0) == 0) out.push_back(body);
        return out;
    }
    void screenshot(const std::string& name) {
        fs::create_directories(SHOTS);
        shoot(SHOTS / (name + "_" + std::to_string(width_) + "x" + std::to_string(height_) + ".png"));
    }
    // The whole display, whatever window is on it.
    void shoot(const fs::path& file, const std::string& window = "") {
        ChildProcess::run({"/usr/bin/import", "-window", window.empty() ? window_ : window, file.string()},
                          dir_ / "import-out.txt", dir_ / "import-err.txt", 10s, &env());
    }
    std::string err() const { return readAll(dir_ / "client-err.txt"); }
    fs::path log() const { return dir_ / "requests.log"; }
    fs::path dump() const { return dir_ / "scene.txt"; }

    std::string display;
    int port = 0;

private:
    const std::vector<std::string>& env() {
        if (env_.empty()) {
            for (char** e = environ; *e; ++e) {
                const std::string var = *e;
                if (var.rfind("DISPLAY=", 0) == 0 || var.rfind("SDL_VIDEODRIVER=", 0) == 0 ||
                    var.rfind("SDL_AUDIODRIVER=", 0) == 0)
                    continue;
                env_.push_back(var);
            }
            env_.insert(env_.end(), {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
        }
        return env_;
    }
    int xdotool(std::vector<std::string> args) {
        args.insert(args.begin(), "/usr/bin/xdotool");
        return ChildProcess::run(args, dir_ / "xdotool-out.txt", dir_ / "xdotool-err.txt", 30s, &env());
    }
    bool findWindow() {
        for (int i = 0; i < 200; ++i) {
            if (xdotool({"search", "--name", "^Elmstride$"}) == 0) {
                std::istringstream out(readAll(dir_ / "xdotool-out.txt"));
                if (out >> window_) {
                    xdotool({"windowfocus", "--sync", window_});
                    return true;
                }
            }
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }

    fs::path dir_;
    int width_;
    int height_;
    std::string window_;
    std::string lastUser_;
    std::vector<std::string> lastExtra_;
    std::vector<std::string> env_;
    ChildProcess display_;
    ChildProcess world_;
    ChildProcess client_;
};

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!found("Xvfb") || !found("xdotool") || !found("import"))
            GTEST_SKIP() << "needs Xvfb, xdotool and ImageMagick's import";
        dir_ = fs::path(::testing::TempDir()) /
               ("elmstride-desktop-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // What the display showed when the test failed, kept with the test's files.
        if (HasFailure() && desktop_ && !desktop_->display.empty())
            desktop_->shoot(dir_ / "failed.png", "root");
        desktop_.reset();
        if (!HasFailure()) fs::remove_all(dir_);
    }
    // A display, a world over `scenario` and the client at that window size, signed in with the
    // publisher and showing the server list's chosen server.
    Desktop& open(const std::string& scenario, int width = 1190, int height = 700,
                  const std::string& user = "e2e-player") {
        desktop_ = std::make_unique<Desktop>(dir_, width, height);
        Desktop& d = *desktop_;
        EXPECT_TRUE(d.startDisplay()) << readAll(dir_ / "xvfb-err.txt");
        EXPECT_GT(d.startWorld(scenario), 0) << readAll(dir_ / "world-err.txt");
        EXPECT_TRUE(d.startClient(user, extraArgs)) << d.err();
        return d;
    }

    fs::path dir_;
    std::unique_ptr<Desktop> desktop_;
    // More options for the client, given before it starts.
    std::vector<std::string> extraArgs;
};

} // namespace desktop
