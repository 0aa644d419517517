#pragma once

#include "game/display/ScreenFixture.h"

#include "engine/display/Quad.h"
#include "engine/io/PackagedFiles.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/PoolMng.h"

#include <string>
#include <vector>

// Screen layers on a headless stage, a screen with a ground that takes touches, the base atlas.
class ScrollTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        savedRoot = engine::PackagedFiles::root();
        engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
        AssetMng::init();
        ItemMng::initClientConfig();
        PoolMng::init();
        AssetMng::loadTmpTextureAtlas("base");
        screen = engine::Sprite::create();
        screen->addChild(engine::Quad::create(1190, 700, 0x1D2B4A));
        root->addChild(screen);
    }
    void TearDown() override { engine::PackagedFiles::setRoot(savedRoot); }

    // A press at (x, y), a move by dy over `ms`, a release there.
    void drag(double x, double y, double dy, double ms) {
        touches.pointerDown(x, y);
        if (ms > 0) frames_.run(1, ms);
        touches.pointerMove(x, y + dy);
        touches.pointerUp(x, y + dy);
    }
    // Counts the events of one type on a node.
    engine::Token count(engine::DisplayObject& node, const std::string& type, int& n) {
        return node.addEventListener(type, [&n](engine::Event&) { ++n; });
    }

    std::filesystem::path savedRoot;
    engine::SpritePtr screen;
};
