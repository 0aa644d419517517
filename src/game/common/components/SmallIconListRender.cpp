/*
 * Lets the base cell draw first, then scales its face by 100 over IconLevelShow's width and
 * height.
 */
#include "game/common/components/SmallIconListRender.h"

#include "game/common/components/IconLevelShow.h"

void SmallIconListRender::draw() {
    IconListRender::draw();
    face()->setScale(static_cast<double>(WIDTH) / IconLevelShow::WIDTH,
                     static_cast<double>(HEIGHT) / IconLevelShow::HEIGHT);
}
