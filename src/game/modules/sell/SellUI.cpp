/*
 * Lets the player pick heroes and props, adds up their prices and sends them off as one sale.
 * show() rebuilds allData_ with nothing selected; taps and select-all change the selection through
 * PocketMng, and calculatePrice() then recomputes sum_ from it. sell() collects the ids of the
 * selection and puts the confirmation in front of send(), which posts them; onSold() applies the
 * result to the local managers. The id lists and silverAfter_ carry the sale between these steps,
 * so they must be filled before the request goes out.
 */
#include "game/modules/sell/SellUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/ConfirmChain.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/display/TutorialHook.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/Notices.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/guide/GuideMng.h"
#include "game/modules/pocket/PocketMng.h"
#include "game/modules/sell/SellUIRender.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"
#include "game/utils/NumUtil.h"
#include "game/utils/Sort.h"

#include <algorithm>

class GuideUI;

namespace {

constexpr PagedListUI::Grid GRID{2, 4, 162, 204, 60, 20, 120, 1, false};
constexpr double SUM_X = 456;
constexpr double SUM_Y = 609;
constexpr int WARN_QUALITY = 2;
constexpr int WARN_LEVEL = 1;
constexpr int WORD_FIRST_CELL = 41;
constexpr int WORD_YES = 42;
constexpr int WORD_DONE = 43;

// What the sell order and the warning read of a hero or a prop.
struct SellFacts {
    int specialPrice = 0;
    int quality = 0;
    int price = 0;
    int bId = 0;
    int level = 0;
    bool holdsSouls = false;
};

// The braces fill SellFacts by position, and as the first five fields are all int, a changed field
// order would still compile and mix up the values. A missing price counts as 0, and an item that
// is neither hero nor prop yields all defaults.
SellFacts factsOf(const BaseItem& item) {
    if (const auto* hero = dynamic_cast<const Hero*>(&item))
        return {hero->specialPrice, hero->quality, hero->price.value_or(0),
                hero->bId,          hero->level(), !hero->props().empty()};
    if (const auto* prop = dynamic_cast<const Prop*>(&item))
        return {prop->specialPrice, prop->quality, prop->price.value_or(0), prop->bId, prop->level(), false};
    return {};
}

// The swapped arguments make specialPrice run opposite to the other three keys. Quality is
// compared before price, so at equal specialPrice an item of quality 1 priced 500 comes ahead of
// one of quality 2 priced 100.
int sellOrder(const BaseItem& a, const BaseItem& b) {
    const SellFacts x = factsOf(a), y = factsOf(b);
    if (int d = Sort::diff(y.specialPrice, x.specialPrice)) return d;
    if (int d = Sort::diff(x.quality, y.quality)) return d;
    if (int d = Sort::diff(x.price, y.price)) return d;
    return Sort::diff(x.bId, y.bId);
}

bool sellGuideDue() {
    return GuideMng::checkSellGuide();
}

} // namespace

std::vector<std::shared_ptr<BaseItem>> SellUI::sellable() {
    std::vector<std::shared_ptr<BaseItem>> list;
    for (const auto& hero : HeroMng::getHerosByType(2))
        list.push_back(hero);
    for (const auto& prop : PropMng::getPropsByType(Prop::BOUTH, 2))
        list.push_back(prop);
    // Sorting after both loops mixes heroes and props into one order instead of leaving the heroes
    // in front.
    Sort::sortItems(list, sellOrder);
    return list;
}

// One match is enough, and both limits are exclusive: quality 2 at level 1 without souls passes
// silently, while quality 3 or level 2 asks. An empty list needs no warning.
bool SellUI::needsWarning(const std::vector<std::shared_ptr<BaseItem>>& items) {
    return std::any_of(items.begin(), items.end(), [](const auto& item) {
        const SellFacts f = factsOf(*item);
        return f.quality > WARN_QUALITY || f.level > WARN_LEVEL || f.holdsSouls;
    });
}

void SellUI::connect() {
    ScreenLinks::get().showSell = [] { SceneMng::addMidUI(Myself()); };
}

void SellUI::initialize() {
    AssetMng::loadTmpTextureAtlas(ATLAS, true);
    buildPaged(LAYOUT, GRID, MyList::renderOf<SellUIRender>(), false);
    sumLab_ = MyNumTF::getMyNumTF(SUM_X, SUM_Y, this, MyNumTF::YELLOW, false);
    sumLab_->setName("sumLab");
    yesBtn_ = get<MyBtn>("yesBtn");
    allBtn_ = get<MyBtn>("allBtn");
    backBtn_ = get<MyBtn>("backBtn");
    if (allBtn_) allBtn_->isToggled = true;
    allTip_ = find("allTip");
    tokens_.push_back(onTriggered(allBtn_, [this] { changeState(allBtn_->selected()); }));
    tokens_.push_back(onTriggered(yesBtn_, [this] {
        SceneMng::close<GuideUI>();
        sell();
    }));
    tokens_.push_back(onTriggered(backBtn_, [this] {
        SceneMng::close<GuideUI>();
        onReturn();
    }));
}

void SellUI::onStage() {
    PagedListUI::onStage();
    TutorialHook::lockIfDue(sellGuideDue());
    show();
}

void SellUI::onArrived() {
    if (!sellGuideDue()) return;
    const auto cells = list() ? list()->listRenders() : std::vector<std::shared_ptr<MyBaseListRender>>{};
    // An empty list has no cell to point at: the hook lets the lock go.
    TutorialHook::show(!allData_.empty() && !cells.empty() ? cells.front().get() : nullptr, WORD_FIRST_CELL);
}

void SellUI::show() {
    allData_ = sellable();
    // The bag screen marks records through the same PocketMng, so picks made there could otherwise
    // arrive here already selected and count towards a sale.
    for (const auto& item : allData_)
        PocketMng::setSelected(*item, false);
    sum_ = 0;
    if (sumLab_) sumLab_->setText("0");
    resetPager(jump() ? jump()->lastPage() : 1);
}

void SellUI::onPageShown(int) {
    checkState();
}

// pageSpan() gives a half-open range, which must lie within allData_. Every entry is a record, so
// callers need no null test here.
std::vector<std::shared_ptr<BaseItem>> SellUI::pageItems() const {
    std::vector<std::shared_ptr<BaseItem>> out;
    const auto [from, to] = pageSpan();
    out.assign(allData_.begin() + static_cast<std::ptrdiff_t>(from),
               allData_.begin() + static_cast<std::ptrdiff_t>(to));
    return out;
}

void SellUI::checkState() {
    const auto page = pageItems();
    if (allTip_) allTip_->setVisible(!page.empty());
    if (!allBtn_) return;
    allBtn_->setVisible(!page.empty());
    if (page.empty()) return;
    allBtn_->setSelected(
        std::all_of(page.begin(), page.end(), [](const auto& item) { return PocketMng::isSelected(*item); }));
}

void SellUI::changeState(bool selected) {
    // Only the page shown changes, but the sum below covers the whole list, so picks on other
    // pages stay in it.
    for (const auto& item : pageItems())
        PocketMng::setSelected(*item, selected);
    calculatePrice();
    if (list()) list()->reDrawRender();
}

void SellUI::calculatePrice() {
    // Added up in 64 bits and clamped before narrowing: two prices of 1500000000 make 3000000000,
    // which does not fit an int and becomes 2147483647.
    long long sum = 0;
    for (const auto& item : allData_)
        if (PocketMng::isSelected(*item)) sum += factsOf(*item).price;
    sum_ = static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX));
    if (sumLab_) sumLab_->setText(NumUtil::wholeText(sum_));
    // Refreshes select-all as well, so toggle() and changeState() need no call of their own.
    checkState();
}

void SellUI::toggle(const std::shared_ptr<BaseItem>& item) {
    if (!item) return;
    PocketMng::setSelected(*item, !PocketMng::isSelected(*item));
    calculatePrice();
    if (list()) list()->reDrawRender(item);
    if (sellGuideDue()) TutorialHook::show(yesBtn_.get(), WORD_YES);
}

void SellUI::sell() {
    // The model decides, not the label: a selection whose prices add up to 0 counts as none.
    calculatePrice();
    if (sum_ == 0) {
        Notices::signals().told.emit(LangMng::SELL_CHOOSE_TIP);
        return;
    }
    // A sale that was not completed, such as a declined confirmation, leaves its ids behind, and
    // they must not join this one.
    ids_.clear();
    heroIds_.clear();
    propIds_.clear();
    std::vector<std::shared_ptr<BaseItem>> chosen;
    for (const auto& item : allData_) {
        if (!PocketMng::isSelected(*item)) continue;
        chosen.push_back(item);
        // The request takes one combined list, while onSold() needs heroes and props apart because
        // separate managers hold them.
        ids_.push_back(item->id);
        (dynamic_cast<const Hero*>(item.get()) ? heroIds_ : propIds_).push_back(item->id);
    }
    // The confirmation may be answered after this screen is gone; the weak pointer neither keeps
    // the screen alive nor lets send() run on a dead one.
    std::weak_ptr<SellUI> self = Myself();
    ConfirmChain().ask(LangMng::SELL_ILLEGAL, needsWarning(chosen)).run([self] {
        if (auto ui = self.lock()) ui->send();
    });
}

void SellUI::send() {
    auto user = UserMng::bindUser();
    if (!user || ids_.empty()) return;
    // Worked out now because show() can set sum_ back to 0 before the answer arrives. With 1000
    // silver and a sum of 250, onSold() stores 1250 outright instead of adding to the balance.
    silverAfter_ = user->silver + sum_;
    // The sale is this player's: a new sign-in in between drops the answer.
    RequestOutcome::send(NetSendCmd::SELL, {ids_}, RequestOutcome{[this] { onSold(); }, {}}, user);
}

void SellUI::onSold() {
    if (sellGuideDue()) {
        GuideMng::saveSellDone();
        TutorialHook::show(backBtn_.get(), WORD_DONE);
    }
    UserMng::update({1, silverAfter_});
    // The souls are released before the heroes are removed, since getHeroById() has to find each
    // hero to empty its props.
    for (int id : heroIds_) {
        PropMng::clearAllProps(2, id);
        if (auto hero = HeroMng::getHeroById(id)) hero->props().clear();
    }
    HeroMng::update(nlohmann::json{0, heroIds_});
    PropMng::update(nlohmann::json{0, propIds_});
    // With ids_ empty, send() returns early, so the same sale cannot be posted again.
    ids_.clear();
    heroIds_.clear();
    propIds_.clear();
    MusicMng::playEffect(MusicMng::GET_GOLD);
    // Off screen the rebuild is left to onStage(), which calls show() anyway.
    if (isPopUp()) show();
}

bool SellUI::onReturn() {
    if (const auto& team = ScreenLinks::get().groupUI) SceneMng::addMidUI(team());
    return true;
}
