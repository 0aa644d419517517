/*
 * Shows the player's awards page by page and applies the result of a claim to the local data. show
 * copies the manager's list and resets the pager, both at each opening and after a successful
 * claim. claimed is static because the reply can come when the screen is closed: it updates the
 * user and the award list regardless, and touches the screen only if it is up. While the awards
 * step of the tutorial is due, onStage locks the screen and onArrived either points at a button or
 * unlocks it.
 */
#include "game/modules/awards/GetAwardsUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/display/BackToTeam.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/items/Award.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/awards/GetAwardsUIRender.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/guide/GuideMng.h"
#include "game/net/NetState.h"

#include <algorithm>
#include <climits>
#include <cstdint>

class GuideUI;

namespace {

constexpr PagedListUI::Grid GRID{
    1, GetAwardsUI::PAGE_SIZE, GetAwardsUIRender::WIDTH, GetAwardsUIRender::HEIGHT, 16, 25, 120, 1, true};
constexpr int AWARDS_STEP = 1;
constexpr int AFTER_AWARDS = 4;
constexpr int WORD_CLAIM = 13;
constexpr int WORD_BACK = 4;
constexpr int VIGOUR_BID = 100001;

// Sums are made in 64 bits and then limited: 2147483000 + 1000 becomes 2147483647 instead of
// overflowing.
int clampInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

} // namespace

void GetAwardsUI::connect() {}

bool GetAwardsUI::guideDue() {
    return GuideMng::checkFunctionGuide() == AWARDS_STEP;
}

void GetAwardsUI::initialize() {
    AssetMng::loadTmpTextureAtlas("services", true);
    buildPaged("LingJ.ui", GRID, MyList::renderOf<GetAwardsUIRender>(), true);
    tokens_.push_back(backOn(get<MyBtn>("backBtn")));
}

void GetAwardsUI::show() {
    awards_ = AwardsMng::myAwards();
    // Before a pager exists there is no last page, so it starts at 1.
    resetPager(jump() ? jump()->lastPage() : 1);
}

void GetAwardsUI::onStage() {
    PagedListUI::onStage();
    show();
    if (guideDue()) {
        // The lock must be matched in onArrived, which shows the hint or lifts it.
        SceneMng::lockScreen(true);
        // The tutorial's award is on the first page; the pager's digits stay.
        if (curPage() != 1) showPage(1);
    }
}

void GetAwardsUI::onArrived() {
    if (!guideDue()) return;
    for (const auto& card : cards()) {
        auto award = card->award();
        // Cells without an award are skipped, and the button must exist because the hint is
        // attached to it.
        if (card->visible() && award && award->bId == NEW_PLAYER_AWARD && award->enable() && card->getBtn()) {
            SceneMng::show<GuideUI>(card->getBtn().get(), WORD_CLAIM);
            return;
        }
    }
    // Nothing the tutorial could claim here: no hint, and the screen takes touches.
    SceneMng::lockScreen(false);
}

// Empty until the list is built; cells of another type are left out.
std::vector<std::shared_ptr<GetAwardsUIRender>> GetAwardsUI::cards() const {
    std::vector<std::shared_ptr<GetAwardsUIRender>> out;
    if (!list()) return out;
    for (const auto& cell : list()->listRenders())
        if (auto card = std::dynamic_pointer_cast<GetAwardsUIRender>(cell)) out.push_back(card);
    return out;
}

std::shared_ptr<MyBtn> GetAwardsUI::getBtnByType() const {
    return find<MyBtn>("backBtn");
}

bool GetAwardsUI::onReturn() {
    SceneMng::close<GuideUI>();
    backToTeam(*this);
    return true;
}

void GetAwardsUI::claimed(const Claim& claim, int state) {
    if (state == NetState::SET_FAILED) {
        RequestOutcome::tellMismatch();
        return;
    }
    if (state != NetState::SET_SUCCESS) return;
    // A later sign-in replaced the record: the claim was not its.
    auto user = claim.user.lock();
    // A user object that is gone gives null here, and one that still exists but is no longer bound
    // fails the comparison.
    if (!user || user != UserMng::bindUser()) return;
    const std::shared_ptr<GetAwardsUI> ui = isInited() ? Myself() : nullptr;
    // The step is saved even with the screen closed; only the hint at the back button needs it
    // open.
    if (guideDue()) {
        GuideMng::saveGuideStep(AFTER_AWARDS);
        if (ui && ui->isPopUp()) SceneMng::show<GuideUI>(ui->getBtnByType().get(), WORD_BACK);
    }
    // The update carries the new total, not the gain: 500 silver and a reward of 200 send 700.
    if (claim.rewardBid == UserMng::SILVER_BID) {
        UserMng::update({1, user->silver + claim.rewardNum});
    } else if (claim.rewardBid == UserMng::GOLD_BID) {
        UserMng::update({2, user->gold + claim.rewardNum});
    } else if (claim.rewardBid == VIGOUR_BID) {
        user->curVigour = clampInt(std::int64_t{user->curVigour} + claim.rewardNum);
        UserMng::updateVigour(true);
    }
    // The server may have removed the award already: only what is still listed changes.
    const auto& list = AwardsMng::myAwards();
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& a) { return a && a->id == claim.id; });
    if (it != list.end()) {
        // A copy of the pointer, since the update below may change the list that the iterator
        // points into.
        const std::shared_ptr<Award> award = *it;
        // A one-time award leaves the list. A repeatable one stays and its progress is lowered:
        // RECHARGE2000 keeps the surplus, so 4500 with a threshold of 2000 leaves 2500, while the
        // others restart at 0.
        if (award->numType != Award::REPEATABLE)
            AwardsMng::update({0, {claim.id}});
        else if (award->type == Award::RECHARGE2000)
            award->setCurParam(clampInt(std::int64_t{award->curParam()} - award->getParam));
        else
            award->setCurParam(0);
    }
    // awards_ is a copy, so the change appears only after show takes the list again.
    if (ui && ui->isPopUp()) ui->show();
}

void GetAwardsUI::destroy() {
    auto keep = shared_from_this();
    tokens_.clear();
    BaseUI::destroy();
}
