#pragma once

#include "game/common/display/BaseChooseRender.h"

#include <memory>

namespace engine {
class Image;
}

// A chooser cell of a piece of equipment: its plain icon face, and the worn badge while the lord
// wears the piece now.
class WornBadgeRender : public BaseChooseRender {
public:
    // Under the face, centred on the cell.
    static constexpr int BADGE_X = 33;
    static constexpr int BADGE_Y = 162;
    static constexpr int BADGE_W = 96;
    static constexpr int BADGE_H = 40;

    void draw() override;
    const std::shared_ptr<engine::Image>& badge() const { return badge_; }

protected:
    WornBadgeRender();
    void initialize() override;

private:
    std::shared_ptr<engine::Image> badge_;
};
