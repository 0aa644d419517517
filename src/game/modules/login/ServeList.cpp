/*
 * Shows the servers in pages and reports the one tapped. setServers stores the list and the
 * callback, sizes the panel and resets the pager, whose callback, showPage, cuts the current page
 * out of the stored list. Every row carries its position in the whole list, so a tap travels from
 * the row to chosen and on to the caller without any page arithmetic. The pager holds the current
 * page for arrows and swipes alike.
 */
#include "game/modules/login/ServeList.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/events/MyUIEvent.h"
#include "game/configs/AssetMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"

#include <algorithm>

namespace {

constexpr double SHADE_ALPHA = 0.45;
constexpr double BACKDROP_ALPHA = 0.8;
constexpr double ROW_PLATE_ALPHA = 0.08;
constexpr double MIN_HEIGHT = 300;
constexpr int HEAD_HEIGHT = 64;
// Below the rows of a list of several pages: its page label.
constexpr double PAGER_HEIGHT = 48;
constexpr double ARROW_SIZE = 80;
constexpr double ARROW_GAP = 10;

} // namespace

void ServeListRender::initialize() {
    longTouch = false;
    const int w = static_cast<int>(ServeList::ROW_WIDTH);
    const int h = static_cast<int>(ServeList::ROW_HEIGHT);
    // The plain quad stands in when no picture is returned. Either is 4 shorter than the row and
    // starts 2 down, which leaves a gap of 4 between neighbouring plates.
    if (!AssetMng::getImg("serve_row", 0, 2, this, w, h - 4))
        MyQuad::getMyQuad(w, h - 4, this, 0, 2, 0xFFFFFF, ROW_PLATE_ALPHA);
    label_ = MyLabel::getMyLabel(0, 0, w, h, this, "", ServeList::IDLE_COLOR, ServeList::FONT_SIZE);
    // Touches pass the label by, so the row itself receives them.
    label_->setTouchable(false);
}

void ServeListRender::draw() {
    MyBaseListRender::draw();
    // The pointer form of any_cast gives null instead of throwing when the cell holds no Row.
    const auto* row = std::any_cast<Row>(&data());
    if (!row) return;
    label_->setText(ServeList::rowText(row->server));
    label_->setColor(row->server.state == 0 ? ServeList::IDLE_COLOR : ServeList::BUSY_COLOR);
}

// A cell without a Row ignores the tap.
void ServeListRender::onRenderClick() {
    const auto* row = std::any_cast<Row>(&data());
    if (row && onChoose) onChoose(row->position);
}

ServeList::ServeList() = default;

ServeList::~ServeList() = default;

// Builds the fixed parts once, from back to front; whatever depends on the number of servers waits
// for setServers. The shade starts at (-X, -Y) because the list itself sits at (X, Y), so it
// covers the stage from its corner.
void ServeList::initialize() {
    // Dims the login screen and keeps its buttons out of reach while the list is open.
    MyQuad::getMyQuad(SceneMng::stageWidth, SceneMng::stageHeight, this, -X, -Y, 0x000000, SHADE_ALPHA);
    // A layer of its own, so setServers can empty and redraw it without touching the rows.
    panel_ = engine::Sprite::create();
    addChild(panel_);
    // The rows follow a swipe inside the backdrop only.
    rowLayer_ = engine::Sprite::create();
    addChild(rowLayer_);
    list_ = MyList::getMyList(static_cast<int>(ROW_X), static_cast<int>(ROW_Y), PAGE_SIZE, 1,
                              static_cast<int>(ROW_WIDTH), static_cast<int>(ROW_HEIGHT), 0, 0,
                              MyList::renderOf<ServeListRender>(), this, false);
    // The list has to sit in this layer for the clip set in setServers to cut its rows.
    rowLayer_->addChild(list_);
    // Hooked once per cell: turning a page changes the cells' data, and the position passed on
    // comes from that data.
    for (const auto& cell : list_->listRenders())
        if (auto row = std::dynamic_pointer_cast<ServeListRender>(cell))
            row->onChoose = [this](int position) { chosen(position); };
    leftBtn_ = MyBtn::getMyBtn(AssetMng::getPicture("btn_page_left"), this, 0, 0);
    rightBtn_ = MyBtn::getMyBtn(AssetMng::getPicture("btn_page_right"), this, 0, 0);
    pageLab_ = MyNumTF::getMyNumTF(WIDTH / 2, 0, this, MyNumTF::WHITE, true);
    // Takes the label and both arrows, so it is made after them.
    jump_ = std::make_shared<MyJump>(pageLab_, leftBtn_, rightBtn_, [this](int page) { showPage(page); });
    tokens_.push_back(
        list_->addEventListener(MyUIEvent::TURN_LEFT, [this](engine::Event&) { jump_->turnLeft(true); }));
    tokens_.push_back(
        list_->addEventListener(MyUIEvent::TURN_RIGHT, [this](engine::Event&) { jump_->turnRight(true); }));
    setPosition(X, Y);
}

std::string ServeList::rowText(const ServerVO& server) {
    return std::to_string(server.index) + "区  " + server.name + "  " + (server.state == 0 ? "空闲" : "忙碌");
}

// Can be called again on an open list: the decoration is redrawn and the arrows and page label
// move to fit the new height.
void ServeList::setServers(const std::vector<ServerVO>& servers, std::function<void(int)> onChoose) {
    choose_ = std::move(onChoose);
    servers_ = servers;
    const int count = static_cast<int>(servers_.size());
    // Rounds up: 17 servers give 24 / 8 = 3 pages. An empty list still counts as one page.
    const int pages = std::max(1, (count + PAGE_SIZE - 1) / PAGE_SIZE);
    const int shownRows = std::min(count, PAGE_SIZE);
    const double rowsHeight = ROW_Y * 2 + ROW_HEIGHT * shownRows;
    // 17 servers fill 8 rows: 40 + 400 = 440, plus 48 for the pager makes 488. Three servers need
    // 190 and get the minimum of 300.
    const double height = std::max(MIN_HEIGHT, rowsHeight + (pages > 1 ? PAGER_HEIGHT : 0));
    // The dark backdrop the rows are read against, framed, with its title above it.
    panel_->removeChildren();
    MyQuad::getMyQuad(WIDTH, height, panel_.get(), 0, 0, 0x000000, BACKDROP_ALPHA);
    AssetMng::getImg("serve_list_frame", 0, 0, panel_.get(), static_cast<int>(WIDTH),
                     static_cast<int>(height));
    AssetMng::getImg("serve_list_head", 0, -HEAD_HEIGHT, panel_.get(), static_cast<int>(WIDTH), HEAD_HEIGHT);
    AssetMng::getImg("serve_list_title", 0, -HEAD_HEIGHT, panel_.get(), static_cast<int>(WIDTH), HEAD_HEIGHT);
    // Clips the rows and not the panel, whose title lies above y = 0 and would be cut off.
    rowLayer_->setClipRect(engine::Rect{0, 0, WIDTH, height});
    // Centres the arrows on the panel: at height 488 they start at y = 204, with x = -90 on the
    // left and 310 on the right.
    const double arrowY = (height - ARROW_SIZE) / 2;
    if (leftBtn_) leftBtn_->setCorner(-ARROW_SIZE - ARROW_GAP, arrowY);
    if (rightBtn_) rightBtn_->setCorner(WIDTH + ARROW_GAP, arrowY);
    pageLab_->setY(rowsHeight);
    pageLab_->setVisible(pages > 1);
    // Comes last, when the servers are stored and the controls are placed; the page held so far is
    // passed in so a refresh does not jump back to the first.
    jump_->reset(jump_->curPage, pages);
}

// Pages count from 1. With 10 servers, page 2 starts at position 8 and holds positions 8 and 9; a
// page of 0 or less shows the first, and one past the end gives no rows.
void ServeList::showPage(int page) {
    std::vector<std::any> rows;
    const std::size_t from = static_cast<std::size_t>(std::max(0, page - 1)) * PAGE_SIZE;
    for (std::size_t i = from; i < servers_.size() && rows.size() < static_cast<std::size_t>(PAGE_SIZE); ++i)
        rows.emplace_back(ServeListRender::Row{static_cast<int>(i), servers_[i]});
    list_->setDataProvider(std::move(rows));
}

std::vector<std::shared_ptr<MyLabel>> ServeList::rows() const {
    std::vector<std::shared_ptr<MyLabel>> labels;
    const auto cells = list_->listRenders();
    // Stops at the number of rows supplied, so spare cells on a short page are left out.
    for (std::size_t i = 0; i < list_->dataProvider().size() && i < cells.size(); ++i)
        if (auto row = std::dynamic_pointer_cast<ServeListRender>(cells[i])) labels.push_back(row->label());
    return labels;
}

// Plays the sound itself because chosen, which the row's tap calls directly, plays none.
void ServeList::choose(int position) {
    MusicMng::playEffect(MusicMng::SELECTED);
    chosen(position);
}

void ServeList::chosen(int position) {
    // Leaving the parent may release the last reference to the list, so it holds itself to the
    // end. The callback is copied because it may call setServers and replace choose_ while
    // running, and it runs after the removal, so it finds the list already closed.
    auto keep = shared_from_this();
    auto call = choose_;
    removeFromParent();
    if (call) call(position);
}
