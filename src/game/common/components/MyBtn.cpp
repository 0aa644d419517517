#include "game/common/components/MyBtn.h"

#include "game/common/events/MyUIEvent.h"
#include "game/common/vo/Picture.h"

std::shared_ptr<MyBtn> MyBtn::create(std::shared_ptr<Picture> record, int w, int h) {
    std::shared_ptr<MyBtn> btn(new MyBtn());
    btn->w = w == -1 && record ? record->width : w;
    btn->h = h == -1 && record ? record->height : h;
    btn->record_ = std::move(record);
    return btn;
}

void MyBtn::onVisibleChanged() {
    QuadBatch::onVisibleChanged();
    changed();
}

void MyBtn::onPositionChanged() {
    QuadBatch::onPositionChanged();
    changed();
}

void MyBtn::changed() {
    dispatchEventWith(MyUIEvent::IMG_BTN_CHANGED, true);
}
