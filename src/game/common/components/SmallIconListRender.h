#pragma once

#include "game/common/components/IconListRender.h"

// The icon cell at 100 x 100: the face scaled to fill it.
class SmallIconListRender : public IconListRender {
public:
    static constexpr int WIDTH = 100;
    static constexpr int HEIGHT = 100;

    void draw() override;

protected:
    friend class BaseSprite;
    SmallIconListRender() = default;
};
