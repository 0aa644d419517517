/*
 * Maps a scroll position onto a track of pageHeight_ that starts at originY_. Both setters end in
 * the same placement code, so they may be called in any order.
 */
#include "game/common/components/MyVerticalScrollBar.h"

#include "engine/display/DisplayObject.h"
#include "game/utils/NumUtil.h"

MyVerticalScrollBar::MyVerticalScrollBar(std::shared_ptr<engine::DisplayObject> target, int pageHeight,
                                         int originY)
    : target_(std::move(target)), pageHeight_(pageHeight), originY_(originY) {
    if (target_) target_->setVisible(false);
}

void MyVerticalScrollBar::setTotalHeight(int value) {
    totalHeight_ = value;
    setPosition(position_);
}

void MyVerticalScrollBar::setPosition(int value) {
    position_ = value;
    if (!target_) return;
    // Nothing to scroll (an empty content included): no thumb.
    if (pageHeight_ > totalHeight_ || totalHeight_ <= 0) {
        target_->setVisible(false);
        return;
    }
    const double page = pageHeight_;
    target_->setVisible(true);
    // With a page of 200 and a total of 800 the thumb is 50 high. Position 300 puts it 75 below
    // originY_, and the last position, 600, puts it at 150, so it ends with the track.
    target_->setHeight(NumUtil::toInt32(page / totalHeight_ * page));
    target_->setY(NumUtil::toInt32(static_cast<double>(position_) / totalHeight_ * page) + originY_);
}
