#pragma once

#include "engine/display/QuadBatch.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
class Hero;

// The inlay holes of a hero card as one batch: a column growing upward from its anchor, the souls
// set in the hero in the upper holes, the empty holes below them.
class BigCardHoles : public engine::QuadBatch {
public:
    static constexpr int BG_WIDTH = 51;
    static constexpr int BG_HEIGHT = 44;
    static constexpr int HOLE_WIDTH = 36;
    static constexpr int VGAP = 0;

    // (x, y) is the column's bottom left corner.
    static std::shared_ptr<BigCardHoles> getBigCardHoles(double x, double y, engine::Sprite* parent);

    // Shows the hero's holes; a hero without holes hides the column.
    void setData(Hero& hero);
    // One entry a hole: the quality of the soul set in it, or -1 for an empty hole.
    const std::vector<int>& holes() const { return holes_; }

protected:
    BigCardHoles() = default;

private:
    std::vector<int> holes_;
};
