#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/RenderSnapshot.h"

#include <optional>

namespace engine {

class Image;
class Quad;

// Many images and quads drawn as one node. Each is added as it would draw under `matrix` (its own
// transformation matrix when none is given, so a negative scale flips it) and its alpha; later
// changes to the added objects do not show.
class QuadBatch : public DisplayObject {
public:
    static std::shared_ptr<QuadBatch> create();

    void addImage(Image& image, std::optional<Matrix> matrix = std::nullopt,
                  std::optional<double> alpha = std::nullopt);
    void addQuad(Quad& quad, std::optional<Matrix> matrix = std::nullopt,
                 std::optional<double> alpha = std::nullopt);
    void clear();
    std::size_t numQuads() const { return snapshot_.numQuads(); }

protected:
    QuadBatch() = default;
    Rect localBounds() const override;
    void draw(RenderSupport& support, const RenderState& state) override;

private:
    void add(DisplayObject& node, std::optional<Matrix> matrix, std::optional<double> alpha);
    RenderSnapshot snapshot_;
};

using QuadBatchPtr = std::shared_ptr<QuadBatch>;

} // namespace engine
