#include "engine/app/App.h"

#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"
#include "engine/core/Timeouts.h"
#include "engine/render/Screenshot.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

enum PointerKind { pointerDown, pointerMove, pointerUp };

// Hooks run from a copy, so one may remove itself or others while they run.
template <typename Fn> struct HookList {
    struct Entry {
        Fn fn;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries;
};

template <typename Fn> Token addHook(const std::shared_ptr<HookList<Fn>>& list, Fn fn) {
    using Entry = typename HookList<Fn>::Entry;
    auto entry = std::make_shared<Entry>(Entry{std::move(fn)});
    list->entries.push_back(entry);
    std::weak_ptr<HookList<Fn>> weakList = list;
    std::weak_ptr<Entry> weakEntry = entry;
    return Token([weakList, weakEntry] {
        auto entry = weakEntry.lock();
        if (!entry) return;
        entry->removed = true;
        if (auto list = weakList.lock()) std::erase(list->entries, entry);
    });
}

} // namespace

struct App::Hooks {
    std::shared_ptr<HookList<std::function<void()>>> frame =
        std::make_shared<HookList<std::function<void()>>>();
    std::shared_ptr<HookList<std::function<bool(const SDL_Event&)>>> events =
        std::make_shared<HookList<std::function<bool(const SDL_Event&)>>>();
    std::shared_ptr<HookList<std::function<void(SDL_Renderer*)>>> overlays =
        std::make_shared<HookList<std::function<void(SDL_Renderer*)>>>();
};

App::App(const AppConfig& config)
    : hooks_(std::make_shared<Hooks>()), frameMs_(1000.0 / std::max(1, config.frameRate)) {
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
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    stage_ = Stage::create(w, h);
    touches_ = std::make_unique<TouchProcessor>(*stage_);
    batcher_ = std::make_unique<Batcher>(renderer_);
}

App::~App() {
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
    while (running_) {
        const std::uint64_t start = SDL_GetPerformanceCounter();
        frame();
        if (!active_) {
            // No frames while deactivated: sleep until something happens.
            SDL_WaitEventTimeout(nullptr, 100);
            continue;
        }
        const double spentMs = static_cast<double>(SDL_GetPerformanceCounter() - start) / ticksPerMs;
        if (spentMs < frameMs_) SDL_Delay(static_cast<Uint32>(frameMs_ - spentMs));
    }
}

void App::runFrames(int count) {
    if (!ok()) return;
    for (int i = 0; i < count; ++i)
        frame();
}

Token App::addFrameHook(std::function<void()> hook) {
    return addHook(hooks_->frame, std::move(hook));
}

Token App::addEventHook(std::function<bool(const SDL_Event&)> hook) {
    return addHook(hooks_->events, std::move(hook));
}

Token App::addOverlayHook(std::function<void(SDL_Renderer*)> hook) {
    return addHook(hooks_->overlays, std::move(hook));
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
    lastFrameMs_ = -1;
    dispatchEventWith(active ? App::activate : App::deactivate);
}

void App::frame() {
    auto hooks = hooks_->frame;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handleEvent(event);
    if (!active_ || exited_) return;

    const double now = monotonicClock().nowMs();
    const double elapsed = lastFrameMs_ < 0 ? 0 : std::max(0.0, now - lastFrameMs_);
    lastFrameMs_ = now;
    for (auto& hook : std::vector(hooks->entries))
        if (!hook->removed) hook->fn();
    stage_->advanceTime(elapsed);
    Timeouts::shared().advance(elapsed);
    Juggler::shared().advanceTime(elapsed);
    draw();
    SDL_RenderPresent(renderer_);
}

void App::draw() {
    syncStageSize();
    const std::uint32_t c = stage_->color();
    SDL_SetRenderDrawColor(renderer_, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF, 0xFF);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    batcher_->render(*stage_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    auto overlays = hooks_->overlays;
    for (auto& hook : std::vector(overlays->entries))
        if (!hook->removed) hook->fn(renderer_);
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
    auto hooks = hooks_->events;
    for (auto& hook : std::vector(hooks->entries))
        if (!hook->removed && hook->fn(event)) return;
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
    // SDL turns the first finger into these mouse events, so mouse and finger are one touch.
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) pointer(event.button.x, event.button.y, pointerDown);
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

void App::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        syncStageSize();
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
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) == 0) stage_->setSize(w, h);
}

} // namespace engine
