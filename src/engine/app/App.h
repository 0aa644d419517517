#pragma once

#include "engine/app/AppConfig.h"
#include "engine/app/KeyboardEvent.h"
#include "engine/core/EventDispatcher.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchProcessor.h"
#include "engine/render/Batcher.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// The window, renderer, stage and frame loop. Once a frame: SDL events (raw event hooks first),
// frame hooks, the stage's enter-frame event, timeouts, juggler, then drawing. While deactivated
// no frames run, so nothing time-based moves.
//
// Events dispatched on the App: "activate", "deactivate", "exiting" (once, before the loop ends)
// and KeyboardEvent::keyDown (key repeats are not sent). An unprevented back key quits.
class App : public EventDispatcher {
public:
    static constexpr const char* activate = "activate";
    static constexpr const char* deactivate = "deactivate";
    static constexpr const char* exiting = "exiting";

    // Check ok() afterwards; error() tells why SDL could not start.
    explicit App(const AppConfig& config);
    ~App() override;

    bool ok() const { return renderer_ != nullptr; }
    const std::string& error() const { return error_; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    Stage& stage() const { return *stage_; }
    const StagePtr& sharedStage() const { return stage_; }
    Batcher& batcher() { return *batcher_; }
    bool isActive() const { return active_; }

    // Runs the loop until quit() or the window closes.
    void run();
    // Runs exactly `count` frames without waiting (tests, benchmarks); events are still polled.
    void runFrames(int count);
    // Tells "exiting" (the first time) and ends the loop.
    void quit();

    // Called once a frame before the timeouts and the juggler; the token removes it.
    Token addFrameHook(std::function<void()> hook);
    // Sees every SDL event before the app does; returning true consumes it.
    Token addEventHook(std::function<bool(const SDL_Event&)> hook);
    // Draws over the stage in screen pixels, after the display tree (native text inputs).
    Token addOverlayHook(std::function<void(SDL_Renderer*)> hook);

    void setKeepAwake(bool on);
    void setActive(bool active);

    // Handles one SDL event as the loop would (tests push synthetic ones through it).
    void handleEvent(const SDL_Event& event);

    // Draws the stage as it is now and saves it as a PNG (see saveScreenshot in engine/render).
    bool saveScreenshot(const std::string& path, std::string* error = nullptr);

private:
    struct Hooks;
    void frame();
    void draw();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void pointer(double windowX, double windowY, int kind);
    void syncStageSize();

    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    StagePtr stage_;
    std::unique_ptr<TouchProcessor> touches_;
    std::unique_ptr<Batcher> batcher_;
    std::shared_ptr<Hooks> hooks_;
    bool running_ = false;
    bool active_ = true;
    bool exited_ = false;
    double frameMs_;
    double lastFrameMs_ = -1;
};

} // namespace engine
