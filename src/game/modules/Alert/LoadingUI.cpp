#include "game/modules/Alert/LoadingUI.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "game/common/vo/Picture.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/utils/NumUtil.h"

namespace {

// The bar's full width and where its cursor sits against the fill's end.
constexpr double BAR_WIDTH = 650;
constexpr double CURSOR_BACK = 46;
constexpr double BAR_X = (SceneMng::stageWidth - BAR_WIDTH) / 2;
constexpr double BAR_Y = 560;

int attr(const pugi::xml_node& e, const char* name) {
    return NumUtil::parseInt32(e.attribute(name).value());
}

} // namespace

void LoadingUI::initialize() {
    preventDefaultEffect = true;
    setTouchable(false);
    if (!buildFromLayout()) buildPlain();
}

// The pictures of "Loading.ui", from the loading atlas that start-up loads before this screen.
bool LoadingUI::buildFromLayout() {
    pugi::xml_node layout = ItemMng::getXMLConfig("Loading.ui");
    if (!layout) return false;
    for (pugi::xml_node e : layout.children("e")) {
        auto picture = AssetMng::getPicture(e.attribute("f").value());
        auto image = picture ? AssetMng::getImg(picture->txtName, attr(e, "x"), attr(e, "y"), this,
                                                attr(e, "w"), attr(e, "h"))
                             : nullptr;
        if (!image) {
            removeChildren();
            return false;
        }
        if (const char* name = e.attribute("n").value(); *name) image->setName(name);
    }
    // Both are optional in the layout: without them the plain bar stands in.
    bar_ = find<engine::Image>("bar");
    cusor_ = find<engine::Image>("cusor");
    if (!bar_ || !cusor_) return false;
    barScale_ = bar_->scaleX();
    return true;
}

// Without the packaged art: a bar of plain quads.
void LoadingUI::buildPlain() {
    removeChildren();
    barScale_ = 1;
    engine::TextFormat format;
    format.size = 28;
    format.color = 0xC8D2E0;
    auto title = engine::TextField::create(BAR_WIDTH, 40, "Loading", format);
    title->setPosition(BAR_X, BAR_Y - 56);
    addChild(title);
    auto track = engine::Quad::create(BAR_WIDTH, 20, 0x2A3444);
    track->setPosition(BAR_X, BAR_Y);
    addChild(track);
    auto bar = engine::Quad::create(BAR_WIDTH, 20, 0x3FA7F0);
    bar->setPosition(BAR_X, BAR_Y);
    bar->setName("bar");
    addChild(bar);
    bar_ = bar;
    auto cusor = engine::Quad::create(CURSOR_BACK + 6, 32, 0xF0F6FF);
    cusor->setName("cusor");
    cusor->setY(BAR_Y - 6);
    addChild(cusor);
    cusor_ = cusor;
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
    bar_->setScaleX(barScale_ * rate);
    cusor_->setX(bar_->x() + BAR_WIDTH * rate - CURSOR_BACK);
}
