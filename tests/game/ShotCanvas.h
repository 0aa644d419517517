#pragma once

#include "engine/app/App.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "game/Index.h"
#include <algorithm>
#include <memory>
#include <string>

// A headless app of w x h pixels with the design canvas fitted into it as the screens' root (its
// scale, offset and clip as the client sets them), text rasterised at that scale, for screenshots.
class ShotCanvas {
public:
    ShotCanvas(int w, int h) : w_(w), h_(h), app_(config(w, h)), fit_(Index::fitCanvas(w, h)) {
        engine::TextField::setContentScale(std::max(fit_.scaleX, fit_.scaleY));
        root_ = engine::Sprite::create();
        root_->setScale(fit_.scaleX, fit_.scaleY);
        root_->setPosition(fit_.x, fit_.y);
        root_->setClipRect(engine::Rect{0, 0, 1190, 700});
        app_.stage().addChild(root_);
    }
    ~ShotCanvas() { engine::TextField::setContentScale(1); }
    ShotCanvas(const ShotCanvas&) = delete;
    ShotCanvas& operator=(const ShotCanvas&) = delete;

    engine::App& app() { return app_; }
    const std::shared_ptr<engine::Sprite>& root() const { return root_; }
    const Index::Fit& fit() const { return fit_; }
    // Saves build/screenshots/NAME_WxH.png.
    bool save(const std::string& name, std::string* error) {
        return app_.saveScreenshot(std::string(ELM_BINARY_DIR) + "/screenshots/" + name + "_" +
                                       std::to_string(w_) + "x" + std::to_string(h_) + ".png",
                                   error);
    }

private:
    static engine::AppConfig config(int w, int h) {
        engine::AppConfig made;
        made.width = w;
        made.height = h;
        made.headless = true;
        return made;
    }

    int w_, h_;
    engine::App app_;
    Index::Fit fit_;
    std::shared_ptr<engine::Sprite> root_;
};
