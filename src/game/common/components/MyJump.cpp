/*
 * Keeps a page number within 1 to maxPage and sends every change through show, which updates the
 * label and the arrows and then calls the screen. The button listeners capture this object and end
 * in the same turn methods that other code may call with sound.
 */
#include "game/common/components/MyJump.h"

#include "engine/core/Event.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/events/MyUIEvent.h"
#include "game/manager/MusicMng.h"

#include <algorithm>
#include <string>

MyJump::MyJump(std::shared_ptr<MyNumTF> contentLab, std::shared_ptr<MyBtn> leftBtn,
               std::shared_ptr<MyBtn> rightBtn, std::function<void(int page)> setPage)
    : contentLab_(std::move(contentLab)), leftBtn_(std::move(leftBtn)), rightBtn_(std::move(rightBtn)),
      setPage_(std::move(setPage)) {
    // The button has played its own click: the turn is silent.
    if (leftBtn_)
        leftListener_ = leftBtn_->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event& e) {
            // Keeps the arrow's event from bubbling on to the screen around it.
            e.stopPropagation();
            turnLeft(false);
        });
    if (rightBtn_)
        rightListener_ = rightBtn_->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event& e) {
            e.stopPropagation();
            turnRight(false);
        });
}

MyJump::~MyJump() = default;

void MyJump::reset(int page, int max) {
    // The maximum is raised first because std::clamp needs low <= high; reset(5, 0) ends as page 1
    // of 1.
    maxPage = std::max(1, max);
    curPage = std::clamp(page, 1, maxPage);
    show();
}

void MyJump::turnLeft(bool snd) {
    if (curPage <= 1) return;
    --curPage;
    if (snd) MusicMng::playEffect(MusicMng::BTN);
    show();
}

void MyJump::turnRight(bool snd) {
    if (curPage >= maxPage) return;
    ++curPage;
    if (snd) MusicMng::playEffect(MusicMng::BTN);
    show();
}

int MyJump::lastPage() const {
    // A remembered page may exceed the range: 7 with a maxPage of 5 gives 5.
    return std::min(lastPage_, maxPage);
}

void MyJump::setVisible(bool on) {
    if (leftBtn_) leftBtn_->setVisible(on && curPage > 1);
    if (rightBtn_) rightBtn_->setVisible(on && curPage < maxPage);
}

void MyJump::show() {
    // Stored before the callback, which can then already read it through lastPage.
    lastPage_ = curPage;
    if (contentLab_) contentLab_->setText(std::to_string(curPage) + "/" + std::to_string(maxPage));
    // This also brings back arrows hidden earlier by setVisible(false).
    setVisible(true);
    // A copy: the screen may replace its callback while it runs.
    if (auto call = setPage_) call(curPage);
}
