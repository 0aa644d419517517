#include "game/modules/login/ServeList.h"

#include "engine/display/Gesture.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyLabel.h"
#include "game/configs/AssetMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"

#include <algorithm>

namespace {

constexpr double SHADE_ALPHA = 0.45;
constexpr double BACKDROP_ALPHA = 0.8;
constexpr double ROW_PLATE_ALPHA = 0.08;
constexpr double MIN_HEIGHT = 300;
constexpr double BUTTON_STRAY = 20;
constexpr int HEAD_HEIGHT = 64;

} // namespace

ServeList::ServeList() = default;

ServeList::~ServeList() = default;

void ServeList::initialize() {
    // Dims the login screen and keeps its buttons out of reach while the list is open.
    MyQuad::getMyQuad(SceneMng::stageWidth, SceneMng::stageHeight, this, -X, -Y, 0x000000, SHADE_ALPHA);
    panel_ = engine::Sprite::create();
    addChild(panel_);
    rowLayer_ = engine::Sprite::create();
    addChild(rowLayer_);
    setPosition(X, Y);
}

std::string ServeList::rowText(const ServerVO& server) {
    return std::to_string(server.index) + "区  " + server.name + "  " + (server.state == 0 ? "空闲" : "忙碌");
}

void ServeList::setServers(const std::vector<ServerVO>& servers, std::function<void(int)> onChoose) {
    choose_ = std::move(onChoose);
    gestures_.clear();
    rows_.clear();
    rowLayer_->removeChildren();
    panel_->removeChildren();
    const double height = std::max(MIN_HEIGHT, ROW_Y * 2 + ROW_HEIGHT * static_cast<double>(servers.size()));
    // The dark backdrop the rows are read against, framed, with its title above it.
    MyQuad::getMyQuad(WIDTH, height, panel_.get(), 0, 0, 0x000000, BACKDROP_ALPHA);
    AssetMng::getImg("serve_list_frame", 0, 0, panel_.get(), static_cast<int>(WIDTH),
                     static_cast<int>(height));
    AssetMng::getImg("serve_list_head", 0, -HEAD_HEIGHT, panel_.get(), static_cast<int>(WIDTH), HEAD_HEIGHT);
    AssetMng::getImg("serve_list_title", 0, -HEAD_HEIGHT, panel_.get(), static_cast<int>(WIDTH), HEAD_HEIGHT);
    for (std::size_t i = 0; i < servers.size(); ++i) {
        const double y = ROW_Y + ROW_HEIGHT * static_cast<double>(i);
        std::shared_ptr<engine::DisplayObject> plate =
            AssetMng::getImg("serve_row", static_cast<int>(ROW_X), static_cast<int>(y + 2), rowLayer_.get(),
                             static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT - 4));
        if (!plate)
            plate = MyQuad::getMyQuad(ROW_WIDTH, ROW_HEIGHT - 4, rowLayer_.get(), ROW_X, y + 2, 0xFFFFFF,
                                      ROW_PLATE_ALPHA);
        auto row = MyLabel::getMyLabel(ROW_X, y, ROW_WIDTH, ROW_HEIGHT, rowLayer_.get(), rowText(servers[i]),
                                       servers[i].state == 0 ? IDLE_COLOR : BUSY_COLOR, FONT_SIZE);
        row->setTouchable(false);
        rows_.push_back(row);
        auto gesture = std::make_unique<engine::Gesture>(
            *plate, engine::GestureOptions{engine::StrayRule::outsideBounds, BUTTON_STRAY, 0});
        const int position = static_cast<int>(i);
        gesture->onEnd = [this, position](engine::GestureEnd end, const engine::Touch&) {
            if (end == engine::GestureEnd::tap) choose(position);
        };
        gestures_.push_back(std::move(gesture));
    }
}

void ServeList::choose(int position) {
    MusicMng::playEffect(MusicMng::SELECTED);
    auto keep = shared_from_this();
    auto chosen = choose_;
    removeFromParent();
    if (chosen) chosen(position);
}
