/*
 * Draws one city from the list in BesiegeCityMng and turns a tap into a siege. A render keeps its
 * index, not its holder, and looks the entry up again at each draw and tap. The tap passes the
 * checks in onRenderClick, with a confirmation where needed, and ends in goOn, which sends the
 * challenge or opens the opponent tip.
 */
#include "game/modules/smallGames/BesiegeCityRender.h"

#include "engine/display/TextField.h"
#include "game/common/components/MyImage.h"
#include "game/common/vo/JJCVO.h"
#include "game/configs/AssetMng.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/Notices.h"
#include "game/manager/ScreenLinks.h"
#include "game/modules/Alert/AlertKind.h"

#include <string>

class Alert;

namespace {

constexpr const char* PRE_BESIEGE_CITY_ICON = "besiege_icon_";
constexpr const char* UNBESIEGED = "wghc_out";
constexpr std::uint32_t HOLDER_COLOR = 0xFFCC00;
constexpr int NAME_SIZE = 50;
constexpr int NAME_HEIGHT = 64;

} // namespace

std::shared_ptr<BesiegeCityRender> BesiegeCityRender::getRender(int index, double x, double y,
                                                                engine::Sprite* parent) {
    auto city = create<BesiegeCityRender>(index);
    city->setPosition(x, y);
    if (parent) parent->addChild(city);
    return city;
}

void BesiegeCityRender::draw() {
    MyBaseListRender::draw();
    const bool big = index_ == PALACE;
    const int w = big ? BIG_WIDTH : WIDTH;
    const int h = big ? BIG_HEIGHT : HEIGHT;
    // The children are built at the first draw and reused, so later draws change just visibility
    // and text.
    if (!icon_) {
        icon_ = MyImage::getMyImage(0, 0, this, PRE_BESIEGE_CITY_ICON + std::to_string(index_), w, h);
        out_ = MyImage::getMyImage(0, 0, this, UNBESIEGED);
        out_->setPosition((w - out_->width()) / 2, (h - out_->height()) / 2);
        // The field reaches 40 past the picture on both sides, which keeps longer names centred: a
        // width of 188 gives a field from -40 to 228.
        name_ = AssetMng::getTF(-40, (h - NAME_HEIGHT) / 2, w + 80, NAME_HEIGHT, this, "", HOLDER_COLOR,
                                NAME_SIZE, true, "center", "center");
    }
    const auto& cities = BesiegeCityMng::cityInfo();
    const auto& entry = cities[static_cast<std::size_t>(index_)];
    // The name is tested here because it is dereferenced below; an entry without one is drawn as
    // unoccupied.
    const bool held = !entry->empty() && entry->name;
    out_->setVisible(!held);
    name_->setVisible(held);
    name_->setText(held ? *entry->name : "");
}

void BesiegeCityRender::onRenderClick() {
    if (BesiegeCityMng::isOwnCity(static_cast<std::size_t>(index_))) {
        Notices::signals().told.emit(LangMng::ATTACK_SELF);
        return;
    }
    // Any value but -1 asks first, 0 included.
    if (BesiegeCityMng::curExp() != -1) {
        // The alert can outlive this render, so it holds a weak pointer and confirming does
        // nothing once the city is gone.
        std::weak_ptr<BesiegeCityRender> weak =
            std::static_pointer_cast<BesiegeCityRender>(shared_from_this());
        SceneMng::show<Alert>(AlertKind::YES, LangMng::CLEAR_EXP, [weak] {
            if (auto city = weak.lock()) city->goOn();
        });
        return;
    }
    goOn();
}

void BesiegeCityRender::goOn() {
    const auto& entry = BesiegeCityMng::cityInfo()[static_cast<std::size_t>(index_)];
    if (entry->empty()) {
        BesiegeCityMng::besiegeChallenge(index_);
        return;
    }
    // The tip is given the entry alone, so the city's index has to be stored in it beforehand.
    entry->cityIndex = index_;
    // The holder's line-up comes first where the opponent tip exists; its formation screen sends
    // the siege.
    auto& tip = ScreenLinks::get().besiegeTip;
    if (tip)
        tip(entry);
    else
        BesiegeCityMng::besiegeChallenge(index_);
}
