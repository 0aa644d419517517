/*
 * Draws one ranking entry as a small card and passes its tap on to JJCMng. initialize() lays out
 * the parts under one scaled sprite with a placeholder portrait, and draw() fills them from the
 * entry in the row's data. A row without an entry is hidden and its tap does nothing.
 */
#include "game/modules/jjc/JJCRankRender.h"

#include "engine/display/Image.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/vo/JJCVO.h"
#include "game/configs/AssetMng.h"
#include "game/manager/JJCMng.h"

// Adding PORTRAITS before the second remainder keeps the index in range for negative ids, where %
// alone gives a negative result: id -1 yields PORTRAITS - 1.
std::string JJCRankRender::portraitOf(int id) {
    return "jjc_portrait_" + std::to_string((id % PORTRAITS + PORTRAITS) % PORTRAITS);
}

void JJCRankRender::initialize() {
    content_ = engine::Sprite::create();
    content_->setScale(SCALE);
    addChild(content_);
    AssetMng::getImg("jjc_12", 0, 0, content_.get(), 240, 400);
    AssetMng::getImg("jjc_cap_rank", 24, 14, content_.get(), 100, 42);
    rank_ = MyNumTF::getMyNumTF(128, 14, content_.get(), MyNumTF::YELLOW, false);
    rank_->setName("rank");
    portrait_ = AssetMng::getImg(portraitOf(0), 20, 64, content_.get(), 200, 196);
    AssetMng::getImg("jjc_name_band", 4, 268, content_.get(), 232, 60);
    name_ = MyLabel::getMyLabel(12, 268, 216, 60, content_.get(), "", 0xFFFFFF, 40, true);
    name_->setName("player");
    // VIP and level share the bottom line, clear of the portrait.
    vip_ = MyNumTF::getMyNumTF(16, 342, content_.get(), MyNumTF::OTHER, false);
    vip_->setScale(0.75);
    level_ = MyNumTF::getMyNumTF(132, 340, content_.get(), MyNumTF::WHITE, false);
}

void JJCRankRender::draw() {
    MyBaseListRender::draw();
    auto* held = std::any_cast<std::shared_ptr<JJCVO>>(&data());
    const auto entry = held ? *held : nullptr;
    setVisible(entry != nullptr);
    if (!entry) return;
    // One of a few faces by the player's id, so neighbouring rows tell players apart at a glance.
    const std::string face = portraitOf(entry->id);
    // The portrait is fetched again only when the face name changes, so a redraw with the same
    // face leaves the image alone.
    if (face != portraitName_) {
        portraitName_ = face;
        portrait_ = AssetMng::getImg(face, 20, 64, content_.get(), 200, 196, portrait_);
    }
    rank_->setText(std::to_string(entry->rank));
    vip_->setText("C" + std::to_string(entry->vipLevel));
    // Level 0 hides the VIP figure; it is switched on every draw because a row can be given
    // another entry.
    vip_->setVisible(entry->vipLevel > 0);
    // The name is optional, and a missing one clears the label so that no earlier player's name
    // remains.
    name_->setText(entry->name.value_or(""));
    level_->setText("lv" + std::to_string(entry->level));
}

void JJCRankRender::onRenderClick() {
    if (auto* held = std::any_cast<std::shared_ptr<JJCVO>>(&data()); held && *held) JJCMng::checkTip(*held);
}
