/*
 * Shows the player's VIP standing and switches a picture between the privileges of two levels. At
 * each showing onStage works out the pair in levels_, names the tabs after it and opens the first
 * one. A tab selection then runs showExplain, which reads the same pair, so the labels and the
 * picture agree. The other buttons lead to payment, the rules, the silver dialog and back.
 */
#include "game/modules/shop/VipShowUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/MyTab.h"
#include "game/common/components/StarShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/BackToTeam.h"
#include "game/common/display/DataArt.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/User.h"
#include "game/common/items/Vip.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/shop/BuySilverUI.h"

#include <algorithm>

class RuleTips;

namespace {

constexpr const char* SOURCE = "VipShowUI";
constexpr const char* TAB_LABEL = "vip_tab_";
constexpr const char* RULE = "VIP";

} // namespace

void VipShowUI::connect() {
    ScreenLinks::get().vipUI = []() -> std::shared_ptr<BaseUI> { return Myself(); };
}

void VipShowUI::initialize() {
    loadRoadArt();
    AssetMng::loadTmpTextureAtlas("services", true);
    MyQuad::backdrop(this, 0.6);
    generateUI("VIP.ui");
    stars_ = StarShow::getStarShow(280, 126, this, StarShow::VIP);
    exp_ = MyNumTF::getMyNumTF(875, 120, this, MyNumTF::WHITE, false);
    explain_ = MyImage::getMyImage(460, 195, this, "", 603, 362);
    explain_->setTouchable(false);
    tab_ = std::make_shared<MyTab>(
        std::vector<std::shared_ptr<MyBtn>>{get<MyBtn>("tab0"), get<MyBtn>("tab1")}, 1);
    tokens_.push_back(tab_->addEventListener(MyUIEvent::SELECTED,
                                             [this](engine::Event&) { showExplain(tab_->selectedIndex()); }));
    tokens_.push_back(onTriggered(get<MyBtn>("btn"), [] { ScreenLinks::tell(ScreenLinks::get().unipay); }));
    tokens_.push_back(onTriggered(get<MyBtn>("ruleBtn"), [] { SceneMng::show<RuleTips>(RULE); }));
    tokens_.push_back(onTriggered(get<MyBtn>("buySilverBtn"), [] { BuySilverUI::Myself()->onShow(); }));
    tokens_.push_back(backOn(get<MyBtn>("backBtn")));
}

void VipShowUI::onStage() {
    BaseUI::onStage();
    auto user = UserMng::bindUser();
    const auto vip = user ? user->vip : nullptr;
    // A missing user or VIP record counts as level 0, and a level outside 0 to MAX_VIP is pulled
    // to the nearer end.
    const int level = std::clamp(vip ? vip->level : 0, 0, ConfigMng::MAX_VIP);
    stars_->setData(level, ConfigMng::MAX_VIP);
    exp_->setText(std::to_string(user ? user->vipNum() : 0) + "/" + std::to_string(vip ? vip->nextExp : 0));
    const bool top = level >= ConfigMng::MAX_VIP;
    // Below the top, level 3 gives {3, 4}. At the top there is no next level, so both entries hold
    // MAX_VIP and the second tab is hidden below.
    levels_ = {level, top ? level : level + 1};
    // Both set on every showing: a later sign-in may be of another VIP level.
    const auto& tabs = tab_->vec();
    // The tab list was built with two buttons, so i stays within the two entries of levels_.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        if (tabs[i]) tabs[i]->setLabPictureTxtName(TAB_LABEL + std::to_string(levels_[i]));
    if (tabs.size() > 1 && tabs[1]) tabs[1]->setVisible(!top);
    tab_->setSelectedIndex(0);
    // Called directly, so the picture follows the new levels even if tab 0 was already selected.
    showExplain(0);
}

void VipShowUI::showExplain(int tabIndex) {
    // The clamp keeps the array access in range: -1 reads entry 0 and 5 reads entry 1.
    shownLevel_ = levels_[static_cast<std::size_t>(std::clamp(tabIndex, 0, 1))];
    showDataArt(*explain_, ConfigConst::VIP_SHOW_CONTENT + std::to_string(shownLevel_), SOURCE);
}

bool VipShowUI::onReturn() {
    backToTeam(*this);
    return true;
}
