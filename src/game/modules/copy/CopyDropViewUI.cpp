/*
 * Shows a scene's possible drops as a fixed grid of icons on a dimmed plate, closed by the yes
 * button or the return action. `showDrop` filters the items, gives them to the list and then shows
 * the panel. The cells only display: they take no taps and the list does not scroll.
 */
#include "game/modules/copy/CopyDropViewUI.h"

#include "game/common/components/IconLevelShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyQuad.h"
#include "game/common/display/RoadArt.h"
#include "game/configs/AssetMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.7;
constexpr int ICON_GAP = 20;
constexpr int LIST_Y = 300;
// The caption inside the plate's top edge.
constexpr int CAPTION_X = 64;
constexpr int CAPTION_Y = 36;

// A drop: its icon at full size; neither tapped nor held.
class DropRender : public MyBaseListRender {
public:
    void draw() override {
        MyBaseListRender::draw();
        if (auto item = itemOf(data())) face_->setData(item);
    }

protected:
    DropRender() {
        enable = false;
        longTouch = false;
    }
    void initialize() override {
        face_ = IconLevelShow::getIconLevelShow(0, 0, this, IconLevelShow::PLAIN, false);
    }

private:
    friend class BaseSprite;
    std::shared_ptr<IconLevelShow> face_;
};

} // namespace

namespace {

constexpr const char* CAPTION_BAND = "drop_cap_band";

} // namespace

void CopyDropViewUI::initialize() {
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    loadDungeonArt();
    generateUI("Second3.ui");
    // The shared plate has no title: the caption gets a band of its own, clear of the plate's rim.
    AssetMng::getImg(CAPTION_BAND, 48, 32, this, 1094, 56);
    AssetMng::getTF(CAPTION_X, CAPTION_Y, 366, 50, this, LangMng::DROP_CAPTION, 0xFFFF00, 50, true, "left");
    // Two rows and the gap between them; half of this is taken off `LIST_Y` to centre the block
    // there. Were an icon 100 high, this would be 220 and the list's y 300 - 110 = 190.
    const int rowsHeight = 2 * IconLevelShow::HEIGHT + ICON_GAP;
    list_ =
        MyList::getMyList(SceneMng::stageWidth / 2, LIST_Y - rowsHeight / 2, 2, 5, IconLevelShow::WIDTH,
                          IconLevelShow::HEIGHT, ICON_GAP, ICON_GAP, MyList::renderOf<DropRender>(), this);
    // Two rows of five hold all of `MAX_SHOWN`, so there is nothing to drag to.
    if (list_) list_->setDragged(false);
    yesToken_ = closeOn(get<MyBtn>("yesBtn"));
}

void CopyDropViewUI::showDrop(const std::vector<std::shared_ptr<BaseItem>>& items) {
    std::vector<std::any> shown;
    for (const auto& item : items) {
        // Null items do not count towards the limit: of twelve items with the third null, the
        // first eleven are read and ten are shown.
        if (shown.size() >= MAX_SHOWN) break;
        if (item) shown.emplace_back(item);
    }
    if (list_) list_->setDataProvider(std::move(shown));
    onShow();
}

bool CopyDropViewUI::onReturn() {
    onDelayClose();
    return true;
}
