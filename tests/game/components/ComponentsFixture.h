#pragma once

#include "engine/display/Sprite.h"
#include "engine/io/PackagedFiles.h"
#include "game/FrameFixture.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/PoolMng.h"
#include "game/net/DebugMng.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The packaged base atlas registered, debug reports collected, frames driven as the app runs them.
class Components : public ::testing::Test {
protected:
    struct Note {
        std::string msg;
        std::string source;
        int level;
    };

    void SetUp() override {
        savedRoot = engine::PackagedFiles::root();
        engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
        AssetMng::init();
        ItemMng::initClientConfig();
        PoolMng::init();
        for (const char* atlas : {"base", "loading"})
            AssetMng::loadTmpTextureAtlas(atlas);
        ASSERT_TRUE(AssetMng::getTexture("digital_white_0"));
        DebugMng::sink() = [this](const std::string& msg, const std::string& source, int level) {
            notes.push_back({msg, source, level});
        };
        root = engine::Sprite::create();
    }
    void TearDown() override {
        root.reset();
        engine::PackagedFiles::setRoot(savedRoot);
    }

    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& n : notes)
            if (n.level == DebugMng::ERROR) out.push_back(n.msg);
        return out;
    }

    HeadlessFrames frames;
    std::filesystem::path savedRoot;
    std::vector<Note> notes;
    engine::SpritePtr root;
};
