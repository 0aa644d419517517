/*
 * Offers the two draws, sends the request and turns the reply into items to show and items to
 * credit. drawLots() remembers the kind, cost and screen point, and onRecall() uses the cost and
 * point when the answer comes. The drawn silver, heroes and props wait in members until a timer or
 * applyPending() credits them, whichever is first. Each of the two debts has a due flag that is
 * cleared as it is taken, so nothing is credited twice.
 */
#include "game/modules/lottery/LotteryUI.h"

#include "engine/core/Timeouts.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/BackToTeam.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/Hero.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Prop.h"
#include "game/common/items/System.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/lottery/LotteryEffectUI.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/ReplyFields.h"
#include "game/utils/NumUtil.h"

#include <algorithm>

// A declaration is enough, since the type serves here only as the template argument of
// SceneMng::show.
class PocketFullAlert;

namespace {

constexpr const char* SOURCE = "LotteryUI";
constexpr double ONE_X = 356;
constexpr double TEN_X = 812;
constexpr double POINT_Y = 292;
constexpr double LABEL_Y = 510;
constexpr double ONE_LABEL_X = 355;
constexpr int BADGE_X = 410;
constexpr int BADGE_Y = 543;
constexpr const char* FREE = "D";
constexpr const char* COST = "E";

} // namespace

void LotteryUI::connect() {}

void LotteryUI::initialize() {
    loadRoadArt();
    AssetMng::loadTmpTextureAtlas("services", true);
    generateUI("ChouJ.ui");
    one_ = MyNumTF::getMyNumTF(ONE_LABEL_X, LABEL_Y, this, MyNumTF::YELLOW, true, true);
    ten_ = MyNumTF::getMyNumTF(TEN_X, LABEL_Y, this, MyNumTF::YELLOW, true, true);
    badge_ = NumerAlertShow::getAlertShow(this, {{BADGE_X, BADGE_Y}});
    tokens_.push_back(onTriggered(get<MyBtn>("btn1"), [this] { drawLots(ONE); }));
    tokens_.push_back(onTriggered(get<MyBtn>("btn2"), [this] { drawLots(TEN); }));
    tokens_.push_back(backOn(get<MyBtn>("backBtn")));
    // Bound once for this screen, for as long as it lives.
    reply_ = NetMng::registerReceiveCmd(
        NetReceiveCmd::LOTTERY_RECALL, [this](const nlohmann::json& data) { onRecall(data); }, this);
}

void LotteryUI::onStage() {
    BaseUI::onStage();
    reset();
}

// Called on entering the stage and again by the result overlay at its last tick. With three free
// draws left the first label reads D3 in green; with none, or no user, it shows E and the price in
// yellow. The badge gets the same count, zero included.
void LotteryUI::reset() {
    auto user = UserMng::bindUser();
    const int free = user ? std::max(0, user->leftFreeLotteryNum()) : 0;
    if (free > 0) {
        one_->setType(MyNumTF::GREEN);
        one_->setText(FREE + std::to_string(free));
    } else {
        one_->setType(MyNumTF::YELLOW);
        one_->setText(COST + std::to_string(ConfigMng::getLotteryCost(ONE)));
    }
    ten_->setText(COST + std::to_string(ConfigMng::getLotteryCost(TEN)));
    badge_->setData({free});
}

void LotteryUI::drawLots(int kind) {
    auto user = UserMng::bindUser();
    if (!user) return;
    // The last result is the player's before anything here is checked.
    applyPending();
    // Any value other than 10 is taken as a single draw, so 7 becomes 1.
    kind_ = kind == TEN ? TEN : ONE;
    pointX_ = kind_ == TEN ? TEN_X : ONE_X;
    pointY_ = POINT_Y;
    // Kept in a member because onRecall() names this amount again if the server refuses the draw.
    cost_ = ConfigMng::getLotteryCost(kind_);
    if (ConfigMng::isPocketFull()) {
        SceneMng::show<PocketFullAlert>();
        return;
    }
    if (cost_ > user->gold) {
        ConfigMng::guideGoldBuy(cost_,
                                LangMng::fillS(LangMng::LOTTERY_GOLD_NOT_ENOUGH, std::to_string(cost_)));
        return;
    }
    // Nothing is credited or shown yet; that waits for the reply in onRecall().
    NetMng::sendServerMsg(NetSendCmd::LOTTERY, {kind_});
}

void LotteryUI::onRecall(const nlohmann::json& data) {
    const Reply::Fields fields(data);
    if (fields.size() == 0) return;
    // A first field of 0 is the refusal, answered with the same gold prompt that drawLots() uses.
    if (fields.integer(0) == 0) {
        ConfigMng::guideGoldBuy(cost_,
                                LangMng::fillS(LangMng::LOTTERY_GOLD_NOT_ENOUGH, std::to_string(cost_)));
        return;
    }
    auto user = UserMng::bindUser();
    if (!user) return;
    // Whatever an earlier result still owes goes first.
    applyPending();
    std::vector<std::shared_ptr<BaseItem>> systems;
    std::vector<std::shared_ptr<Hero>> heroes;
    std::vector<std::shared_ptr<Prop>> props;
    double silver = 0;
    bool anySilver = false;
    for (const auto& element : fields.list(1)) {
        // [item id, amount] for a currency, [item id, instance id] for a card.
        const Reply::Fields pair(element);
        const int bid = pair.integer(0).value_or(0);
        const auto read = pair.integer(1);
        // An unreadable entry is logged and skipped, and the rest of the result still counts.
        if (!read) {
            DebugMng::debug("lottery: a draw without a whole amount or id " + element.dump(), SOURCE,
                            DebugMng::ERROR);
            continue;
        }
        const int value = *read;
        auto item = ItemMng::getItemByBId<BaseItem>(bid);
        // The record's type decides what the second number means: an amount here, an instance id
        // for a hero or prop. A null item fails all three casts and ends in the error branch.
        if (auto* system = dynamic_cast<System*>(item.get())) {
            system->num = value;
            if (bid == UserMng::SILVER_BID) {
                // Several silver entries add up, so 500 and 300 are credited as 800. Other
                // currencies are shown but not credited by this class.
                silver += value;
                anySilver = true;
            }
            systems.push_back(item);
        } else if (auto hero = std::dynamic_pointer_cast<Hero>(item)) {
            hero->id = value;
            hero->setTotalExp(0);
            heroes.push_back(hero);
        } else if (auto prop = std::dynamic_pointer_cast<Prop>(item)) {
            prop->id = value;
            prop->setTotalExp(0);
            props.push_back(prop);
        } else {
            DebugMng::debug("lottery: no drawable item " + std::to_string(bid), SOURCE, DebugMng::ERROR);
        }
    }
    // Currencies come first, then heroes, then props. The overlay shows ten at most, so a longer
    // result loses its last entries from view, though the cards are still credited.
    std::vector<std::shared_ptr<BaseItem>> shown = systems;
    shown.insert(shown.end(), heroes.begin(), heroes.end());
    shown.insert(shown.end(), props.begin(), props.end());
    if (shown.empty()) {
        DebugMng::debug("lottery: a result without any known item", SOURCE, DebugMng::ERROR);
        return;
    }
    // Held weakly, so a waiting result does not keep the player's record alive by itself.
    owner_ = user;
    silverDue_ = anySilver;
    silver_ = silver;
    itemsDue_ = !heroes.empty() || !props.empty();
    heroes_ = std::move(heroes);
    props_ = std::move(props);
    // Both callbacks use this directly, which is why destroy() drops their tokens.
    if (silverDue_) silverCall_ = engine::Timeouts::shared().set(SILVER_DELAY_MS, [this] { applySilver(); });
    if (itemsDue_) itemsCall_ = engine::Timeouts::shared().set(ITEMS_DELAY_MS, [this] { applyItems(); });
    LotteryEffectUI::Myself()->show(std::move(shown), pointX_, pointY_);
}

void LotteryUI::applyPending() {
    applyItems();
    applySilver();
}

void LotteryUI::applySilver() {
    // Cancels the timer when the call comes early from applyPending().
    silverCall_.reset();
    if (!std::exchange(silverDue_, false)) return;
    auto user = UserMng::bindUser();
    // A new sign-in since the draw: its record already holds what the server gave.
    if (!user || owner_.lock() != user) return;
    // Passes the new total and not the gain: 1000 held and 800 drawn gives 1800. The balance is
    // read now, so changes since the draw are kept.
    UserMng::update({1, user->silver + silver_});
}

void LotteryUI::applyItems() {
    itemsCall_.reset();
    if (!std::exchange(itemsDue_, false)) return;
    // Taken out before the user check, so a result dropped for a changed user leaves no cards
    // behind for a later call.
    auto heroes = std::exchange(heroes_, {});
    auto props = std::exchange(props_, {});
    auto user = UserMng::bindUser();
    if (!user || owner_.lock() != user) return;
    if (!heroes.empty()) HeroMng::update(heroes);
    if (!props.empty()) PropMng::update(props);
}

bool LotteryUI::onReturn() {
    backToTeam(*this);
    return true;
}

void LotteryUI::destroy() {
    // Holds the screen until BaseUI::destroy() has returned, in case the last other reference goes
    // during the teardown.
    auto keep = shared_from_this();
    // The reply binding, buttons and timers go before the base teardown, so none of them can call
    // into a screen that is half taken down.
    reply_.reset();
    tokens_.clear();
    silverCall_.reset();
    itemsCall_.reset();
    BaseUI::destroy();
}
