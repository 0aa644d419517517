#pragma once

#include "engine/display/RenderSupport.h"
#include "engine/display/Sprite.h"
#include "engine/io/PackagedFiles.h"
#include "game/GameTestContext.h"
#include "game/common/display/BaseUI.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/PoolMng.h"
#include "game/net/DebugMng.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

// A screen built from the layout it is given.
class LayoutUI : public BaseUI {
public:
    static std::shared_ptr<LayoutUI> build(const std::string& layout) {
        auto ui = create<LayoutUI>();
        ui->generateUI(layout);
        return ui;
    }

private:
    friend class BaseUI;
    LayoutUI() : BaseUI(MID_LAYER) {}
};

// The quads a node draws, in order, as boxes with their flips.
struct QuadLog : engine::RenderSupport {
    struct Quad {
        double x0, y0, x1, y1;
        bool flipX, flipY;
        bool textured;
        std::uint8_t alpha;
    };
    std::vector<Quad> quads;
    void addQuads(std::span<const SDL_Vertex> v, engine::TextureRoot* texture, engine::BlendMode,
                  engine::ColorFilter) override {
        for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
            const auto &tl = v[i].position, &tr = v[i + 1].position, &bl = v[i + 2].position;
            quads.push_back({std::min(tl.x, tr.x), std::min(tl.y, bl.y), std::max(tl.x, tr.x),
                             std::max(tl.y, bl.y), tl.x > tr.x, tl.y > bl.y, texture != nullptr,
                             v[i].color.a});
        }
    }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}

    static std::vector<Quad> of(engine::DisplayObject& node) {
        QuadLog log;
        node.render(log, engine::RenderState{});
        return log.quads;
    }
};

// The packaged atlases registered and debug reports collected; `useConfig` replaces the client
// configuration with pictures and layouts of the test's own.
class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedRoot_ = engine::PackagedFiles::root();
        engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
        loadPackaged();
    }
    void TearDown() override { engine::PackagedFiles::setRoot(savedRoot_); }

    // The client configuration and every packaged atlas, into the current game context.
    void loadPackaged() {
        AssetMng::init();
        ItemMng::initClientConfig();
        PoolMng::init();
        for (const char* atlas : AssetMng::BASEUI_RES)
            AssetMng::loadTmpTextureAtlas(atlas);
        AssetMng::loadTmpTextureAtlas("loading");
        // And each screen's own atlas.
        for (const auto& file :
             std::filesystem::directory_iterator(std::string(ELM_BINARY_DIR) + "/assets/atf/pc"))
            if (file.path().extension() == ".atf") AssetMng::loadTmpTextureAtlas(file.path().stem().string());
        DebugMng::sink() = [this](const std::string& msg, const std::string& source, int level) {
            if (level == DebugMng::ERROR) errors.push_back(source + ": " + msg);
        };
    }

    // `pictures`: <p> records; `layouts`: <config name="..."><u>...</u></config> entries.
    void useConfig(const std::string& pictures, const std::string& layouts) {
        ItemMng::loadClientConfig("<root><config name=\"pictures.config\"><pic>" + pictures +
                                  "</pic></config>" + layouts + "</root>");
    }

    GameTestContext gameContext;
    std::vector<std::string> errors;

private:
    std::filesystem::path savedRoot_;
};
