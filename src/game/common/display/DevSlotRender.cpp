/*
 * Builds one face and the placeholder pictures once, then switches between them by visibility.
 * Each showCell() call settles the face, both sets of placeholders and whether taps are taken, all
 * from the stored cell.
 */
#include "game/common/display/DevSlotRender.h"

#include "engine/display/Image.h"
#include "game/common/components/CardShow.h"
#include "game/common/components/IconLevelShow.h"
#include "game/configs/AssetMng.h"

void DevSlotRender::initialize() {
    TouchedBaseSprite::initialize();
    longTouch = false;
    setScale(scale_);
    if (face_ == Face::card)
        card = CardShow::getCardShow(0, 0, this);
    else
        icon_ = IconLevelShow::getIconLevelShow(0, 0, this, IconLevelShow::PLAIN, false);
    for (const auto& look : emptyLook_)
        emptyImages_.push_back(AssetMng::getImg(look.picture, look.x, look.y, this, look.w, look.h));
    for (const auto& look : lockedLook_)
        lockedImages_.push_back(AssetMng::getImg(look.picture, look.x, look.y, this, look.w, look.h));
    // Starts as an empty cell, so the face and the locked pictures are hidden before the first
    // data comes.
    showCell({}, nullptr);
}

void DevSlotRender::showCell(const GridCell& cell, const std::shared_ptr<BaseItem>& item) {
    // A record id without its item is stored as an empty cell, so cell() never names a record that
    // the slot could not draw.
    cell_ = cell.isRecord() && !item ? GridCell{} : cell;
    const bool shown = cell_.isRecord();
    if (card) {
        card->setVisible(shown);
        if (shown) card->setData(item);
    }
    if (icon_) {
        icon_->setVisible(shown);
        if (shown) icon_->setData(item);
    }
    for (const auto& image : emptyImages_)
        if (image) image->setVisible(cell_.isEmpty());
    for (const auto& image : lockedImages_)
        if (image) image->setVisible(cell_.isUnlock());
    // enabled_ keeps the caller's wish apart from the lock: a slot that stops being locked takes
    // taps again without another setEnabled().
    enable = enabled_ && !locked();
}

void DevSlotRender::setEnabled(bool on) {
    enabled_ = on;
    enable = on && !locked();
}
