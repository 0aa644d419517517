/*
 * Records what is drawn instead of drawing it: quads and clip rects go into vectors in call order,
 * for a test to read afterwards.
 */
#pragma once

#include "engine/display/RenderSupport.h"

#include <vector>

namespace engine {

// Keeps every quad it is given, as the batcher would receive them.
struct RecordingSupport : RenderSupport {
    struct Quad {
        SDL_Vertex v[4];
        TextureRoot* texture;
        BlendMode blendMode;
        ColorFilter filter;
        int clipDepth;
    };
    std::vector<Quad> quads;
    std::vector<Rect> clips;
    // Clips open at the moment; each quad stores this value as its clipDepth.
    int depth = 0;

    void addQuads(std::span<const SDL_Vertex> vertices, TextureRoot* texture, BlendMode blendMode,
                  ColorFilter filter) override {
        // Takes vertices four at a time and drops a shorter tail, so 10 vertices give 2 quads.
        for (std::size_t i = 0; i + 4 <= vertices.size(); i += 4) {
            Quad q{{vertices[i], vertices[i + 1], vertices[i + 2], vertices[i + 3]},
                   texture,
                   blendMode,
                   filter,
                   depth};
            quads.push_back(q);
        }
    }
    void pushClip(const Rect& rect) override {
        clips.push_back(rect);
        ++depth;
    }
    void popClip() override { --depth; }
};

} // namespace engine
