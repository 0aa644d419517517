#pragma once

#include "engine/app/App.h"
#include "engine/core/Clock.h"
#include "engine/core/ManualClock.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/Index.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/display/BaseUI.h"
#include "game/manager/SceneMng.h"
#include "game/net/ServerTimeMng.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

// A headless window of a screen size with the canvas fitted to it as the client fits it: the
// screen layers on the fitted root, text drawn at the screen's resolution, the interval timer on
// its stage. `shoot` writes build/screenshots/NAME_WxH.png for a person to look at. Open it inside
// the test's game context.
class ShotStage {
public:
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
    }
    ~ShotStage() {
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
    // Runs `frames` frames of `frameMs` on the test's clock, then writes the picture at `path`; a
    // picture that could not be written fails the test.
    void shoot(const std::string& name, engine::ManualClock& clock, int frames = 40, double frameMs = 17) {
        app_.frameStep().runFrames(clock, frames, frameMs);
        std::string error;
        EXPECT_TRUE(app_.saveScreenshot(path(name), &error)) << error;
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
    Index::Fit fit_;
    std::shared_ptr<engine::Sprite> root_;
    bool clockSet_ = false;
};
