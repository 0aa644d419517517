#pragma once

#include "engine/app/AppConfig.h"
#include "engine/app/Cursor.h"
#include "engine/app/FrameStep.h"
#include "engine/app/HookList.h"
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
// then the frame step (frame hooks, the stage's enter-frame event, timeouts, juggler), then
// drawing, but only when something changed since the last frame drawn (a redraw, the window
// exposed or resized, an overlay that changed): a still screen draws and presents nothing, and
// the loop sleeps in SDL's event wait until the next frame is due. While deactivated (minimised
// or hidden; losing focus is not deactivation) no frames run, so nothing time-based moves.
//
// Events dispatched on the App: "activate", "deactivate", "resize" (on the frame after the render
// size changed, before its step), "exiting" (once, before the loop ends) and KeyboardEvent::keyDown
// (key repeats are not sent). An unprevented back key quits.
class App : public EventDispatcher {
public:
    // Where the last frame's time went, on the real clock (not the replaceable one): the frame step
    // (with a resize told before it), the walk of the display tree and overlays that issues the draw calls
    // (SDL batches them, so they only queue), and the present, where SDL rasterises the queue and shows it. A
    // frame that drew nothing has drawn false and zero draw and present times.
    struct FrameTimes {
        double stepMs = 0;
        double drawMs = 0;
        double presentMs = 0;
        bool drawn = false;
    };

    static constexpr const char* activate = "activate";
    static constexpr const char* deactivate = "deactivate";
    static constexpr const char* exiting = "exiting";
    static constexpr const char* resize = "resize";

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
    // The step every frame runs; headless drivers without an app build their own.
    FrameStep& frameStep() { return *step_; }
    // Frames that drew and presented (a still screen adds none).
    std::uint64_t presentedFrames() const { return presented_; }
    const FrameTimes& lastFrameTimes() const { return frameTimes_; }
    // Tells "exiting" (the first time) and ends the loop.
    void quit();

    // Called once a frame before the enter-frame event; the token removes it.
    Token addFrameHook(std::function<void()> hook) { return step_->addFrameHook(std::move(hook)); }
    // Sees every SDL event before the app does; returning true consumes it (and redraws).
    Token addEventHook(std::function<bool(const SDL_Event&)> hook) {
        return step_->addEventHook(std::move(hook));
    }
    // Draws over the stage in screen pixels, after the display tree (native text inputs).
    // `changed`, when given, says once a frame whether the overlay needs drawing again.
    Token addOverlayHook(std::function<void(SDL_Renderer*)> hook, std::function<bool()> changed = {});

    void setKeepAwake(bool on);
    void setActive(bool active);

    // Handles one SDL event as the loop would (tests push synthetic ones through it).
    void handleEvent(const SDL_Event& event);

    // Draws the stage as it is now and saves it as a PNG (see saveScreenshot in engine/render).
    bool saveScreenshot(const std::string& path, std::string* error = nullptr);

private:
    struct Overlay {
        std::function<void(SDL_Renderer*)> draw;
        std::function<bool()> changed;
    };
    void frame();
    void pollEvents();
    bool needsDraw();
    void draw();
    void handleWindowEvent(const SDL_WindowEvent& event);
    // Runs the step up to now, before an input that happens at this moment.
    void catchUp();
    void handleKey(const SDL_KeyboardEvent& event);
    void pointer(double windowX, double windowY, int kind);
    void syncStageSize();

    std::string error_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    StagePtr stage_;
    std::unique_ptr<FrameStep> step_;
    std::unique_ptr<TouchProcessor> touches_;
    std::unique_ptr<Batcher> batcher_;
    // The system's pointer shapes while the window lives.
    std::unique_ptr<Cursor::System> cursor_;
    HookList<Overlay> overlays_;
    bool running_ = false;
    bool active_ = true;
    bool exited_ = false;
    bool resized_ = false;
    // Set by what the display tree does not see: the window exposed or resized, a consumed event.
    bool forceDraw_ = true;
    std::uint64_t drawnRevision_ = 0;
    std::uint64_t presented_ = 0;
    FrameTimes frameTimes_;
    double frameMs_;
};

} // namespace engine
