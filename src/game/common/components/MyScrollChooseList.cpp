/*
 * Runs a wheel of choices that wraps around: a few row slots shift by the part of a row scrolled,
 * while their pictures change to match the whole rows scrolled. draw derives the slot positions
 * and selectedIndex_ from scrollPosition, and snap and onHighSpeed keep resting positions on whole
 * rows.
 */
#include "game/common/components/MyScrollChooseList.h"

#include "engine/core/Verify.h"
#include "game/common/events/MyUIEvent.h"
#include "game/utils/NumUtil.h"

#include <cmath>

namespace {

// The nearest multiple of `step` (halves round up); `value` itself for a step of 0.
int roundToRow(double value, int step) {
    // With a step of 50, 130 becomes 150 and -25 becomes 0.
    if (step == 0) return NumUtil::toInt32(value);
    return NumUtil::toInt32(std::floor(value / step + 0.5)) * step;
}

} // namespace

std::shared_ptr<MyScrollChooseList> MyScrollChooseList::getMyScrollChooseList(int x, int y, int renderWidth,
                                                                              int renderHeight, int imgWidth,
                                                                              int imgHeight, int renderNum,
                                                                              engine::Sprite* p) {
    ELM_VERIFY(p, "MyScrollChooseList needs a parent to follow touches on");
    if (!p) return nullptr;
    auto wheel = create<MyScrollChooseList>(*p);
    wheel->renderWidth = renderWidth;
    wheel->renderHeight = renderHeight;
    wheel->imgWidth = imgWidth;
    wheel->imgHeight = imgHeight;
    // The slots take the sizes when they are built, so those are set first.
    wheel->setRenderNum(renderNum);
    wheel->rect = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(renderWidth),
                   static_cast<double>(renderHeight) * renderNum};
    wheel->setPosition(x, y);
    p->addChild(wheel);
    return wheel;
}

void MyScrollChooseList::setRenderNum(int rows) {
    if (!renders_.empty() || rows < 0) return;
    // One spare slot above and one below fill the gap while rows shift: 3 rows make 5 slots, from
    // one row above the top to one below the bottom.
    renderNum_ = rows + 2;
    for (int i = 0; i < renderNum_; ++i) {
        auto slot = std::make_unique<MyScrollChooseListRender>(renderWidth, renderHeight, imgWidth, imgHeight,
                                                               this, renderHeight * rows);
        slot->oY = slot->toY = (i - 1) * renderHeight;
        renders_.push_back(std::move(slot));
    }
}

void MyScrollChooseList::setDataProvider(std::vector<ListVO> items) {
    data_ = std::move(items);
    selectedIndex_ = 0;
    scrollPosition = 0;
    // A single item leaves nothing to scroll to.
    enable = data_.size() > 1;
    stopGlide();
    snap();
    draw();
    flatten();
}

int MyScrollChooseList::selectedValue() const {
    if (selectedIndex_ < 0 || selectedIndex_ >= static_cast<int>(data_.size())) return 0;
    return data_[static_cast<std::size_t>(selectedIndex_)].value;
}

void MyScrollChooseList::draw() {
    BaseVerticalScrollSprite::draw();
    const int n = static_cast<int>(data_.size());
    // Division and remainder both truncate toward zero, so they agree on sign: with rows of 50,
    // 130 is 2 rows and 30 px, and -130 is -2 rows and -30 px.
    const int offset = renderHeight != 0 ? scrollPosition % renderHeight : 0;
    for (auto& slot : renders_)
        slot->toY = slot->oY + offset;
    if (n == 0) {
        selectedIndex_ = 0;
        for (auto& slot : renders_)
            slot->setImg("");
        return;
    }
    const int rows = renderHeight != 0 ? scrollPosition / renderHeight : 0;
    const int k = rows % n;
    // Scrolling down brings earlier items to the middle: of 5 items, 2 rows select index 3 and -2
    // rows select index 2.
    selectedIndex_ = k > 0 ? n - k : -k;
    const int middle = renderNum_ >> 1;
    for (int i = 0; i < renderNum_; ++i) {
        auto& slot = *renders_[static_cast<std::size_t>(i)];
        // A lone item shows once, in the middle, instead of repeating in every slot.
        if (n == 1 && i != middle) {
            slot.setImg("");
            continue;
        }
        // The second modulo lifts negative results: slot 0 of 5 with item 0 selected gives -2,
        // which wraps to 3 of 5 items.
        const int item = ((selectedIndex_ + i - middle) % n + n) % n;
        slot.setImg(data_[static_cast<std::size_t>(item)].src);
    }
}

void MyScrollChooseList::snap() {
    scrollPosition = roundToRow(scrollPosition, renderHeight);
}

void MyScrollChooseList::onStop() {
    // The position is on a whole row before the base class stops and listeners hear SELECTED.
    snap();
    BaseVerticalScrollSprite::onStop();
    dispatchEventWith(MyUIEvent::SELECTED);
}

void MyScrollChooseList::onHighSpeed() {
    const int d = glideDistance();
    // The glide's target is rounded before it is planned: from 120 with a distance of 90 and rows
    // of 50, 210 becomes 200.
    toP = roundToRow(scrollPosition + (v > 0 ? d : -d), renderHeight);
    planGlide();
}
