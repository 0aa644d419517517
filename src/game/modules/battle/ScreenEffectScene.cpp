/*
 * Moves two black halves and fades in a white sheet by frame number, on one layer that starts
 * hidden. init() parks everything for a new run; frame 1 of either effect shows the layer, and the
 * caller hides it at the end.
 */
#include "game/modules/battle/ScreenEffectScene.h"

#include "engine/display/Quad.h"
#include "game/common/components/MyQuad.h"
#include "game/manager/SceneMng.h"
#include "game/utils/NumUtil.h"

#include <algorithm>

void ScreenEffectScene::initialize() {
    setTouchable(false);
}

void ScreenEffectScene::init() {
    if (!white_) {
        white_ = MyQuad::getMyQuad(SceneMng::stageWidth, SceneMng::stageHeight, this, 0, 0, 0xFFFFFF);
        topBlack_ = MyQuad::getMyQuad(SceneMng::stageWidth, HALF, this, 0, 0, 0x000000);
        bottomBlack_ = MyQuad::getMyQuad(SceneMng::stageWidth, HALF, this, 0, 0, 0x000000);
    }
    topBlack_->setY(-HALF);
    bottomBlack_->setY(SceneMng::stageHeight);
    white_->setVisible(false);
    setVisible(false);
}

void ScreenEffectScene::setBlack(int frame) {
    // Only when the quads are missing, because init() also hides the layer.
    if (!white_) init();
    // The finishing blow runs the curtain over 15 frames: past 12 it stays open.
    frame = std::clamp(frame, 1, BLACK_TOTAL_FRAMES);
    if (frame == 1) setVisible(true);
    constexpr int half = BLACK_TOTAL_FRAMES / 2;
    if (frame <= half) {
        // Frame 1 moves each half 58 of 350; the cast keeps 1 / 6 from becoming 0.
        const double d = NumUtil::toInt32(static_cast<double>(frame) / half * HALF);
        topBlack_->setY(-HALF + d);
        bottomBlack_->setY(SceneMng::stageHeight - d);
    } else {
        const double d = NumUtil::toInt32(static_cast<double>(frame - half) / half * HALF);
        topBlack_->setY(-d);
        // Opening starts from HALF, so it joins the closing without a jump when the stage is 700
        // high.
        bottomBlack_->setY(HALF + d);
    }
}

void ScreenEffectScene::setWhite(int frame) {
    if (!white_) init();
    if (frame == 1) {
        setVisible(true);
        white_->setVisible(true);
    }
    // Frame 25 gives 0.5.
    white_->setAlpha(static_cast<double>(frame) / WHITE_TOTAL_FRAMES);
}
