/*
 * Gives the scene tests a headless frame loop, the packaged art and an initialised scene manager,
 * plus a screen whose answer to the back key can be set. A test makes probes for the layers it
 * needs, shows them through the manager or directly, and moves time on with frames().
 */
#pragma once

#include "game/FrameFixture.h"
#include "game/PackagedArt.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/display/BaseUI.h"
#include "game/configs/AssetMng.h"
#include "game/manager/SceneMng.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// A screen that records when it is asked for the back key.
class ProbeUI : public BaseUI {
public:
    // The log is kept as a plain pointer, so it must outlive the probe; null turns recording off.
    // The layer is set after create because the constructor passes only a placeholder of -1.
    static std::shared_ptr<ProbeUI> make(int layer, std::string name, std::vector<std::string>* log,
                                         bool consumes = false) {
        auto ui = create<ProbeUI>();
        ui->uiType = layer;
        ui->name_ = std::move(name);
        ui->log_ = log;
        ui->consumes_ = consumes;
        return ui;
    }
    // The name is logged before the answer is given, so a probe that declines still shows up in
    // the log. Returning false lets the key go on to the next screen; a consuming probe starts its
    // own close and ends the walk.
    bool onReturn() override {
        if (log_) log_->push_back(name_);
        if (consumes_) onDelayClose();
        return consumes_;
    }

private:
    friend class BaseUI;
    ProbeUI() : BaseUI(-1) {}
    std::string name_;
    std::vector<std::string>* log_ = nullptr;
    bool consumes_ = false;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        frames_ = std::make_unique<HeadlessFrames>(5000);
        art_ = std::make_unique<PackagedArt>();
        root = engine::Sprite::create();
        SceneMng::init(root);
        AssetMng::isBaseUIResLoaded() = true;
    }
    // Runs frames of `ms` each through the app's frame step.
    void frames(int n, double ms = 17) { frames_->run(n, ms); }

    // The frames own the test's game context.
    std::unique_ptr<HeadlessFrames> frames_;
    // Members are destroyed in reverse order: the root goes first, then the art, and the frames
    // with the game context last.
    std::unique_ptr<PackagedArt> art_;
    std::shared_ptr<engine::Sprite> root;
};
