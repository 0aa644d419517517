/*
 * Draws a hero's inlay column as stamped quads: first a frame for every hole, then the gems over
 * the frames. setData turns the hero into a list of qualities and rebuilds the batch only when
 * that list differs from holes_. The list and the drawn quads therefore have to change together.
 */
#include "game/common/components/BigCardHoles.h"

#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "game/common/components/FaceLayer.h"
#include "game/common/components/FaceRecord.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/configs/ConfigConst.h"

#include <algorithm>

std::shared_ptr<BigCardHoles> BigCardHoles::getBigCardHoles(double x, double y, engine::Sprite* parent) {
    std::shared_ptr<BigCardHoles> column(new BigCardHoles());
    column->setTouchable(false);
    column->setPosition(x, y);
    if (parent) parent->addChild(column);
    return column;
}

void BigCardHoles::setData(Hero& hero) {
    if (hero.holes <= 0) {
        // With the list emptied, the next hero with holes differs from it and the column is drawn
        // afresh.
        holes_.clear();
        setVisible(false);
        return;
    }
    // At most the holes a card has room for, whatever the record says.
    const int count = std::min(hero.holes, FaceRecord::MAX_HOLES);
    std::vector<int> holes;
    for (const auto& prop : hero.props()) {
        if (static_cast<int>(holes.size()) == FaceRecord::MAX_HOLES) break;
        holes.push_back(prop ? FaceRecord::quality(*prop) : -1);
    }
    // Pads with empty holes: 4 holes and two filled props give two qualities, then -1, -1. Props
    // beyond the hole count are kept, up to MAX_HOLES.
    while (static_cast<int>(holes.size()) < count)
        holes.push_back(-1);
    setVisible(true);
    if (holes == holes_) return;
    holes_ = std::move(holes);
    clear();
    const int step = BG_HEIGHT + VGAP;
    FaceStamp stamp;
    if (auto frame = faceTexture(ConfigConst::CARD_HOLE_BG, nullptr); frame && frame->width() > 0)
        for (std::size_t i = 0; i < holes_.size(); ++i)
            stamp.stamp(*this, frame, 0, static_cast<double>(i) * step, BG_WIDTH / frame->width(),
                        BG_HEIGHT / frame->height());
    // Our hole frame is symmetric: the gem sits in its middle.
    constexpr double inset = (BG_WIDTH - HOLE_WIDTH) / 2.0;
    for (std::size_t i = 0; i < holes_.size() && holes_[i] != -1; ++i) {
        auto gem = faceTexture(ConfigConst::CARD_HOLE_QUALITY + std::to_string(holes_[i]), nullptr);
        if (gem && gem->width() > 0)
            stamp.stamp(*this, gem, inset, static_cast<double>(i) * step + (BG_HEIGHT - HOLE_WIDTH) / 2.0,
                        HOLE_WIDTH / gem->width(), HOLE_WIDTH / gem->height());
    }
    // Three holes put the pivot at 3 * 44 = 132, the bottom edge of the last frame.
    setPivotY(static_cast<double>(step) * static_cast<int>(holes_.size()));
}
