#pragma once

#include "engine/display/RenderSupport.h"

#include <set>

namespace engine {

// A render pass that draws nothing and notes every texture root it is given: what is on show uses.
struct DrawnRoots : RenderSupport {
    std::set<const TextureRoot*> roots;
    void addQuads(std::span<const SDL_Vertex>, TextureRoot* texture, BlendMode, ColorFilter) override {
        if (texture) roots.insert(texture);
    }
    void pushClip(const Rect&) override {}
    void popClip() override {}
};

} // namespace engine
