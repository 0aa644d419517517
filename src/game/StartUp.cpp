#include "game/StartUp.h"

#include "engine/app/App.h"
#include "engine/app/KeyboardEvent.h"
#include "engine/audio/Audio.h"
#include "engine/core/Timeouts.h"
#include "engine/display/Image.h"
#include "engine/display/Texture.h"
#include "engine/ext/ExtensionContext.h"
#include "engine/io/PackagedFiles.h"
#include "engine/net/HttpTransport.h"
#include "engine/text/NativeOverlay.h"
#include "game/GameContext.h"
#include "game/Index.h"
#include "game/configs/AssetMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/Alert/SystemSetUI.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"

#include <SDL.h>

namespace {

constexpr const char* SPLASH = "assets/atf/spec/splash.atf";

} // namespace

StartUp::StartUp(engine::App& app, std::unique_ptr<engine::HttpTransport> transport, Options options)
    : app_(app), transport_(std::move(transport)), options_(std::move(options)),
      nativeStage_(std::make_unique<engine::NativeOverlay>()) {
    SceneMng::nativeStage() = nativeStage_.get();
    // Without a sound device the game still runs, silently.
    if (!engine::Audio::init()) DebugMng::debug("no sound device", "StartUp", DebugMng::ERROR);
    tokens_.push_back(app_.addEventHook([this](const SDL_Event& e) { return nativeStage_->handleEvent(e); }));
    tokens_.push_back(app_.addOverlayHook([this](SDL_Renderer* renderer) { nativeStage_->draw(renderer); },
                                          [this] { return overlayChanged(); }));
    // From the first frame on, so that a back key over the splash cannot quit unasked.
    tokens_.push_back(app_.addEventListener(engine::KeyboardEvent::keyDown, [this](engine::Event& e) {
        onKeyDown(static_cast<engine::KeyboardEvent&>(e));
    }));
    tokens_.push_back(SystemSetUI::signals().exitApp.connect([this] { app_.quit(); }));
    showSplash();
    // A moment later, so that the splash is drawn first.
    startToken_ = engine::Timeouts::shared().set(1, [this] { createRoot(); });
}

StartUp::~StartUp() {
    // The managers hold the transport, the root and the native fields; they go first.
    GameContext::current().reset();
    if (root_) root_->removeFromParent();
    engine::Audio::quit();
}

void StartUp::showSplash() {
    auto bytes = engine::PackagedFiles::read(SPLASH);
    auto texture = bytes ? engine::Texture::fromBytes(*bytes) : nullptr;
    if (!texture) {
        DebugMng::debug("no splash picture", "StartUp", DebugMng::ERROR);
        return;
    }
    splash_ = engine::Image::create(texture);
    auto& stage = app_.stage();
    // Fills the whole screen whatever its aspect.
    splash_->setScaleX(stage.stageWidth() / splash_->width());
    splash_->setScaleY(stage.stageHeight() / splash_->height());
    stage.addChild(splash_);
}

void StartUp::createRoot() {
    startToken_.reset();
    tokens_.push_back(app_.addFrameHook([this] {
        transport_->poll();
        engine::ExtensionContext::pump();
        engine::Audio::poll();
    }));
    root_ = Index::create({transport_.get(), options_.loginHost, options_.loginPort, options_.onStep});
    app_.stage().addChild(root_);
    if (splash_) {
        splash_->removeFromParent();
        splash_ = nullptr;
    }
    tokens_.push_back(app_.addEventListener(engine::App::exiting, [this](engine::Event&) { onExiting(); }));
    tokens_.push_back(app_.addEventListener(engine::App::resize, [this](engine::Event&) { root_->refit(); }));
    app_.setKeepAwake(true);
}

bool StartUp::overlayChanged() {
    // A focused input's caret blinks; attaching or detaching one shows too.
    const std::size_t count = nativeStage_->size();
    const bool changed = nativeStage_->focused() || count != overlayCount_;
    overlayCount_ = count;
    return changed;
}

void StartUp::onExiting() {
    AssetMng::dispose();
    NetMng::exiting() = true;
    NetMng::sendServerMsg(NetSendCmd::EXITING, nlohmann::json::array(), {}, false);
}

void StartUp::flushExit(double budgetMs) {
    const Uint64 start = SDL_GetTicks64();
    Uint64 last = start;
    while (NetMng::hasWaitingSends() && static_cast<double>(SDL_GetTicks64() - start) < budgetMs) {
        transport_->poll();
        // The wait for a busy channel runs on timeouts, which no frame advances any more.
        const Uint64 now = SDL_GetTicks64();
        engine::Timeouts::shared().advance(static_cast<double>(now - last));
        last = now;
        if (NetMng::hasWaitingSends()) SDL_Delay(5);
    }
}

void StartUp::onKeyDown(engine::KeyboardEvent& key) {
    if (key.keyCode() != engine::KeyboardEvent::backKeyCode) return;
    key.preventDefault();
    // Before the root exists there is nothing to ask and no sound to play.
    if (!root_) return;
    MusicMng::playEffect(MusicMng::BTN);
    if (SceneMng::returnUI() != 2) return;
    SystemSetUI::confirmQuit();
}
