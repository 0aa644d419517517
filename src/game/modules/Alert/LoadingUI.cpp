#include "game/modules/Alert/LoadingUI.h"

#include "game/common/components/MyImage.h"

namespace {

// The bar's full width and where its cursor sits against the fill's end.
constexpr double BAR_WIDTH = 650;
constexpr double CURSOR_BACK = 46;

} // namespace

// From the loading atlas, which start-up loads before this screen. The screen comes up before the
// packaged files are known to be usable, so a broken package (which start-up reports and ends on)
// leaves it without its bar rather than failing here.
void LoadingUI::initialize() {
    preventDefaultEffect = true;
    setTouchable(false);
    generateUI("Loading.ui");
    bar_ = find<MyImage>("bar");
    cusor_ = find<MyImage>("cusor");
}

void LoadingUI::onStage() {
    setRate(0);
}

void LoadingUI::setRate(double rate) {
    rate_ = rate;
    if (rate == 1) {
        removeFromParent();
        return;
    }
    if (bar_) bar_->setFraction(rate);
    if (bar_ && cusor_) cusor_->setX(bar_->x() + BAR_WIDTH * rate - CURSOR_BACK);
}
