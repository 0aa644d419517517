#pragma once

#include "engine/core/Token.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class App;
class HttpTransport;
class Image;
class KeyboardEvent;
class NativeOverlay;
} // namespace engine

class Index;

// The application's entry: shows the splash while the root starts, then owns the reactions to
// exiting and the back key.
class StartUp {
public:
    struct Options {
        std::string loginHost;
        int loginPort = 80;
        // Called after each step of the start with its name.
        std::function<void(const std::string& step)> onStep;
    };

    StartUp(engine::App& app, std::unique_ptr<engine::HttpTransport> transport, Options options);
    ~StartUp();
    StartUp(const StartUp&) = delete;
    StartUp& operator=(const StartUp&) = delete;

    const std::shared_ptr<Index>& root() const { return root_; }
    // After the loop ends: polls until no game-server send waits (EXITING among them), for at
    // most `budgetMs` of real time.
    void flushExit(double budgetMs);
    engine::HttpTransport& transport() { return *transport_; }

private:
    void showSplash();
    void createRoot();
    void onExiting();
    void onKeyDown(engine::KeyboardEvent& key);
    bool overlayChanged();

    engine::App& app_;
    std::unique_ptr<engine::HttpTransport> transport_;
    Options options_;
    // Native text inputs lie on it, over the GPU drawing.
    std::unique_ptr<engine::NativeOverlay> nativeStage_;
    std::shared_ptr<engine::Image> splash_;
    std::shared_ptr<Index> root_;
    std::size_t overlayCount_ = 0;
    engine::Token startToken_;
    std::vector<engine::Token> tokens_;
};
