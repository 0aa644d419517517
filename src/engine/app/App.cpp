#include "engine/app/App.h"

#include "engine/display/Redraw.h"
#include "engine/display/TextureRoot.h"
#include "engine/render/Screenshot.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {

namespace {

enum PointerKind { pointerDown, pointerMove, pointerUp };

using RealClock = std::chrono::steady_clock;

double msBetween(RealClock::time_point from, RealClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

App::App(const AppConfig& config)
    : stage_(Stage::create(std::max(1, config.width), std::max(1, config.height))),
      step_(std::make_unique<FrameStep>(*stage_)), frameMs_(1000.0 / std::max(1, config.frameRate)) {
#if defined(__GLIBC__)
    // Pictures are large and come and go with their screens: each is mapped on its own, so what a
    // screen lets go returns to the system instead of staying in the heap.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    if (config.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        // The window surface stays plain memory: no GL context is loaded for a headless run.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 && config.headless) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        error_ = SDL_GetError();
        return;
    }
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(1, config.width), std::max(1, config.height), SDL_WINDOW_RESIZABLE);
    if (!window_) {
        error_ = SDL_GetError();
        return;
    }
    if (!config.headless) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    TextureRoot::setRenderer(renderer_);
    syncStageSize();
    resized_ = false;
    touches_ = std::make_unique<TouchProcessor>(*stage_);
    batcher_ = std::make_unique<Batcher>(renderer_);
    if (!config.headless) cursor_ = std::make_unique<Cursor::System>();
}

App::~App() {
    cursor_.reset();
    // Uploads belong to the renderer and must go before it.
    if (renderer_) TextureRoot::setRenderer(nullptr);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void App::run() {
    if (!ok()) return;
    running_ = true;
    const double ticksPerMs = static_cast<double>(SDL_GetPerformanceFrequency()) / 1000.0;
    const auto nowMs = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / ticksPerMs; };
    while (running_) {
        const double due = nowMs() + frameMs_;
        frame();
        if (!active_) {
            // No frames while deactivated: sleep until something happens.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        // Sleeps until the next frame, handling events as they come so input is not held back.
        for (double left = due - nowMs(); running_ && left > 0; left = due - nowMs())
            if (SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(left)))) pollEvents();
    }
}

void App::runFrames(int count) {
    if (!ok()) return;
    for (int i = 0; i < count; ++i)
        frame();
}

Token App::addOverlayHook(std::function<void(SDL_Renderer*)> hook, std::function<bool()> changed) {
    forceDraw_ = true;
    return overlays_.add(Overlay{std::move(hook), std::move(changed)});
}

void App::setKeepAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void App::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (!active) touches_->cancelTouches();
    // The pause does not count as frame time.
    step_->restart();
    forceDraw_ = true;
    dispatchEventWith(active ? App::activate : App::deactivate);
}

void App::frame() {
    frameTimes_ = {};
    pollEvents();
    if (!active_ || exited_) return;
    const auto start = RealClock::now();
    if (std::exchange(resized_, false)) dispatchEventWith(App::resize);
    step_->run();
    const auto stepped = RealClock::now();
    frameTimes_.stepMs = msBetween(start, stepped);
    if (!needsDraw()) return;
    draw();
    const auto drawn = RealClock::now();
    SDL_RenderPresent(renderer_);
    ++presented_;
    frameTimes_.drawMs = msBetween(stepped, drawn);
    frameTimes_.presentMs = msBetween(drawn, RealClock::now());
    frameTimes_.drawn = true;
}

void App::pollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
}

bool App::needsDraw() {
    bool changed = std::exchange(forceDraw_, false);
    overlays_.each([&](const Overlay& overlay) {
        if (overlay.changed && overlay.changed()) changed = true;
    });
    if (redrawRevision() != drawnRevision_) changed = true;
    return changed;
}

void App::draw() {
    syncStageSize();
    const std::uint32_t c = stage_->color();
    SDL_SetRenderDrawColor(renderer_, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 0xFF);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    batcher_->render(*stage_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    overlays_.each([&](const Overlay& overlay) { overlay.draw(renderer_); });
    drawnRevision_ = redrawRevision();
    TextureRoot::frameDrawn();
}

bool App::saveScreenshot(const std::string& path, std::string* error) {
    if (!ok()) {
        if (error) *error = error_;
        return false;
    }
    draw();
    return engine::saveScreenshot(renderer_, path, error);
}

void App::handleEvent(const SDL_Event& event) {
    if (step_->offerEvent(event)) {
        // What a hook did with it (typing into a native input) may show.
        forceDraw_ = true;
        return;
    }
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        quit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setActive(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setActive(true);
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        handleKey(event.key);
        break;
    // SDL turns the first finger into these mouse events, so mouse and finger are one touch. A press
    // begins now, not at the last step: the step catches up first, so a slow frame before the press
    // is no time it was held (a tap would become a long press). A release is not caught up: it may
    // have waited in the queue behind a slow frame.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        catchUp();
        pointer(event.button.x, event.button.y, pointerDown);
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) pointer(event.button.x, event.button.y, pointerUp);
        break;
    case SDL_MOUSEMOTION:
        pointer(event.motion.x, event.motion.y, pointerMove);
        break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        TextureRoot::restoreAll();
        break;
    default:
        break;
    }
}

void App::catchUp() {
    if (active_ && !exited_) step_->run();
}

void App::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    // A window behind another still shows: only one that cannot be seen stops the frames.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        syncStageSize();
        forceDraw_ = true;
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        forceDraw_ = true;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        quit();
        break;
    default:
        break;
    }
}

void App::handleKey(const SDL_KeyboardEvent& event) {
    if (event.repeat) return;
    const SDL_Scancode scancode = event.keysym.scancode;
    const bool back = scancode == SDL_SCANCODE_ESCAPE || scancode == SDL_SCANCODE_AC_BACK;
    KeyboardEvent key(back ? KeyboardEvent::backKeyCode : static_cast<int>(event.keysym.sym),
                      event.keysym.sym);
    dispatchEvent(key);
    if (back && !key.isDefaultPrevented()) quit();
}

void App::quit() {
    running_ = false;
    if (exited_) return;
    exited_ = true;
    dispatchEventWith(App::exiting);
}

void App::pointer(double windowX, double windowY, int kind) {
    // Window coordinates to render pixels (they differ on high-density screens).
    int ww = 0, wh = 0, rw = 0, rh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &rw, &rh);
    const double x = ww > 0 ? windowX * rw / ww : windowX;
    const double y = wh > 0 ? windowY * rh / wh : windowY;
    if (kind == pointerDown)
        touches_->pointerDown(x, y);
    else if (kind == pointerUp)
        touches_->pointerUp(x, y);
    else
        touches_->pointerMove(x, y);
}

void App::syncStageSize() {
    int w = 0, h = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return;
    if (w == stage_->stageWidth() && h == stage_->stageHeight()) return;
    stage_->setSize(w, h);
    resized_ = true;
}

} // namespace engine
