#pragma once

#include "engine/display/RenderState.h"
#include "engine/display/Texture.h"

#include <SDL.h>

#include <cstdint>
#include <span>

namespace engine {

// Receives the quads of a frame. The batcher implements it to draw, a flattened sprite to record
// its snapshot. Quads are 4 vertices each: top-left, top-right, bottom-left, bottom-right, already
// in the support's space (apply RenderState::matrix first); consecutive quads with the same texture,
// blend mode, filter and clip end up in one draw call.
class RenderSupport {
public:
    virtual ~RenderSupport() = default;

    // `texture` nullptr draws solid colour (the vertex colours). `vertices.size()` is a multiple of 4.
    virtual void addQuads(std::span<const SDL_Vertex> vertices, TextureRoot* texture, BlendMode blendMode,
                          ColorFilter filter) = 0;
    // `rect` in the support's space; nested clips intersect. Every push is matched by a pop.
    virtual void pushClip(const Rect& rect) = 0;
    virtual void popClip() = 0;
    // True for a recording (a snapshot being made), which copies what it is given and is not a frame:
    // a replay into it keeps no transformed copy for the next frame.
    virtual bool isRecording() const { return false; }

    // One quad of `texture` covering `local` (in the node's space), the texture region stretched
    // over it, coloured rgb (0xRRGGBB) times the state's alpha.
    void addTexturedQuad(const RenderState& state, const Rect& local, const Texture& texture,
                         std::uint32_t rgb = 0xFFFFFF);
    // One solid quad covering `local`.
    void addColorQuad(const RenderState& state, const Rect& local, std::uint32_t rgb, double alpha = 1);
};

// The four vertices of `local` under `matrix`, with texture coordinates u0..u1, v0..v1.
void makeQuad(SDL_Vertex out[4], const Matrix& matrix, const Rect& local, SDL_Color color, float u0 = 0,
              float v0 = 0, float u1 = 1, float v1 = 1);
SDL_Color makeColor(std::uint32_t rgb, double alpha);

} // namespace engine
