/*
 * Shows one buff as an icon and turns a long press on it into a tip. The row's data comes from
 * page, buff unwraps it again, and draw and onLongTouched both go through buff, so an entry
 * without a buff draws no icon and opens no tip.
 */
#include "game/modules/battle/BuffRender.h"

#include "engine/display/Image.h"
#include "game/common/items/Buff.h"
#include "game/configs/AssetMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/battle/BuffTip.h"

std::shared_ptr<Buff> BuffRender::buff() const {
    // The pointer form of any_cast gives null on an empty or differently typed value instead of
    // throwing. The type must match exactly what page stores, a shared_ptr<Buff>.
    const auto* held = std::any_cast<std::shared_ptr<Buff>>(&data());
    return held ? *held : nullptr;
}

std::vector<std::any> BuffRender::page(const std::vector<std::shared_ptr<Buff>>& buffs, std::size_t most) {
    std::vector<std::any> page;
    for (const auto& buff : buffs) {
        if (page.size() >= most) break;
        // Null buffs are skipped and do not count towards `most`.
        if (buff) page.emplace_back(buff);
    }
    return page;
}

void BuffRender::draw() {
    MyBaseListRender::draw();
    auto shown = buff();
    if (!shown) return;
    auto img = AssetMng::getImg(ICON + shown->role().value_or(""), 0, 0, this, SIZE, SIZE, icon_);
    if (img) icon_ = std::move(img);
}

engine::Point BuffRender::tipPlace(double x, double y) {
    // The touch is in stage pixels; the canvas starts at the root's offset.
    double offsetX = 0, offsetY = 0;
    if (const auto& root = SceneMng::index()) {
        offsetX = root->x();
        offsetY = root->y();
    }
    const double cx = (x - offsetX) / SceneMng::SCALEX(), cy = (y - offsetY) / SceneMng::SCALEY();
    // On the right half the tip opens leftwards: TIP_LEFT is the tip's 450 width plus the 30 gap,
    // so its right edge ends 30 left of the finger.
    const bool right = cx > SceneMng::stageWidth / 2.0;
    return {right ? cx - TIP_LEFT : cx + TIP_GAP, cy + TIP_GAP};
}

void BuffRender::onLongTouched(bool v, double x, double y) {
    if (!v) {
        if (BuffTip::shown()) BuffTip::Myself()->onClose();
        return;
    }
    auto shown = buff();
    if (!shown) return;
    const engine::Point at = tipPlace(x, y);
    BuffTip::Myself()->show(*shown, at.x, at.y);
}
