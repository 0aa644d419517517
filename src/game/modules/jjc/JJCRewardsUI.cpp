/*
 * Shows the rewards of the arena's first six tiers, the last settled rank with the reward it
 * earned, and handles the claim. The tier cells are filled once while the screen is built; the
 * player's own part stays unfilled until reset runs, which JJCUI does whenever its rewards tab is
 * selected. A claim passes two local checks before JJCMng sends it on.
 */
#include "game/modules/jjc/JJCRewardsUI.h"

#include "game/common/components/IconLevelShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/JJCReward.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/Notices.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/AlertKind.h"
#include "game/modules/jjc/JJCUI.h"

class Alert;

namespace {

constexpr int CELL_X = 32;
constexpr int CELL_STEP = 160;
constexpr int CELL_Y = 80;
constexpr double ICON_SCALE = 0.7;
constexpr int ICON_INSET = 9;
constexpr int NAME_Y = 216;
constexpr int LAST_X = 368;
constexpr int LAST_Y = 288;
constexpr int REWARD_X = 376;
constexpr int REWARD_Y = 340;
constexpr double REWARD_SCALE = 0.65;
// The settlement runs from midnight until 00:10 inclusive.
constexpr int SETTLING_MINUTES = 11;

} // namespace

void JJCRewardsUI::initialize() {
    preventDefaultEffect = true;
    AssetMng::loadTmpTextureAtlas(JJCUI::ATLAS, true);
    generateUI("JJC_jiangli.ui");
    const auto& tiers = JJCMng::rewardsList();
    // All six cells are created even when the list is shorter: a missing tier hides its icon and
    // leaves its name empty. Cell 2 starts at 32 + 160 * 2 = 352, with its icon inset to 361.
    for (std::size_t i = 0; i < TIERS; ++i) {
        const int x = CELL_X + CELL_STEP * static_cast<int>(i);
        icons_[i] = IconLevelShow::getIconLevelShow(x + ICON_INSET, CELL_Y + ICON_INSET, this,
                                                    IconLevelShow::PLAIN, false);
        icons_[i]->setScale(ICON_SCALE);
        icons_[i]->setTouchable(false);
        names_[i] = MyLabel::getMyLabel(x, NAME_Y, 150, 30, this, "", 0xFFFFFF, 22);
        const bool tier = i < tiers.size() && tiers[i];
        icons_[i]->setVisible(tier);
        if (!tier) continue;
        if (auto target = tiers[i]->target()) icons_[i]->setData(target);
        names_[i]->setText(tiers[i]->name);
    }
    lastLab_ = get("lastLab");
    getLab_ = get("getLab");
    noneTip_ = get("noneTip");
    lastRank_ = MyNumTF::getMyNumTF(LAST_X, LAST_Y, this, MyNumTF::YELLOW, false);
    reward_ = IconLevelShow::getIconLevelShow(REWARD_X, REWARD_Y, this, IconLevelShow::PLAIN, false);
    reward_->setScale(REWARD_SCALE);
    reward_->setTouchable(false);
    claimBtn_ = get<MyBtn>("claimBtn");
    tokens_.push_back(onTriggered(claimBtn_, [this] { claim(); }));
}

// The first tier in list order that accepts the rank wins. The search stops at the same six tiers
// the cells show, so a rank matched only by a later one earns nothing here.
std::shared_ptr<JJCReward> JJCRewardsUI::earnedTier() {
    auto user = UserMng::bindUser();
    if (!user) return nullptr;
    const auto& tiers = JJCMng::rewardsList();
    for (std::size_t i = 0; i < tiers.size() && i < TIERS; ++i)
        if (tiers[i] && tiers[i]->appliesTo(user->lastJJCRank)) return tiers[i];
    return nullptr;
}

// With no user bound, earnedTier is null, so the rank, labels, icon and claim button all hide and
// just the "none" tip remains.
void JJCRewardsUI::reset() {
    auto user = UserMng::bindUser();
    lastRank_->setText(std::to_string(user ? user->lastJJCRank : 0));
    auto tier = earnedTier();
    const bool found = tier != nullptr;
    noneTip_->setVisible(!found);
    lastRank_->setVisible(found);
    lastLab_->setVisible(found);
    getLab_->setVisible(found);
    claimBtn_->setVisible(found);
    reward_->setVisible(found);
    if (found)
        if (auto target = tier->target()) reward_->setData(target);
}

void JJCRewardsUI::claim() {
    const JJCMng::Clock clock = JJCMng::serverClock();
    // The hour and minute come from the server clock, not the device. At 00:10 the test 10 < 11
    // still refuses the claim; at 00:11 it goes through.
    if (clock.hour == 0 && clock.minute < SETTLING_MINUTES) {
        SceneMng::show<Alert>(AlertKind::OK, LangMng::JJC_CAL_REWARD);
        return;
    }
    auto user = UserMng::bindUser();
    // Tested after the settlement window, so during those minutes the player is told about the
    // settlement even if the reward was already taken.
    if (user && user->isJJCRewardGotten == 1) {
        Notices::signals().told.emit(std::string(LangMng::REWARD_GOTTEN));
        return;
    }
    JJCMng::getRewards();
}
