#pragma once

#include "game/common/display/MyBaseListRender.h"

#include <memory>

class IconLevelShow;

// A list cell that shows its record as an icon face at the face's own size (0.85 of 188 x 190).
// A tap does nothing of its own; a long press opens the record's tip.
class IconListRender : public MyBaseListRender {
public:
    void draw() override;
    // Null before the first draw.
    const std::shared_ptr<IconLevelShow>& face() const { return face_; }

protected:
    friend class BaseSprite;
    IconListRender() = default;

private:
    std::shared_ptr<IconLevelShow> face_;
};
