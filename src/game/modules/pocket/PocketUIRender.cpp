#include "game/modules/pocket/PocketUIRender.h"

#include "engine/display/Image.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/events/MyUIEvent.h"
#include "game/configs/AssetMng.h"
#include "game/modules/pocket/PocketMng.h"
#include "game/modules/pocket/PocketUI.h"

void PocketUIRender::initialize() {
    setScale(SCALE);
    empty_ = AssetMng::getImg("Main_Icon_frame", 0, 0, this, IconLevelShow::WIDTH, IconLevelShow::HEIGHT);
    unlockBtn_ = MyBtn::getMyBtn(AssetMng::getPicture("背包解锁"), this, 0, 0);
    if (unlockBtn_) {
        unlockBtn_->setCorner(0, 3);
        unlockToken_ = unlockBtn_->addEventListener(MyUIEvent::TRIGGERED, [](engine::Event& e) {
            e.stopPropagation();
            PocketMng::unlock();
        });
    }
    face_ = IconLevelShow::getIconLevelShow(0, 0, this, IconLevelShow::PLAIN, false);
}

int PocketUIRender::placeholder() const {
    if (const int* value = std::any_cast<int>(&data())) return *value;
    return 0;
}

void PocketUIRender::draw() {
    MyBaseListRender::draw();
    const int kind = placeholder();
    auto item = itemOf(data());
    if (empty_) empty_->setVisible(kind == PocketUI::EMPTY_CELL);
    if (unlockBtn_) unlockBtn_->setVisible(kind == PocketUI::UNLOCK_CELL);
    face_->setVisible(item != nullptr);
    // A placeholder keeps its long press from showing a tip of nothing.
    longTouch = item != nullptr;
    // The unlock button takes its own taps; the list neither calls the cell nor sounds.
    enable = item != nullptr;
    if (!item) return;
    face_->setData(item);
    face_->setSelected(PocketMng::isSelected(*item));
}

engine::DisplayObject* PocketUIRender::hitTest(engine::Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (placeholder() == PocketUI::UNLOCK_CELL && unlockBtn_) return MyBaseListRender::hitTest(local);
    if (!itemOf(data())) return nullptr;
    // The face's layers take no touches: the cell takes them wherever it shows the record.
    return getBounds(this).contains(local) ? this : nullptr;
}

void PocketUIRender::onRenderClick() {
    if (auto item = itemOf(data())) PocketUI::Myself()->toggle(item);
}
