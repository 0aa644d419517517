/*
 * Records the drawing of other nodes into one snapshot and replays it as this node's own. Adding a
 * node draws it into the snapshot at once, so the batch keeps no reference to it; bounds and
 * drawing then come from the snapshot alone.
 */
#include "engine/display/QuadBatch.h"

#include "engine/core/MakeShared.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Redraw.h"

namespace engine {

std::shared_ptr<QuadBatch> QuadBatch::create() {
    return makeShared<QuadBatch>([](void* at) { ::new (at) QuadBatch; });
}

void QuadBatch::addImage(Image& image, std::optional<Matrix> matrix, std::optional<double> alpha) {
    add(image, matrix, alpha);
}

void QuadBatch::addQuad(Quad& quad, std::optional<Matrix> matrix, std::optional<double> alpha) {
    add(quad, matrix, alpha);
}

void QuadBatch::add(DisplayObject& node, std::optional<Matrix> matrix, std::optional<double> alpha) {
    RenderState state;
    state.matrix = matrix.value_or(node.transformationMatrix());
    state.alpha = alpha.value_or(node.alpha());
    // These are stored with the recorded runs; runs left at normal or none take the batch's own at
    // replay.
    state.blendMode = node.blendMode();
    state.filter = node.filter();
    node.draw(snapshot_, state);
    requestRedraw();
}

void QuadBatch::clear() {
    if (snapshot_.empty()) return;
    snapshot_.clear();
    requestRedraw();
}

Rect QuadBatch::localBounds() const {
    // Nothing recorded means no bounds, reported as a zero rectangle.
    return snapshot_.bounds().value_or(Rect{});
}

void QuadBatch::draw(RenderSupport& support, const RenderState& state) {
    snapshot_.replay(support, state);
}

} // namespace engine
