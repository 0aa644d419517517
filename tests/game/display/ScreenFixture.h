#pragma once

#include "game/FrameFixture.h"
#include "game/common/display/BaseUI.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"

#include "engine/display/TouchProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// Counts the effects asked for, by file.
class EffectLog : public MusicMng::Backend {
public:
    std::vector<std::string> played;
    void load(const std::string& path, std::function<void(Sound)> done) override {
        done(std::make_shared<std::string>(path));
    }
    void playMusic(const Sound&, double, std::int32_t) override {}
    void stopMusic() override {}
    void setMusicVolume(double) override {}
    void playEffect(const Sound& sound, double) override {
        played.push_back(*std::static_pointer_cast<const std::string>(sound));
    }
    void setMasterVolume(double) override {}
};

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
