#include "game/common/display/MyImgBtnList.h"

#include "game/common/events/MyUIEvent.h"

void MyImgBtnList::initialize() {
    changed_ = addEventListener(MyUIEvent::IMG_BTN_CHANGED, [this](engine::Event& e) {
        if (e.target() == this) return;
        e.stopPropagation();
        // Only a group that is drawn from its cache needs drawing again.
        if (isFlattened()) flatten();
    });
}
