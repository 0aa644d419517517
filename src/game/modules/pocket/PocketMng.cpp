/*
 * Carries out the bag's actions on the records the player has marked, and on the count of bought
 * slots. The mark is stored on the record itself, so callers hand over a whole list and selected()
 * picks from it. Locking is done at once on the client, while opening a box and buying a slot go
 * to the server and change local state only in the reply's callback. Those callbacks work with
 * ids, counts and the asking user, and look up the bag screen again, since it may have closed
 * meanwhile.
 */
#include "game/modules/pocket/PocketMng.h"

#include "game/common/components/MyBtn.h"
#include "game/common/display/BaseChooseUI.h"
#include "game/common/display/CheckChain.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/display/TutorialHook.h"
#include "game/common/items/Box.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/Notices.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/AlertKind.h"
#include "game/modules/guide/GuideMng.h"
#include "game/modules/pocket/PocketUI.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"

#include <string>

class Alert;

namespace {

constexpr int GIFT_BOX_STEP = 2;
constexpr int BOX_USED_PROGRESS = 5;
constexpr int WORD_BACK = 4;

void notice(const std::string& text) {
    Notices::signals().told.emit(text);
}

// Locking turns a swallow of 1 into 0 and leaves other values alone; unlocking does not bring the
// 1 back. A record that is not a hero, prop or box stays unchanged.
void setLocked(BaseItem& item, bool on) {
    if (auto* hero = dynamic_cast<Hero*>(&item)) {
        hero->isLocked = on;
        // A locked card can no longer be fed.
        if (on && hero->swallow == 1) hero->swallow = 0;
    } else if (auto* prop = dynamic_cast<Prop*>(&item)) {
        prop->isLocked = on;
        if (on && prop->swallow == 1) prop->swallow = 0;
    } else if (auto* box = dynamic_cast<Box*>(&item)) {
        box->isLocked = on;
    }
}

void pointBack() {
    // Does nothing when the bag is closed, as there is then no button to point at.
    if (PocketUI::isPopUp()) TutorialHook::show(PocketUI::Myself()->getBtnByType(1).get(), WORD_BACK);
}

} // namespace

bool PocketMng::isSelected(const BaseItem& item) {
    // Any value above 0 counts as selected, while setSelected() writes just 1 or 0.
    return BaseChooseUI::otherOf(item) > 0;
}

void PocketMng::setSelected(BaseItem& item, bool on) {
    BaseChooseUI::setOtherOf(item, on ? 1 : 0);
}

bool PocketMng::isLocked(const BaseItem& item) {
    if (auto* hero = dynamic_cast<const Hero*>(&item)) return hero->isLocked;
    if (auto* prop = dynamic_cast<const Prop*>(&item)) return prop->isLocked;
    if (auto* box = dynamic_cast<const Box*>(&item)) return box->isLocked;
    return false;
}

// Keeps the list's order and shares its records. Null entries are left out, so callers may
// dereference each result without a check.
PocketMng::Items PocketMng::selected(const Items& list) {
    Items out;
    for (const auto& item : list)
        if (item && isSelected(*item)) out.push_back(item);
    return out;
}

void PocketMng::lockItem(bool isLock, const Items& list) {
    const Items chosen = selected(list);
    if (chosen.empty()) {
        notice(LangMng::CHOOSE_LOCK_ONE);
        return;
    }
    for (const auto& item : chosen) {
        setLocked(*item, isLock);
        // The false holds back the write, so that locking ten records ends in the single
        // flushLock() after the loop.
        ShareMng::setLock(std::to_string(item->id), isLock, false);
    }
    ShareMng::flushLock();
    if (PocketUI::isPopUp()) {
        // Comes after the loop, so the redrawn list and the lock state read the new flags.
        PocketUI::Myself()->reDrawList();
        PocketUI::Myself()->checkLockState();
    }
    MusicMng::playEffect(MusicMng::LOCK_CARD);
}

void PocketMng::useItem(const Items& list) {
    auto user = UserMng::bindUser();
    if (!user) return;
    const Items chosen = selected(list);
    // Stays null unless exactly one record is chosen and it is a box.
    auto box = chosen.size() == 1 ? std::dynamic_pointer_cast<Box>(chosen.front()) : nullptr;
    // The order matters: the level test reads box, so it must stand after the test that turns a
    // null box away. The count tests come earlier so that two chosen records get their own
    // message. A box of level 10 is refused at user level 9 and allowed at 10.
    const bool pass = CheckChain()
                          .check([&] { return chosen.empty(); }, LangMng::CHOOSE_ONE)
                          .check([&] { return chosen.size() > 1; }, LangMng::USE_ONLY_ONE)
                          .check([&] { return !box; }, LangMng::USE_ILLEGAL)
                          .check([&] { return box->level > user->level(); }, LangMng::USE_LEVEL_ILLEGAL)
                          .pass();
    if (!pass) return;
    // The box is named by its id from here on: the reply meets whatever the bag holds then.
    const int id = box->id;
    // The player's own request: a new sign-in in between drops the answer.
    RequestOutcome::send(NetSendCmd::USE_ITEM, {id},
                         RequestOutcome{[id] {
                                            // The guide step is saved before the hint is shown,
                                            // and both happen before the box leaves the bag.
                                            if (GuideMng::checkFunctionGuide() == GIFT_BOX_STEP) {
                                                GuideMng::saveGuideStep(BOX_USED_PROGRESS);
                                                pointBack();
                                            } else if (GuideMng::checkStarGuide()) {
                                                pointBack();
                                            }
                                            // For id 42 this builds the array [0, [42]]. It has to
                                            // precede the reset below, so that the screen is
                                            // rebuilt from the updated boxes.
                                            BoxMng::update(nlohmann::json{0, {id}});
                                            if (PocketUI::isPopUp()) PocketUI::Myself()->reset();
                                        },
                                        {}},
                         user);
}

void PocketMng::unlock() {
    auto user = UserMng::bindUser();
    if (!user) return;
    if (user->buyPocketNum >= ConfigMng::MAX_BUY_POCKET_NUM) {
        notice(LangMng::MAX_POCKET);
        return;
    }
    // The dialog can stay open for long, so it holds the user weakly and compares with the current
    // one on confirmation; after a new sign-in the answer does nothing.
    std::weak_ptr<User> asked = user;
    SceneMng::show<Alert>(AlertKind::YES, LangMng::POCKET_BUY_TIP, [asked] {
        auto buyer = asked.lock();
        if (!buyer || buyer != UserMng::bindUser()) return;
        // Asked again: the dialog may have waited through another purchase.
        if (buyer->buyPocketNum >= ConfigMng::MAX_BUY_POCKET_NUM) {
            notice(LangMng::MAX_POCKET);
            return;
        }
        // Gold is checked at confirmation and not when the dialog opens, so the balance is
        // current. Exactly the cost is enough.
        if (buyer->gold < ConfigMng::BUY_POCKET_COST) {
            ConfigMng::guideGoldBuy(ConfigMng::BUY_POCKET_COST);
            return;
        }
        // The request carries the new total of bought slots, not an increment: with 2 bought it
        // sends 3, and on success 3 is stored.
        const int n = buyer->buyPocketNum + 1;
        // Captures n by value, because the reply arrives after this function has returned.
        RequestOutcome bought{[n] {
                                  // The gold comes with the server's own update; the purchase is counted
                                  // here.
                                  UserMng::update({15, n});
                                  if (PocketUI::isPopUp()) PocketUI::Myself()->resetPocketNum();
                                  notice(LangMng::BUY_SUCCESS);
                              },
                              {}};
        // On this state the count is left as it was; the player is told and an open bag is reset.
        bought.on(NetState::SET_FAILED, [] {
            RequestOutcome::tellMismatch();
            if (PocketUI::isPopUp()) PocketUI::Myself()->reset();
        });
        RequestOutcome::send(NetSendCmd::BUYT_POCKET, {n}, std::move(bought), buyer);
    });
}
