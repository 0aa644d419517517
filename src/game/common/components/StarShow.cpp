/*
 * Builds a non-touchable row of star pictures and redraws it whenever the pair of counts changes.
 * The factory fixes the style and the centring first, because setData() reads both to pick the
 * texture, the spacing and the pivot.
 */
#include "game/common/components/StarShow.h"

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "game/common/components/FaceLayer.h"
#include "game/configs/AssetMng.h"

#include <algorithm>

std::shared_ptr<StarShow> StarShow::getStarShow(double x, double y, engine::Sprite* parent, int type,
                                                bool hCenter) {
    std::shared_ptr<StarShow> row(new StarShow(type));
    row->hCenter = hCenter;
    row->setTouchable(false);
    row->setPosition(x, y);
    if (parent) parent->addChild(row);
    return row;
}

void StarShow::setData(int star, int maxStar) {
    star = std::clamp(star, 0, places(type_));
    maxStar = std::clamp(maxStar, -1, places(type_));
    if (star == star_ && maxStar == maxStar_) return;
    star_ = star;
    maxStar_ = maxStar;
    clear();
    // With star 3 and maxStar 5, indexes 0 to 2 are filled and 3 to 4 empty; a maxStar below star
    // adds none.
    const int places = std::max({star, maxStar, 0});
    auto filled = faceTexture(type_ == VIP ? VIP_STAR : HERO_STAR, nullptr);
    if (filled && filled->width() > 0 && filled->height() > 0) {
        // Empty stars take the filled star's scale, so both kinds line up.
        const double sx = boxWidth(type_) / filled->width();
        const double sy = boxHeight(type_) / filled->height();
        auto empty = star < maxStar ? faceTexture(EMPTY_STAR, nullptr) : nullptr;
        FaceStamp stamp;
        for (int i = 0; i < places; ++i)
            stamp.stamp(*this, i < star ? filled : empty, i * step(type_), 0, sx, sy);
    }
    // Centres on whole steps, not on drawn pixels: five card stars give 5 * 34 = 170, so the pivot
    // is 85.
    if (hCenter) setPivotX((places * step(type_)) >> 1);
}
