/*
 * Gives component tests a headless stage with real packaged textures, and a way to compare what
 * two nodes draw. A test renders nodes into Recorded objects and passes them to sameVertices,
 * while the Components fixture gathers debug messages that errors() filters afterwards.
 */
#pragma once

#include "engine/display/RenderSupport.h"
#include "engine/display/Sprite.h"
#include "engine/io/PackagedFiles.h"
#include "game/FrameFixture.h"
#include "game/PackagedArt.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/PoolMng.h"
#include "game/net/DebugMng.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

// The vertices and textures a node draws.
struct Recorded : engine::RenderSupport {
    std::vector<SDL_Vertex> vertices;
    std::vector<engine::TextureRoot*> textures;
    // Adds one texture per call, however many vertices come with it. Blend mode and colour filter
    // are not kept, so sameVertices cannot tell nodes apart by them.
    void addQuads(std::span<const SDL_Vertex> quad, engine::TextureRoot* texture, engine::BlendMode,
                  engine::ColorFilter) override {
        vertices.insert(vertices.end(), quad.begin(), quad.end());
        textures.push_back(texture);
    }
    void pushClip(const engine::Rect&) override {}
    void popClip() override {}
};

// Places, texture coordinates and colours alike.
inline bool sameVertices(const Recorded& a, const Recorded& b) {
    // Textures are compared by pointer and in drawing order. The size check also keeps the loop
    // within b.
    if (a.textures != b.textures || a.vertices.size() != b.vertices.size()) return false;
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        const SDL_Vertex &u = a.vertices[i], &v = b.vertices[i];
        // Coordinates must match exactly, with no tolerance.
        if (u.position.x != v.position.x || u.position.y != v.position.y || u.tex_coord.x != v.tex_coord.x ||
            u.tex_coord.y != v.tex_coord.y || u.color.r != v.color.r || u.color.g != v.color.g ||
            u.color.b != v.color.b || u.color.a != v.color.a)
            return false;
    }
    return true;
}

// The packaged base atlas registered, debug reports collected, frames driven as the app runs them.
class Components : public ::testing::Test {
protected:
    struct Note {
        std::string msg;
        std::string source;
        int level;
    };

    void SetUp() override {
        art = std::make_unique<PackagedArt>();
        // A fatal failure here ends SetUp and skips the test body, so no test runs without the
        // atlas.
        ASSERT_TRUE(AssetMng::getTexture("digital_white_0"));
        DebugMng::sink() = [this](const std::string& msg, const std::string& source, int level) {
            notes.push_back({msg, source, level});
        };
        root = engine::Sprite::create();
    }
    void TearDown() override {
        // The display tree goes before the art its nodes may draw with.
        root.reset();
        art.reset();
    }

    // Keeps the order of reporting and leaves out other levels.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& n : notes)
            if (n.level == DebugMng::ERROR) out.push_back(n.msg);
        return out;
    }

    HeadlessFrames frames;
    std::unique_ptr<PackagedArt> art;
    std::vector<Note> notes;
    engine::SpritePtr root;
};
