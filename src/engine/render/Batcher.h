#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/DrawRecorder.h"

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// Walks the display tree and draws it: consecutive quads sharing texture, blend mode, filter and
// clip go out in one SDL_RenderGeometry call (on the software renderer, the rectangles among them as
// blits). Once nothing has changed (redrawRevision) for a frame, that frame's calls are kept and
// submitted again without walking the tree.
class Batcher : public RenderSupport {
public:
    explicit Batcher(SDL_Renderer* renderer);

    // Draws `root` (its transform included) onto the current render target.
    void render(DisplayObject& root);
    // Off: always walk the tree (benchmarks measure the walk).
    void setFrameReuse(bool on) { frameReuse_ = on; }
    // nullptr detaches.
    void setRecorder(DrawRecorder* recorder) { recorder_ = recorder; }
    int drawCallsLastFrame() const { return drawCalls_; }

    void addQuads(std::span<const SDL_Vertex> vertices, TextureRoot* texture, BlendMode blendMode,
                  ColorFilter filter) override;
    void pushClip(const Rect& rect) override;
    void popClip() override;

private:
    struct Run {
        TextureRoot* texture;
        BlendMode blendMode;
        ColorFilter filter;
        std::optional<SDL_Rect> clip;
        std::uint64_t clipId; // the same clip while no push or pop came between
        std::size_t firstVertex;
        std::size_t vertexCount;
    };
    void addSoftwareQuads(std::span<const SDL_Vertex> vertices, TextureRoot& texture);
    void addGridQuad(const SDL_Vertex* quad, double cost);
    void submit(const Run& run);
    int submitTextured(const SDL_Vertex* vertices, std::size_t quads, SDL_Texture* texture, int width,
                       int height, SDL_BlendMode mode);
    int submitFiltered(const SDL_Vertex* vertices, std::size_t quads, TextureRoot& root, ColorFilter filter,
                       SDL_BlendMode mode);
    int submitSoftware(const SDL_Vertex* vertices, std::size_t quads, int width, int height,
                       SDL_Texture* texture);
    void applyClip(const std::optional<SDL_Rect>& clip);

    SDL_Renderer* renderer_;
    bool software_ = false;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    DrawRecorder* recorder_ = nullptr;
    bool frameReuse_ = true;
    int drawCalls_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<SDL_Vertex> remapped_; // a filtered run's quads in their parts' coordinates
    std::vector<int> indices_;
    std::vector<Run> runs_;
    std::vector<std::optional<SDL_Rect>> clipStack_;
    std::optional<SDL_Rect> noClip_;
    std::uint64_t clipId_ = 0;
    std::optional<SDL_Rect> appliedClip_;
    bool streaming_ = true;
    std::uint64_t walkRevision_ = 0;
    const DisplayObject* walkRoot_ = nullptr;
    bool frameValid_ = false;
    std::uint64_t frameRevision_ = 0;
    const DisplayObject* frameRoot_ = nullptr;
};

} // namespace engine
