/*
 * Runs the auction screen: one tab state decides which list or panel is visible and where its
 * records come from. Tab presses, manager signals and a sign-out all lead to setUIState, which
 * shows and hides the parts and loads data_. Search results are paged by the server, so moving
 * through them sends a new search, while bids and storage are held whole in data_ and cut into
 * pages by showPage. The sale panel's showTF and hideTF must follow both the tab and the opening
 * and closing of the screen.
 */
#include "game/modules/auction/AuctionUI.h"

#include <algorithm>

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/MyTab.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/RoadArt.h"
#include "game/common/vo/AuctionVO.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/modules/Alert/AlertKind.h"
#include "game/modules/auction/AuctionBuyRender.h"
#include "game/modules/auction/AuctionHeroTip.h"
#include "game/modules/auction/AuctionNameSearchUI.h"
#include "game/modules/auction/AuctionScrollSearchUI.h"
#include "game/modules/auction/AuctionSellUI.h"
#include "game/modules/auction/AuctionStorageRender.h"

class RuleTips;
class Alert;

namespace {

constexpr double CENTRE_X = 595;
constexpr double PAGE_LAB_X = 592;
constexpr int LIST_Y = 135;
constexpr int STORAGE_Y = 125;
constexpr int PAGE_LAB_Y = 625;

// Copies at most count records starting at from. With 7 records, from 6 and count 3 it returns
// one; a start past the end returns an empty page.
std::vector<std::any> slice(const std::vector<std::shared_ptr<AuctionVO>>& data, std::size_t from,
                            std::size_t count) {
    std::vector<std::any> page;
    for (std::size_t i = from; i < data.size() && i < from + count; ++i)
        page.emplace_back(data[i]);
    return page;
}

} // namespace

void AuctionUI::connect() {
    // The link is a function, so Myself() is called when the link is used and not at start-up.
    ScreenLinks::get().auctionUI = [] { return std::static_pointer_cast<BaseUI>(Myself()); };
}

void AuctionUI::initialize() {
    AssetMng::loadTmpTextureAtlas(ATLAS);
    loadPlateArt();
    MyQuad::backdrop(this);
    generateUI("PaiMH.ui");
    std::vector<std::shared_ptr<MyBtn>> tabButtons;
    for (int i = 0; i < 4; ++i)
        tabButtons.push_back(get<MyBtn>("tab" + std::to_string(i)));
    tabs_ = std::make_shared<MyTab>(tabButtons, 1);
    tokens_.push_back(tabs_->addEventListener(MyUIEvent::SELECTED, [this](engine::Event&) {
        // setUIState itself selects the tab, so an event for the tab already in state_ is ignored
        // to keep the two from calling each other.
        if (tabs_->selectedIndex() != state_) setUIState(tabs_->selectedIndex());
    }));
    search1_ = get<MyBtn>("search1");
    search2_ = get<MyBtn>("search2");
    leftBtn_ = get<MyBtn>("leftBtn");
    rightBtn_ = get<MyBtn>("rightBtn");
    total_ = get("total");
    tip_ = get("tip");
    tokens_.push_back(onTriggered(search1_, [] { AuctionNameSearchUI::Myself()->onShow(); }));
    tokens_.push_back(onTriggered(search2_, [] { AuctionScrollSearchUI::Myself()->onShow(); }));
    tokens_.push_back(onTriggered(get<MyBtn>("ruleBtn"), [] { SceneMng::show<RuleTips>("auction"); }));
    tokens_.push_back(backOn(get<MyBtn>("backBtn")));

    const int cw = AuctionBuyRender::WIDTH, ch = AuctionBuyRender::HEIGHT;
    buyList_ =
        MyList::getMyList(CENTRE_X, LIST_Y, 2, 4, cw, ch, 60, 20, MyList::renderOf<AuctionBuyRender>(), this);
    bidList_ =
        MyList::getMyList(CENTRE_X, LIST_Y, 2, 4, cw, ch, 60, 20, MyList::renderOf<AuctionBuyRender>(), this);
    storageList_ = MyList::getMyList(CENTRE_X, STORAGE_Y, 1, 3, AuctionStorageRender::WIDTH,
                                     AuctionStorageRender::HEIGHT, 22, 0,
                                     MyList::renderOf<AuctionStorageRender>(), this);
    // The same two handlers serve the three lists; turn finds out from state_ which one is meant.
    for (auto* list : {buyList_.get(), bidList_.get(), storageList_.get()}) {
        tokens_.push_back(list->addEventListener(MyUIEvent::TURN_LEFT, [this](engine::Event&) { turn(-1); }));
        tokens_.push_back(list->addEventListener(MyUIEvent::TURN_RIGHT, [this](engine::Event&) { turn(1); }));
    }
    pageLab_ = MyNumTF::getMyNumTF(PAGE_LAB_X, PAGE_LAB_Y, this, MyNumTF::WHITE, true);
    // The pager calls showPage with the wanted page, and that is where the bid and storage lists
    // get their records.
    jump_ = std::make_shared<MyJump>(pageLab_, leftBtn_, rightBtn_, [this](int page) { showPage(page); });
    sellUI_ = AuctionSellUI::Myself();
    addChild(sellUI_);
    badge_ = NumerAlertShow::getAlertShow(this, {{BADGE_X, BADGE_Y}});

    AuctionMng::Signals& signals = AuctionMng::signals();
    // While the screen is closed the badge is left alone, since onStage refreshes it at the next
    // opening.
    tokens_.push_back(signals.recordsChanged.connect([this] {
        if (BaseUI::isPopUp()) resetAlertShow();
    }));
    tokens_.push_back(signals.showTab.connect([this](int tab) {
        if (BaseUI::isPopUp()) setUIState(tab);
    }));
    // Unlike the two handlers above, this one also runs while the screen is closed, so a sold item
    // does not linger in the panel.
    tokens_.push_back(signals.sold.connect([this] { sellUI_->clear(); }));
    tokens_.push_back(signals.sessionEnded.connect([this] { forgetSignIn(); }));
    // Every auction request starts from this screen or one it opens: the player confirms them here.
    tokens_.push_back(signals.confirm.connect([](const std::string& text, const std::function<void()>& yes) {
        SceneMng::show<Alert>(AlertKind::YES, text, yes);
    }));
    // The name search if shown, else the criteria search if shown.
    tokens_.push_back(signals.found.connect([] {
        if (AuctionNameSearchUI::isPopUp())
            AuctionNameSearchUI::Myself()->onDelayClose();
        else if (AuctionScrollSearchUI::isPopUp())
            AuctionScrollSearchUI::Myself()->onDelayClose();
    }));
    // The hero bidding tip if shown, else the prop bidding tip if shown.
    tokens_.push_back(signals.bidDone.connect([] {
        if (AuctionHeroTip::isPopUp())
            AuctionHeroTip::Myself()->onDelayClose();
        else if (AuctionPropTip::isPopUp())
            AuctionPropTip::Myself()->onDelayClose();
    }));
    setUIState(BUY);
}

// Opening on the sale tab needs showTF here, because setUIState calls it only when the tab changes
// while the screen is up.
void AuctionUI::onStage() {
    BaseUI::onStage();
    if (state_ == SELL) sellUI_->showTF();
    resetAlertShow();
}

void AuctionUI::onDelayClose(std::function<void()> recall) {
    if (state_ == SELL) sellUI_->hideTF();
    BaseUI::onDelayClose(std::move(recall));
}

// The group screen is added only if its link is installed and yields a screen; the return goes
// ahead either way.
bool AuctionUI::onReturn() {
    if (auto team = ScreenLinks::get().groupUI ? ScreenLinks::get().groupUI() : nullptr)
        SceneMng::addMidUI(team);
    return true;
}

// Drops what belonged to the ended session and returns to the first tab, whether or not the screen
// is open.
void AuctionUI::forgetSignIn() {
    data_.clear();
    buyList_->setDataProvider({});
    localPage_ = 1;
    if (state_ == SELL) sellUI_->hideTF();
    sellUI_->clear();
    // No tab has this value, so selecting BUY counts as a change even if it was already shown. It
    // also keeps setUIState from calling hideTF a second time.
    state_ = -1;
    tabs_->setSelectedIndex(BUY);
    // If the selection raised no event, state_ is still -1 and the redraw is done directly.
    if (state_ != BUY) setUIState(BUY);
}

// Null on the sale tab, which has no list, and callers must check for it.
MyList* AuctionUI::shownList() const {
    if (state_ == BUY) return buyList_.get();
    if (state_ == MY_BIDS) return bidList_.get();
    if (state_ == STORAGE) return storageList_.get();
    return nullptr;
}

// Also serves to redraw the current tab, for example when new search results arrive through
// showTab. A number outside the four tabs changes nothing.
void AuctionUI::setUIState(int tab) {
    if (tab < BUY || tab > STORAGE) return;
    const int before = state_;
    // Set before the tab bar is touched, so that its SELECTED handler finds the tab already
    // current.
    state_ = tab;
    AuctionMng::setTab(tab);
    tabs_->setSelectedIndex(tab);
    const bool results = !AuctionMng::buyData().empty();
    search1_->setVisible(tab == BUY);
    search2_->setVisible(tab == BUY);
    // The hint and the result list exclude each other: the hint stands in while there are no
    // results.
    tip_->setVisible(tab == BUY && !results);
    buyList_->setVisible(tab == BUY && results);
    bidList_->setVisible(tab == MY_BIDS);
    storageList_->setVisible(tab == STORAGE);
    const bool listed = tab == MY_BIDS || tab == STORAGE || (tab == BUY && results);
    total_->setVisible(listed);
    pageLab_->setVisible(listed);
    sellUI_->setVisible(tab == SELL);
    // Redrawing the sale tab while on it must not call showTF again, hence the comparison with the
    // earlier tab.
    if (tab == SELL && before != SELL && isPopUp()) sellUI_->showTF();
    if (tab != SELL && before == SELL) sellUI_->hideTF();
    if (tab == SELL) {
        jump_->setVisible(false);
        return;
    }
    if (tab == BUY) {
        data_ = AuctionMng::buyData();
        // buyData is taken as one server page, so the slice starts at 0 whatever the page number
        // is.
        buyList_->setDataProvider(slice(data_, 0, AuctionMng::PAGE_SIZE));
        jump_->reset(AuctionMng::curPage(), AuctionMng::totalPage());
        jump_->setVisible(results);
        return;
    }
    data_ = AuctionMng::getAuctionInfo(tab == MY_BIDS ? 1 : 0);
    const int size = tab == MY_BIDS ? AuctionMng::PAGE_SIZE : STORAGE_PAGE;
    // Rounds up, with at least one page for an empty list. Seven storage records at 3 a page give
    // (7 + 2) / 3 = 3 pages.
    const int pages = std::max(1, static_cast<int>((data_.size() + static_cast<std::size_t>(size) - 1) /
                                                   static_cast<std::size_t>(size)));
    // The remembered page may lie beyond a list that has shrunk: page 4 with 3 pages left becomes
    // 3.
    jump_->reset(std::min(localPage_, pages), pages);
}

void AuctionUI::showPage(int page) {
    if (state_ == BUY) {
        // The server pages the results: ask, and show the page when it comes.
        if (page == AuctionMng::curPage()) return;
        AuctionMng::search(std::nullopt, page);
        // Puts the pager back on the manager's page, so the number does not run ahead of the
        // results on show.
        jump_->reset(AuctionMng::curPage(), AuctionMng::totalPage());
        return;
    }
    MyList* list = shownList();
    if (!list) return;
    localPage_ = page;
    const std::size_t size = state_ == MY_BIDS ? AuctionMng::PAGE_SIZE : STORAGE_PAGE;
    // Pages count from 1: page 2 at 3 a page starts at index 3.
    list->setDataProvider(slice(data_, static_cast<std::size_t>(page - 1) * size, size));
}

// Handles a swipe on a list, with step -1 or 1. Search pages are bounds-checked and requested
// directly; the local tabs go through the pager.
void AuctionUI::turn(int step) {
    if (!shownList() || !shownList()->visible()) return;
    MusicMng::playEffect(MusicMng::BTN);
    if (state_ == BUY) {
        const int page = AuctionMng::curPage() + step;
        if (page >= 1 && page <= AuctionMng::totalPage()) AuctionMng::search(std::nullopt, page);
        return;
    }
    if (step < 0)
        jump_->turnLeft(false);
    else
        jump_->turnRight(false);
}

void AuctionUI::resetAlertShow() {
    badge_->setData({AuctionMng::AlertTipNum()});
}

void AuctionUI::setPageLab(int cur, int total) {
    pageLab_->setText(std::to_string(cur) + "/" + std::to_string(total));
}

void AuctionUI::destroy() {
    // Holds the object alive to the end of this method, as removeFromParent may drop the last
    // other reference.
    auto keep = shared_from_this();
    if (state_ == SELL) sellUI_->hideTF();
    // The handlers capture this, so they are released before the screen is taken apart.
    tokens_.clear();
    jump_.reset();
    removeFromParent();
    BaseUI::destroy();
}
