#pragma once

#include "engine/core/InlineVector.h"
#include "engine/display/RenderSupport.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Recorded quads and clips in one space, replayed under any transform. A flattened sprite and a
// QuadBatch keep their drawing in one. The replay reuses its transformed vertices while the
// transform and alpha stay the same.
class RenderSnapshot : public RenderSupport {
public:
    void addQuads(std::span<const SDL_Vertex> vertices, TextureRoot* texture, BlendMode blendMode,
                  ColorFilter filter) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;
    bool isRecording() const override { return true; }

    void clear();
    bool empty() const { return runs_.empty(); }
    std::size_t numQuads() const;
    // Bounds of every recorded vertex (clips not applied).
    const std::optional<Rect>& bounds() const { return bounds_; }

    // Draws the recording under `state`: its matrix, alpha and, for runs recorded without one,
    // its blend mode and filter.
    void replay(RenderSupport& support, const RenderState& state);

private:
    struct Run {
        std::shared_ptr<TextureRoot> texture;
        BlendMode blendMode = BlendMode::normal;
        ColorFilter filter = ColorFilter::none;
        int clipDepthChange = 0; // +1 push (clip), -1 pop, 0 quads
        Rect clip;
        // Its vertices: [begin, begin + count) of `vertices_` (and of `transformed_`).
        std::size_t begin = 0;
        std::size_t count = 0;
    };
    // Most snapshots (a button, an image) are one run of a quad or two: those need no allocation.
    InlineVector<Run, 1> runs_;
    InlineVector<SDL_Vertex, 8> vertices_;
    std::vector<SDL_Vertex> transformed_;
    std::optional<Rect> bounds_;
    std::optional<RenderState> lastState_;
};

} // namespace engine
