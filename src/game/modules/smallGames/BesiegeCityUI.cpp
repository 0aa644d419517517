/*
 * Lays out the city map with the experience figure and the event text, and fills them from
 * BesiegeCityMng. The screen keeps no game state of its own: the manager's two signals lead to
 * resetCities and resetRecords, which read the current data again. A showing draws what the
 * manager already holds before it asks for news, so the map has content while the answer is
 * awaited.
 */
#include "game/modules/smallGames/BesiegeCityUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/MyImgBtnList.h"
#include "game/configs/AssetMng.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/smallGames/BesiegeCityRender.h"
#include "game/modules/smallGames/SmallGamesChooseUI.h"

#include <algorithm>

class RuleTips;

namespace {

constexpr double CITY_SCALE = 0.9;
// The order is the city index, so the last entry places PALACE, the one city drawn at the larger
// size.
constexpr double CITY_POINTS[7][2] = {{940, 265}, {80, 265}, {740, 265}, {280, 265},
                                      {510, 485}, {510, 45}, {477, 232}};
// The experience plate and the event plate of the layout.
constexpr int EXP_X = 1010;
constexpr int EXP_Y = 32;
constexpr int TEXT_X = 36;
constexpr int TEXT_Y = 480;
constexpr int TEXT_W = 416;
constexpr int TEXT_H = 196; // four whole rows of size 30

} // namespace

void BesiegeCityUI::initialize() {
    AssetMng::loadTmpTextureAtlas("wghc", true);
    generateUI("game_wghc.ui");
    // The count has to agree with CITY_POINTS and cities_, and each index is also used by the
    // render to look up its entry in the manager's list.
    for (int i = 0; i < 7; ++i) {
        cities_[static_cast<std::size_t>(i)] =
            BesiegeCityRender::getRender(i, CITY_POINTS[i][0], CITY_POINTS[i][1], this);
        cities_[static_cast<std::size_t>(i)]->setScale(CITY_SCALE);
    }
    expTF_ = MyNumTF::getMyNumTF(EXP_X, EXP_Y, this, MyNumTF::OTHER, false);
    txt_ = MyTextArea::getMyTextArea(this, TEXT_X, TEXT_Y, TEXT_W, TEXT_H, 30, 0xFFFFFF, false, 3);
    tokens_.push_back(onTriggered(get<MyBtn>("refreshBtn"), [] { BesiegeCityMng::getCityBesiegedInfo(); }));
    tokens_.push_back(onTriggered(get<MyBtn>("ruleBtn"), [] { SceneMng::show<RuleTips>("wghc"); }));
    tokens_.push_back(onTriggered(get<MyBtn>("backBtn"), [this] { back(); }));
    BesiegeCityMng::Signals& signals = BesiegeCityMng::signals();
    // Signals that arrive while the screen is hidden are ignored, as onStage redraws both parts
    // anyway.
    tokens_.push_back(signals.citiesChanged.connect([this] {
        if (BaseUI::isPopUp()) resetCities();
    }));
    tokens_.push_back(signals.recordsChanged.connect([this] {
        if (BaseUI::isPopUp()) resetRecords();
    }));
    // The buttons stay above the cities.
    for (const auto& group : {std::static_pointer_cast<engine::DisplayObject>(btns0),
                              std::static_pointer_cast<engine::DisplayObject>(btns1)})
        if (group) addChild(group);
}

void BesiegeCityUI::onStage() {
    BaseUI::onStage();
    resetCities();
    resetRecords();
    BesiegeCityMng::getCityBesiegedInfo();
}

void BesiegeCityUI::resetCities() {
    for (const auto& city : cities_)
        city->draw();
    // The experience can be -1, the value for which a city tap asks no confirmation; it is shown
    // as 0.
    expTF_->setText(std::to_string(std::max(0, BesiegeCityMng::curExp())));
}

void BesiegeCityUI::resetRecords() {
    txt_->setHtmlText(BesiegeCityMng::infoText());
    // Scrolling follows the new text, because the end position depends on its length.
    txt_->setTomaxV();
}

void BesiegeCityUI::back() {
    SceneMng::addMidUI(SmallGamesChooseUI::Myself());
}

bool BesiegeCityUI::onReturn() {
    back();
    return true;
}
