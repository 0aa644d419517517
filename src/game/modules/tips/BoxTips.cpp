/*
 * Fills the box panel from one record. The elements are made once in initialize, and each show
 * rewrites them before present caches the layer. The text lines are a fixed pool, so a box with
 * fewer lines hides the rest.
 */
#include "game/modules/tips/BoxTips.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Box.h"
#include "game/common/vo/BoxGetVO.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"

namespace {

constexpr int LINE_X = 352;
constexpr int FIRST_LINE = 216;
constexpr int LINE_GAP = 50;
constexpr int LINE_WIDTH = 430;
constexpr int LINE_HEIGHT = 40;
constexpr int LINE_SIZE = 50;

} // namespace

void BoxTips::registerLongPress() {
    registerLongPressTip<BoxTips, Box>();
}

void BoxTips::initialize() {
    buildLayout("tips4.ui");
    name_ = nameField(336, 56);
    level_ = number(472, 120, MyNumTF::YELLOW);
    // Line i sits at 216 + 50 * i, which puts the eighth at 566.
    for (int i = 0; i < LINES; ++i)
        lines_[static_cast<std::size_t>(i)] =
            AssetMng::getTF(LINE_X, FIRST_LINE + i * LINE_GAP, LINE_WIDTH, LINE_HEIGHT, content_.get(), "",
                            0xFFFFFF, LINE_SIZE, false, "left");
}

void BoxTips::show(const std::shared_ptr<Box>& box, bool) {
    // A null box changes nothing and opens nothing.
    if (!box) return;
    setName(*name_, box->name, box->quality);
    level_->setText(std::to_string(box->level));
    quality_ =
        picture(ConfigConst::PRE_TIP_QUALITY + std::to_string(box->quality), 824, 64, 32, 40, quality_);
    const auto& content = box->tipContent();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        auto& line = *lines_[i];
        // An entry can be absent or null: a null in the middle leaves its row blank, and entries
        // past the eighth are not shown.
        const bool shown = i < content.size() && content[i];
        line.setVisible(shown);
        if (!shown) continue;
        line.setColor(content[i]->color);
        line.setText(content[i]->content);
    }
    present();
}
