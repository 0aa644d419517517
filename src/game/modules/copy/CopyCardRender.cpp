/*
 * Draws the parts that dungeon and scene cards have in common. Pictures go through one helper that
 * hands the existing image back for reuse, so a card can be drawn again with other data. Names are
 * built from role strings, and a picture without a texture is hidden.
 */
#include "game/modules/copy/CopyCardRender.h"

#include "engine/display/Image.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Monster.h"
#include "game/configs/AssetMng.h"
#include "game/manager/PoolMng.h"

namespace {

// A picture that may be missing: shown when its texture exists.
void place(std::shared_ptr<engine::Image>& img, const std::string& name, int x, int y, engine::Sprite* p,
           int w, int h, bool shown = true) {
    // Skipped when not shown, so a picture that was never needed stays null and one from an
    // earlier draw is only hidden below.
    if (shown) img = AssetMng::getImg(name, x, y, p, w, h, img);
    if (img) img->setVisible(shown && AssetMng::getTexture(name) != nullptr);
}

} // namespace

void CopyCardRender::drawCard(const std::string& renderRole, const std::shared_ptr<Monster>& boss,
                              const std::string& nameRole) {
    place(art_, renderRole, 6, 29, this, 260, 413);
    place(frame_, "CardFrame_6", 0, 0, this, CARD_W, CARD_H);
    // A boss without a role is treated like no boss: icon and flag are both hidden.
    const auto bossRole = boss ? boss->role() : std::nullopt;
    place(bossIcon_, "6_" + bossRole.value_or(""), 76, 45, this, 120, 120, bossRole.has_value());
    place(bossFlag_, "FB_BOSS", 66, 280, this, 140, 64, bossRole.has_value());
    place(copyName_, "cp_" + nameRole, 46, 3, this, 180, 32);
}

void CopyCardRender::showVigour(bool shown, int vigour) {
    place(vigourBadge_, "FB_25", 217, 377, this, 56, 72, shown);
    if (!vigourLab_) vigourLab_ = MyNumTF::getMyNumTF(244, 395, this, MyNumTF::WHITE, true);
    vigourLab_->setVisible(shown);
    if (shown) {
        vigourLab_->setText(std::to_string(vigour));
        // Over the badge, whatever was placed since.
        addChild(vigourLab_);
    }
}

void CopyCardRender::setCardEnabled(bool on) {
    enable = on;
    // Without this check a second disabling would take another filter from the pool and lose the
    // first.
    if (greyed_ == !on) return;
    greyed_ = !on;
    if (on) {
        // The filter goes back to the pool before it is cleared, since `filter()` reads the one in
        // use.
        PoolMng::recycle(PoolMng::DISABLE_FILTER, filter());
        setFilter(engine::ColorFilter::none);
    } else {
        setFilter(std::get<engine::ColorFilter>(PoolMng::getObject(PoolMng::DISABLE_FILTER)));
    }
}
