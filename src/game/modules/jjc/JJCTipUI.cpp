/*
 * Shows one opponent's rank and line-up and leads on to the formation screen. The six card slots
 * are built once; show fills them and stores the entry, which yes later needs to choose the
 * target. Whether the button means an arena challenge or a siege is decided when it is pressed,
 * not when the tip opens.
 */
#include "game/modules/jjc/JJCTipUI.h"

#include "game/common/components/CardShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Scene.h"
#include "game/common/items/User.h"
#include "game/common/vo/JJCVO.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/AlertKind.h"
#include "game/modules/battle/BattleConfig.h"
#include "game/modules/jjc/JJCBuyChallengeUI.h"
#include "game/modules/jjc/JJCUI.h"
#include "game/modules/smallGames/BesiegeCityUI.h"

class Alert;
class CopyIntoUI;

namespace {

constexpr double BACKDROP_ALPHA = 0.7;
constexpr int CARD_X = 24;
constexpr int CARD_STEP = 192;
constexpr int CARD_Y = 208;
constexpr int RANK_X = 150;
constexpr int RANK_Y = 160;

} // namespace

void JJCTipUI::initialize() {
    AssetMng::loadTmpTextureAtlas(JJCUI::ATLAS, true);
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("JJC_tip.ui");
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        cards_[i] = CardShow::getCardShow(CARD_X + CARD_STEP * static_cast<int>(i), CARD_Y, this);
        cards_[i]->setScale(CARD_SCALE);
        cards_[i]->setTouchable(false);
    }
    rankLab_ = get("rankLab");
    rankTF_ = MyNumTF::getMyNumTF(RANK_X, RANK_Y, this, MyNumTF::YELLOW, false);
    rankTF_->setName("tipRank");
    yesBtn_ = get<MyBtn>("yesBtn");
    tokens_.push_back(onTriggered(yesBtn_, [this] { yes(); }));
    tokens_.push_back(closeOn(get<MyBtn>("closeBtn")));
}

void JJCTipUI::show(const std::shared_ptr<JJCVO>& entry, const std::vector<std::shared_ptr<Hero>>& heroes) {
    // A null entry neither opens the tip nor disturbs what it held.
    if (!entry) return;
    entry_ = entry;
    heroes_ = heroes;
    const bool ranked = entry->rank > 0;
    rankLab_->setVisible(ranked);
    rankTF_->setVisible(ranked);
    rankTF_->setText(std::to_string(entry->rank));
    for (std::size_t i = 0; i < cards_.size(); ++i) {
        // A missing or null hero hides its own slot without moving the others: heroes A, null, C
        // appear in slots 0 and 2.
        const bool filled = i < heroes.size() && heroes[i];
        cards_[i]->setVisible(filled);
        if (filled) cards_[i]->setData(heroes[i]);
    }
    auto user = UserMng::bindUser();
    // The player is recognised by name, and an entry without one never counts as the player's own.
    // Such an own entry, like any from the hero ranking, can be looked at but not challenged.
    const bool own = user && entry->name && *entry->name == user->name;
    yesBtn_->setVisible(!entry->isHeroRank && !own);
    onShow();
}

void JJCTipUI::yes() {
    if (!entry_) return;
    // An open siege map makes this a siege, which skips the test of remaining arena challenges.
    const bool siege = BesiegeCityUI::isPopUp();
    auto user = UserMng::bindUser();
    if (!siege && user && user->leftJJCChallengeNum() <= 0) {
        SceneMng::show<Alert>(AlertKind::YES, LangMng::JJC_NUM_NOT_ENOUGH,
                              [] { JJCBuyChallengeUI::Myself()->onShow(); });
        return;
    }
    auto scene = ItemMng::getItemByBId<Scene>(
        siege ? BattleConfig::BESIEGE_CITY_SCENE : BattleConfig::JJC_SCENE, false);
    if (!scene) return;
    // The two modes number their targets differently: a siege passes the city's index, an arena
    // challenge the entry's id.
    const int target = siege ? entry_->cityIndex : entry_->id;
    SceneMng::show<CopyIntoUI>(scene, target);
}

bool JJCTipUI::onReturn() {
    onDelayClose();
    return true;
}
