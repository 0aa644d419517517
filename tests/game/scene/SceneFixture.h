#pragma once

#include "engine/core/Juggler.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Timeouts.h"
#include "game/GameTestContext.h"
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
    static std::shared_ptr<ProbeUI> make(int layer, std::string name, std::vector<std::string>* log,
                                         bool consumes = false) {
        auto ui = create<ProbeUI>();
        ui->uiType = layer;
        ui->name_ = std::move(name);
        ui->log_ = log;
        ui->consumes_ = consumes;
        return ui;
    }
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

class SceneTest : public GameTest {
protected:
    void SetUp() override {
        engine::setMonotonicClock(&clock);
        root = engine::Sprite::create();
        SceneMng::init(root);
        AssetMng::isBaseUIResLoaded() = true;
    }
    void TearDown() override { engine::setMonotonicClock(nullptr); }
    // Runs frames of `ms` each, as the app's loop would.
    void frames(int n, double ms = 17) {
        for (int i = 0; i < n; ++i) {
            clock.advance(ms);
            engine::Timeouts::shared().advance(ms);
            engine::Juggler::shared().advanceTime(ms);
            IntervalTimer::tick();
        }
    }

    engine::ManualClock clock{5000};
    std::shared_ptr<engine::Sprite> root;
};
