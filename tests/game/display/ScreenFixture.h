#pragma once

#include "game/EffectLog.h"
#include "game/FrameFixture.h"
#include "game/common/display/BaseUI.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"

#include "engine/display/TouchProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Headless frames with the screen layers on the stage, a touch processor and a silent sound device
// that logs effects.
class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = engine::Sprite::create();
        frames_.stage().addChild(root);
        SceneMng::init(root);
        effects = std::make_shared<EffectLog>();
        MusicMng::setBackend(effects);
    }
    void frames(int n, double ms = 17) { frames_.run(n, ms); }

    HeadlessFrames frames_{5000};
    std::shared_ptr<engine::Sprite> root;
    engine::TouchProcessor touches{frames_.stage()};
    std::shared_ptr<EffectLog> effects;
};
