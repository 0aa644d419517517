#pragma once

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/core/ManualClock.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "game/Index.h"
#include "game/ShotCheck.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/display/BaseUI.h"
#include "game/manager/SceneMng.h"
#include "game/net/DebugMng.h"
#include "game/net/ServerTimeMng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A headless window of a screen size with the canvas fitted to it as the client fits it: the
// screen layers on the fitted root, text drawn at the screen's resolution, the interval timer on
// its stage. `shoot` writes build/screenshots/NAME_WxH.png for a person to look at and fails on what
// a player would see as broken (see ShotCheck.h). Open it inside the test's game context.
class ShotStage {
public:
    // A check known to fail on one picture ("NAME_WxH"); it must fail there, so a mended screen has
    // its entry removed. With `node`, only for the node whose description begins with it.
    struct KnownFault {
        std::string picture;
        shotcheck::Check check;
        std::string node = {};
        bool covers(const std::string& shot, const shotcheck::Fault& fault) const {
            return picture == shot && check == fault.check && fault.what.starts_with(node);
        }
    };

    // `Unscaled`: the root at the window's corner at scale 1, text at scale 1, for a test that lays
    // out its own picture.
    enum class Root { Fitted, Unscaled };

    ShotStage(int width, int height, Root root = Root::Fitted)
        : width_(width), height_(height), app_(config(width, height)),
          fit_(root == Root::Fitted ? Index::fitCanvas(width, height) : Index::Fit{1, 1, 0, 0}) {
        if (!app_.ok()) return;
        IntervalTimer::init(app_.stage());
        root_ = engine::Sprite::create();
        if (root == Root::Fitted) {
            engine::TextField::setContentScale(std::max(fit_.scaleX, fit_.scaleY));
            root_->setScale(fit_.scaleX, fit_.scaleY);
            root_->setPosition(fit_.x, fit_.y);
            root_->setClipRect(engine::Rect{0, 0, SceneMng::stageWidth, SceneMng::stageHeight});
        }
        app_.stage().addChild(root_);
        SceneMng::init(root_);
        // Text fields drawn over the canvas, as the client draws them and where it places them.
        SceneMng::nativeStage() = &native_;
        if (root == Root::Fitted) {
            SceneMng::SCALEX() = fit_.scaleX;
            SceneMng::SCALEY() = fit_.scaleY;
        }
        nativeHook_ = app_.addOverlayHook([this](SDL_Renderer* renderer) { native_.draw(renderer); });
        canvas_ = root == Root::Fitted
                      ? engine::Rect{0, 0, SceneMng::stageWidth, SceneMng::stageHeight}
                      : engine::Rect{0, 0, static_cast<double>(width), static_cast<double>(height)};
        sinkBefore_ = DebugMng::sink();
        DebugMng::sink() = [this](const std::string& msg, const std::string& source, int level) {
            if (msg.find("缺失") != std::string::npos) missing_.push_back(msg); // a picture not found
            if (sinkBefore_) sinkBefore_(msg, source, level);
        };
    }
    ~ShotStage() {
        if (SceneMng::nativeStage() == &native_) SceneMng::nativeStage() = nullptr;
        SceneMng::SCALEX() = 1;
        SceneMng::SCALEY() = 1;
        DebugMng::sink() = sinkBefore_;
        engine::TextField::setContentScale(1);
        if (clockSet_) engine::setWallClock(nullptr);
    }
    ShotStage(const ShotStage&) = delete;
    ShotStage& operator=(const ShotStage&) = delete;

    engine::App& app() { return app_; }
    // The screens' root: the canvas fitted as the client fits it, or unscaled.
    const std::shared_ptr<engine::Sprite>& root() const { return root_; }
    const Index::Fit& fit() const { return fit_; }
    // False with the app's error when no headless window could be made.
    bool ok() const { return app_.ok(); }
    const std::string& error() const { return app_.error(); }
    // The wall clock stands at `now` until the stage goes, and the server time is taken from it.
    void setWallClock(std::int64_t now) {
        engine::setWallClock([now] { return now; });
        clockSet_ = true;
        ServerTimeMng::init();
    }
    // Screens on the mid, tip and top layers shown as after their zoom-in.
    static void settle() {
        for (engine::Sprite* layer :
             {SceneMng::midLayer().get(), SceneMng::tipLayer().get(), SceneMng::topLayer().get()})
            for (int i = 0; i < layer->numChildren(); ++i)
                if (auto ui = std::dynamic_pointer_cast<BaseUI>(layer->childAt(i))) {
                    ui->cancelEffects();
                    ui->setScale(1);
                }
    }
    // What was reported missing since the last call.
    std::vector<std::string> takeMissingPictures() { return std::exchange(missing_, {}); }
    // One entry for each screen size the shot tests draw at.
    static std::vector<KnownFault> atBothSizes(const std::vector<KnownFault>& faults) {
        std::vector<KnownFault> out;
        for (const KnownFault& fault : faults)
            for (const char* size : {"_1190x700", "_2160x1080"})
                out.push_back({fault.picture + size, fault.check, fault.node});
        return out;
    }
    // Checks expected to fail.
    void setKnownFaults(std::vector<KnownFault> known) { known_ = std::move(known); }
    // Runs `frames` frames of `frameMs` on the test's clock, then writes the picture at `path`; a
    // picture that could not be written, or any fault the checks find on it, fails the test.
    void shoot(const std::string& name, engine::ManualClock& clock, int frames = 40, double frameMs = 17) {
        app_.frameStep().runFrames(clock, frames, frameMs);
        std::string error;
        EXPECT_TRUE(app_.saveScreenshot(path(name), &error)) << error;
        check(name);
    }
    // The checks alone, on what is on the stage now.
    void check(const std::string& name) {
        const std::string picture = name + "_" + std::to_string(width_) + "x" + std::to_string(height_);
        const auto faults = shotcheck::inspect(*root_, {canvas_}, takeMissingPictures());
        for (const shotcheck::Fault& fault : faults)
            if (std::none_of(known_.begin(), known_.end(),
                             [&](const KnownFault& k) { return k.covers(picture, fault); }))
                ADD_FAILURE() << picture << ": " << shotcheck::checkName(fault.check) << ": " << fault.what;
        for (const KnownFault& k : known_)
            if (k.picture == picture &&
                std::none_of(faults.begin(), faults.end(),
                             [&](const shotcheck::Fault& f) { return k.covers(picture, f); }))
                ADD_FAILURE() << picture << ": \"" << shotcheck::checkName(k.check) << "\" " << k.node
                              << " passes now: remove it from the known faults";
    }
    // build/screenshots/NAME_WxH.png
    std::string path(const std::string& name) const {
        return std::string(ELM_BINARY_DIR) + "/screenshots/" + name + "_" + std::to_string(width_) + "x" +
               std::to_string(height_) + ".png";
    }

private:
    static engine::AppConfig config(int width, int height) {
        engine::AppConfig c;
        c.width = width;
        c.height = height;
        c.headless = true;
        return c;
    }

    int width_, height_;
    engine::App app_;
    engine::NativeOverlay native_;
    engine::Token nativeHook_;
    Index::Fit fit_;
    std::shared_ptr<engine::Sprite> root_;
    engine::Rect canvas_;
    std::vector<std::string> missing_;
    DebugMng::Sink sinkBefore_;
    std::vector<KnownFault> known_;
    bool clockSet_ = false;
};
