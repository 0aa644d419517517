#pragma once

#include "engine/display/QuadBatch.h"

#include <memory>

class Picture;

namespace engine {
class Texture;
}

// A generated layout area as one quad batch: a tiled fill (kind 7) or a frame mirrored from its left
// half (kind 9) or its top-left quarter (kind 10). The inside of a frame stays transparent.
class AreaBatch : public engine::QuadBatch {
public:
    static constexpr int COLOR = 6;
    static constexpr int TILED = 7;
    static constexpr int MIRROR_X = 9;
    static constexpr int MIRROR_XY = 10;

    // Kind 6: a solid w x h rectangle of the record's colour and opacity; any other kind: an
    // AreaBatch filled by setData.
    static engine::DisplayObjectPtr getQreaBatch(const Picture& record, int w, int h);

    // Draws kinds 7, 9 and 10 at w x h; any other kind leaves the batch empty.
    void setData(const Picture& record, int w, int h);

protected:
    AreaBatch() = default;

private:
    struct Piece;
    void tiled(const std::shared_ptr<engine::Texture>& texture, const Picture& record, int w, int h);
    void mirrored(const std::shared_ptr<engine::Texture>& texture, const Picture& record, int w, int h);
};
