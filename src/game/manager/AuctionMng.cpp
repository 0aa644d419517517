/*
 * Keeps the player's auction records and search results in the session and changes them as server
 * replies come in. A bid, a sale or a handled record first leaves what its answer will need in a
 * slot of the Player data. The answer's handler takes that slot out, so an answer that finds it
 * empty changes no records. Searches work alike: the criteria asked become the current ones when
 * listings arrive. Screens learn of changes through signals and read the data back through the
 * getters. Replies reach this code after init has registered the handlers.
 */
#include "game/manager/AuctionMng.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/text/Utf8.h"
#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/common/vo/AuctionVO.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/PropMng.h"
#include "game/manager/UserMng.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"
#include "game/net/ReplyFields.h"
#include "game/utils/Sort.h"

namespace {

constexpr const char* SOURCE = "AuctionMng";

void notice(const std::string& text) {
    Notices::signals().told.emit(text);
}

// True for a success; a refusal tells the player that the two sides differ.
bool succeeded(int result) {
    // Result codes other than these two return false without telling the player anything.
    if (result == NetState::SET_FAILED) RequestOutcome::tellMismatch();
    return result == NetState::SET_SUCCESS;
}

// The id alone does not identify a record: two records with one id and different states are held
// side by side.
bool sameKey(const AuctionVO& record, std::int64_t id, int state) {
    return record.id == id && record.state == state;
}

} // namespace

AuctionMng::State& AuctionMng::state() {
    return GameContext::state<State>();
}

AuctionMng::Player& AuctionMng::player() {
    return Session::current().auction;
}

AuctionMng::Signals& AuctionMng::signals() {
    return GameContext::state<Signals>();
}

// The tab lives in State, apart from the session's Player data.
int AuctionMng::tab() {
    return state().tab;
}

void AuctionMng::setTab(int tab) {
    state().tab = tab;
}

void AuctionMng::init() {
    State& s = state();
    // Drops the tokens of an earlier call first, so that a repeated init does not pile them up.
    s.replies.clear();
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_AUCTION_INFO, setMyAuctionInfo));
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_AUCTION, update));
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::PMH_SEARCH_RECALL, searchRecall));
}

// One unreadable record does not spoil the list: it is logged with its reason and left out, so the
// result may be shorter than the list or empty.
AuctionMng::Records AuctionMng::readRecords(const Reply::Fields& list, const char* source) {
    Records records;
    for (const auto& element : list) {
        std::string why;
        if (auto record = AuctionVO::fromArray(element, &why))
            records.push_back(std::move(record));
        else
            DebugMng::debug(std::string(source) + ": auction record skipped (" + why + "): " + element.dump(),
                            SOURCE, DebugMng::ERROR);
    }
    return records;
}

void AuctionMng::setMyAuctionInfo(const nlohmann::json& data) {
    // Replaces the whole list. Even an empty one gives `mine` a value, and from then on update and
    // remove take effect.
    player().mine = readRecords(Reply::Fields(data).list(0), "reply 11");
}

void AuctionMng::signIn(const nlohmann::json& data) {
    player().mine = readRecords(Reply::Fields(data).list(0), "sign-in");
}

void AuctionMng::endSession() {
    signals().sessionEnded.emit();
}

// Ignored until a full list has set `mine`, and when the body lacks its second element or that
// element is no list.
void AuctionMng::update(const nlohmann::json& data) {
    Player& s = player();
    const Reply::Fields fields(data);
    const Reply::Fields list = fields.list(1);
    if (!s.mine || fields.size() < 2 || !list.isList()) return;
    if (fields.integer(0) == 1) {
        for (auto& record : readRecords(list, "reply 19")) {
            auto it = std::find_if(s.mine->begin(), s.mine->end(), [&](const auto& held) {
                return sameKey(*held, record->id, record->state);
            });
            // A known record is replaced in its place, which keeps the arrival order that
            // getAuctionInfo's stable sort builds on. A record whose state differs from the held
            // one counts as new and is appended.
            if (it != s.mine->end())
                *it = std::move(record);
            else
                s.mine->push_back(std::move(record));
        }
    } else {
        for (const auto& pair : list) {
            const Reply::Fields removal(pair);
            auto id = removal.id(0);
            auto st = removal.integer(1);
            // An unreadable pair is logged and skipped; the pairs after it are still removed.
            if (!id || !st) {
                DebugMng::debug("reply 19: removal skipped: " + pair.dump(), SOURCE, DebugMng::ERROR);
                continue;
            }
            auto it = std::find_if(s.mine->begin(), s.mine->end(),
                                   [&](const auto& held) { return sameKey(*held, *id, *st); });
            if (it != s.mine->end()) s.mine->erase(it);
        }
    }
    // Sent once per applied reply, after all its elements, even when none of them matched a held
    // record.
    refreshBadges();
}

// Does nothing to the list when the pair is not held, but still signals once the records exist.
void AuctionMng::remove(std::int64_t id, int st) {
    Player& s = player();
    if (!s.mine) return;
    auto it = std::find_if(s.mine->begin(), s.mine->end(),
                           [&](const auto& held) { return sameKey(*held, id, st); });
    if (it != s.mine->end()) s.mine->erase(it);
    refreshBadges();
}

void AuctionMng::refreshBadges() {
    signals().recordsChanged.emit();
}

AuctionMng::Records AuctionMng::getAuctionInfo(int type) {
    Records list;
    const Player& s = player();
    // Without records, or for another type, the list is empty. The records in the list are shared
    // with `mine`, not copies.
    if (!s.mine || (type != 0 && type != 1)) return list;
    for (const auto& record : *s.mine)
        if (type == 0 ? record->state >= AuctionVO::WON && record->state <= AuctionVO::ON_SALE
                      : record->state == AuctionVO::BID)
            list.push_back(record);
    // Stable: records of one state keep their arrival order.
    Sort::sortItems(list, Sort::sortAuction<AuctionVO>);
    return list;
}

bool AuctionMng::getIsMyAuctioned(std::int64_t listingId) {
    const Player& s = player();
    if (!s.mine) return false;
    return std::any_of(s.mine->begin(), s.mine->end(),
                       [&](const auto& r) { return r->state == AuctionVO::BID && r->id == listingId; });
}

int AuctionMng::AlertTipNum() {
    const Player& s = player();
    if (!s.mine) return 0;
    // Won and sold records count here; unsold and refunded ones do not.
    return static_cast<int>(std::count_if(s.mine->begin(), s.mine->end(), [](const auto& r) {
        return r->state == AuctionVO::WON || r->state == AuctionVO::SOLD;
    }));
}

bool AuctionMng::hasMyRecords() {
    return player().mine.has_value();
}

void AuctionMng::search(std::optional<nlohmann::json> criteria, int page) {
    Player& s = player();
    // Works on a copy, so trimming the keyword leaves the kept criteria alone. Before a first
    // successful search those are null, which the array check below turns away.
    nlohmann::json asked = criteria ? *criteria : s.criteria;
    if (!asked.is_array() || (asked.size() != 1 && asked.size() != 4)) return;
    if (asked.size() == 1) {
        if (!asked[0].is_string()) return;
        // Cuts by code points rather than bytes, so a multi-byte character is not split.
        asked[0] = std::string(
            engine::utf8::firstCodePoints(asked[0].get_ref<const std::string&>(), MAX_KEYWORD_CHARS));
    }
    // Parked until searchRecall: a search that finds nothing must not replace the criteria and
    // page of the results last found.
    s.askedCriteria = asked;
    s.askedPage = page;
    nlohmann::json args = asked;
    args.push_back(page);
    args.push_back(PAGE_SIZE);
    // Tests `asked`, not `args`, which has grown by the page and the page size: a keyword "abc" on
    // page 2 is sent as ["abc", 2, 8].
    NetMng::sendServerMsg(asked.size() == 1 ? NetSendCmd::PMH_SEARCH_NAME : NetSendCmd::PMH_SEARCH_TYPE,
                          args);
}

void AuctionMng::searchRecall(const nlohmann::json& data) {
    Player& s = player();
    Records found;
    const Reply::Fields page = Reply::Fields(data).list(0);
    if (page.isList()) {
        nlohmann::json listings = nlohmann::json::array();
        for (const auto& listing : page) {
            if (listing.is_null()) continue;
            // Listings arrive without a state, while the record reader takes it in front: [a, b]
            // becomes [LISTING, a, b].
            nlohmann::json record = nlohmann::json::array({AuctionVO::LISTING});
            if (listing.is_array()) record.insert(record.end(), listing.begin(), listing.end());
            listings.push_back(std::move(record));
        }
        found = readRecords(Reply::Fields(listings), "reply 27");
    }
    if (found.empty()) {
        notice(LangMng::SEARCH_NULL);
        // The old results go, but criteria, current page and page count stay as the last
        // successful search left them.
        s.buyData.clear();
        // The tab is redrawn if it is showing already; the player is not pulled over to it.
        // `found` is not sent, so the search dialog is not told that it is done.
        if (tab() == 0) signals().showTab.emit(0);
        return;
    }
    s.buyData = std::move(found);
    if (!s.askedCriteria.is_null()) s.criteria = s.askedCriteria;
    s.curPage = s.askedPage;
    // At least one page; an unreadable count leaves the former one.
    if (auto pages = Reply::Fields(data).integer(1)) s.totalPage = std::max(1, *pages);
    signals().showTab.emit(0);
    signals().found.emit();
}

int AuctionMng::predictPrice(int price, int aPrice) {
    // For a buy-out of 1000: price 105 gives 105 + 10.5, cut to 115; price 5 gives 5 + 1 = 6;
    // price 950 gives 1045, capped at 1000.
    const double raised = static_cast<double>(price) + std::max(static_cast<double>(price) / 10, 1.0);
    return std::min(static_cast<int>(std::trunc(raised)), aPrice);
}

void AuctionMng::buy(const std::shared_ptr<AuctionVO>& record, int price) {
    auto user = UserMng::bindUser();
    if (!record || !user) return;
    // The player's own listing is recognised by the seller's name and refused before anything is
    // sent.
    if (record->seller == user->name) {
        notice(LangMng::PMH_SELL_SELF);
        return;
    }
    // Holds copies, since the record may change while the player decides. `predicted` is the price
    // the listing will show afterwards; the request itself carries `price`.
    const Bid bid{record->id,
                  price == record->aPrice ? record->aPrice : predictPrice(record->price, record->aPrice),
                  record->aPrice};
    const nlohmann::json args = {record->idJson(), price};
    signals().confirm.emit(LangMng::PMH_CONFIRM, [bid, args] {
        // The slot is filled on confirmation, so a declined bid leaves nothing pending.
        player().bid = bid;
        NetMng::sendServerMsg(NetSendCmd::BUY_AUCTION, args, onBuy);
    });
}

void AuctionMng::onBuy(int result) {
    Player& s = player();
    auto bid = std::exchange(s.bid, std::nullopt);
    if (bid && result == NetState::SET_SUCCESS) {
        // Looked up now: the results may have changed while the bid was out.
        auto it =
            std::find_if(s.buyData.begin(), s.buyData.end(), [&](const auto& r) { return r->id == bid->id; });
        // Reaching the buy-out price ends the listing, whether the player bought it out or an
        // ordinary bid was capped there, such as 950 of 1000.
        if (bid->predicted == bid->aPrice) {
            if (it != s.buyData.end()) s.buyData.erase(it);
            notice(LangMng::PMH_ONCE_AUCTION_SUCCESS);
        } else {
            if (it != s.buyData.end()) (*it)->price = bid->predicted;
            notice(LangMng::PMH_AUCTION_SUCCESS);
        }
        signals().showTab.emit(0);
    } else if (bid && result == NetState::SET_FAILED) {
        RequestOutcome::tellMismatch();
        // Asks for the same page again, so that the refused price gives way to the server's
        // current listings.
        if (!s.criteria.is_null()) search(std::nullopt, s.curPage);
    }
    // Sent for every result, even without a pending bid, so that the tip does not stay open.
    signals().bidDone.emit();
}

void AuctionMng::sell(const std::shared_ptr<BaseItem>& item, int aPrice, int price, int hours, int fee) {
    auto user = UserMng::bindUser();
    if (!item || !user) return;
    // The remaining gold and the kind of item are settled now, because the answer brings back just
    // a result code.
    player().sale = Sale{item->id, std::dynamic_pointer_cast<Hero>(item) != nullptr, user->gold - fee};
    NetMng::sendServerMsg(NetSendCmd::AUCTION, {item->id, aPrice, price, hours}, onSell);
}

void AuctionMng::onSell(int result) {
    Player& s = player();
    auto sale = std::exchange(s.sale, std::nullopt);
    // The slot is tested first: without a pending sale even a refusal shows no message.
    if (!sale || !succeeded(result)) return;
    UserMng::update({2, sale->goldAfter});
    signals().sold.emit();
    // A reply of the same response may have removed the card already.
    if (sale->isHero) {
        if (HeroMng::getHeroById(sale->id))
            HeroMng::update(nlohmann::json{0, nlohmann::json::array({sale->id})});
        // What it carried went with it.
        PropMng::clearAllProps(4, sale->id);
    } else if (PropMng::getPropById(sale->id)) {
        PropMng::update(nlohmann::json{0, nlohmann::json::array({sale->id})});
    }
    notice(LangMng::PMH_SUCCESS);
}

void AuctionMng::handData(const std::shared_ptr<AuctionVO>& record) {
    if (!record) return;
    // The state is kept with the id because it later picks the message, the record to remove and
    // the tab.
    player().handling = Handling{record->id, record->state};
    NetMng::sendServerMsg(NetSendCmd::HANDLE_AUCTION, {record->idJson(), record->state}, onHandle);
}

void AuctionMng::onHandle(int result) {
    Player& s = player();
    auto handling = std::exchange(s.handling, std::nullopt);
    if (!handling || !succeeded(result)) return;
    switch (handling->state) {
    case AuctionVO::WON:
    case AuctionVO::UNSOLD:
        notice(LangMng::PMH_INTO_POCKET);
        break;
    case AuctionVO::SOLD:
    case AuctionVO::REFUND:
        notice(LangMng::PMH_GET_GOLD);
        break;
    case AuctionVO::ON_SALE:
        notice(LangMng::PMH_CANCLE_SELL);
        break;
    case AuctionVO::BID:
        notice(LangMng::PMH_CANCLE_AUCTION);
        break;
    default:
        break;
    }
    // Skipped when a reply of the same response removed it already.
    remove(handling->id, handling->state);
    // A cancelled bid returns to tab 2, everything else to tab 3.
    signals().showTab.emit(handling->state == AuctionVO::BID ? 2 : 3);
}

const AuctionMng::Records& AuctionMng::buyData() {
    return player().buyData;
}
int AuctionMng::curPage() {
    return player().curPage;
}
int AuctionMng::totalPage() {
    return player().totalPage;
}
const nlohmann::json& AuctionMng::criteria() {
    return player().criteria;
}
