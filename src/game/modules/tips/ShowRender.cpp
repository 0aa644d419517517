/*
 * Plays a notice by counting frames: starting it sets the text and rewinds the counter, and each
 * advance moves it one step. Nothing here runs by itself, so the owner must call advance every
 * frame and ask whether it has finished, which is also what hides it.
 */
#include "game/modules/tips/ShowRender.h"

#include "engine/display/Image.h"
#include "game/common/components/MyTextArea.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"

#include <algorithm>

namespace {

constexpr const char* PREFIX = "<font color='#ffff00'>您获得了</font>";

} // namespace

void ShowRender::initialize() {
    bg_ = AssetMng::getImg(ConfigConst::GET_THING_BG, -WIDTH / 2, -56, this, WIDTH, 112);
    txt_ = MyTextArea::getMyTextArea(this, -WIDTH / 2, -30, WIDTH, 64, 50, 0xFFFFFF, false, 0);
    setTouchable(false);
    setVisible(false);
}

bool ShowRender::isFinished() {
    if (curFrame_ < FRAMES) return false;
    setVisible(false);
    return true;
}

void ShowRender::start(const std::string& html) {
    txt_->setHtmlText(PREFIX + html);
    const int width = txt_->textWidth();
    // Half the drawn width to the left centres the line: a width of 301 gives x -150.
    txt_->setX(-(width / 2));
    flatten();
    curFrame_ = 0;
    setVisible(true);
    if (auto* p = parent()) p->setChildIndex(this, p->numChildren() - 1);
}

void ShowRender::advance() {
    const int f = ++curFrame_;
    if (f == 1) {
        setScale(0.1);
        setAlpha(0);
        setPosition(X, START_Y);
    } else if (f <= 4) {
        // Later steps add to the current values, so no frame may be skipped; frame 4 ends at scale
        // 0.4, alpha 0.5 and y 440.
        setScale(scaleX() + 0.1);
        setAlpha((f - 1) / 3.0 * 0.5);
        setY(START_Y + (f - 1) / 3.0 * 40);
    } else if (f <= 7) {
        setScale(0.4 + (f - 4) / 3.0 * 0.35);
        setAlpha(alpha() + (f - 5) / 3.0 * 0.2);
        setY(y() - 12);
    } else if (f <= 10) {
        setScale(0.75 + (f - 7) / 3.0 * 0.25);
        setAlpha(alpha() + 0.1);
        setY(y() - 16);
    } else if (f <= 52) {
        setY(y() - 6);
    } else if (f <= FRAMES) {
        // Alpha reaches 0 about eight frames in, and the clamp holds it there until frame 64.
        setAlpha(std::max(0.0, alpha() - 0.125));
        setY(y() - 10);
    }
}
