/*
 * Runs the arena's five tabs from one state number. A tab press or show picks the state, and
 * setUIState switches the visible parts and requests or supplies the tab's list. Requested lists
 * come back through the listReady signal into setDataProvider, which checks their kind, counts the
 * pages and resets the page control; showPage then cuts out the rows of one page. The newState_
 * flag carries a tab change across the wait for the reply, so that the new list opens on page 1.
 */
#include "game/modules/jjc/JJCUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/MyTab.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/JJCExchange.h"
#include "game/common/items/User.h"
#include "game/common/vo/JJCRecordVO.h"
#include "game/common/vo/JJCVO.h"
#include "game/configs/AssetMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/jjc/JJCExchangeRender.h"
#include "game/modules/jjc/JJCRankRender.h"
#include "game/modules/jjc/JJCRecordRender.h"
#include "game/modules/jjc/JJCRewardsUI.h"

#include <algorithm>

class RuleTips;

namespace {

constexpr int CENTRE_X = 595;
constexpr int PAGE_LAB_X = 592;
constexpr int FIGURE_Y = 640;
constexpr int LEFT_X = 248;
constexpr int RANK_X = 864;
constexpr int REWARDS_X = 95;
constexpr int REWARDS_Y = 114;

} // namespace

// The links hold functions rather than the screen itself, so Myself() is called when a link is
// used and not when it is installed.
void JJCUI::connect() {
    ScreenLinks::get().jjcUI = [] { return std::static_pointer_cast<BaseUI>(Myself()); };
    ScreenLinks::get().besiegeTip = [](const std::shared_ptr<JJCVO>& holder) { JJCMng::checkTip(holder); };
    CopyIntoUI::Links& formation = CopyIntoUI::links();
    formation.jjcChallenge = [](int targetId) { JJCMng::challenge(targetId); };
    formation.jjcScreen = [] { return std::static_pointer_cast<BaseUI>(Myself()); };
}

// Must agree with the column counts given to the lists in initialize: three for the records, four
// for the ranking and the exchange.
int JJCUI::pageSize(int state) {
    return state == RECORDS ? 3 : 4;
}

void JJCUI::initialize() {
    AssetMng::loadTmpTextureAtlas(ATLAS, true);
    // The record rows sit on the auction's storage plate.
    loadPlateArt();
    MyQuad::backdrop(this);
    generateUI("JJC.ui");
    std::vector<std::shared_ptr<MyBtn>> tabButtons;
    // The buttons tab0 to tab4 are collected in the order of the state constants, which lets the
    // selected index serve directly as the state.
    for (int i = 0; i <= RECORDS; ++i)
        tabButtons.push_back(get<MyBtn>("tab" + std::to_string(i)));
    tabs_ = std::make_shared<MyTab>(tabButtons, 1);
    tokens_.push_back(tabs_->addEventListener(MyUIEvent::SELECTED, [this](engine::Event&) {
        // setUIState stores the state before it selects the tab, so a SELECTED event raised by
        // that selection finds both equal and does not load the tab twice.
        if (tabs_->selectedIndex() != state_) setUIState(tabs_->selectedIndex());
    }));
    leftBtn_ = get<MyBtn>("leftBtn");
    rightBtn_ = get<MyBtn>("rightBtn");
    joinBtn_ = get<MyBtn>("joinBtn");
    total_ = get("total");
    chaTip_ = get("chaTip");
    numLab_ = get("numLab");
    honourLab_ = get("honourLab");
    rankLab_ = get("rankLab");
    leftBg_ = get("leftBg");
    rankBg_ = get("rankBg");
    tokens_.push_back(onTriggered(joinBtn_, [] { JJCMng::challenge(0); }));
    tokens_.push_back(onTriggered(get<MyBtn>("ruleBtn"), [] { SceneMng::show<RuleTips>("jjc"); }));
    tokens_.push_back(backOn(get<MyBtn>("backBtn")));

    rankList_ = MyList::getMyList(CENTRE_X, 196, 1, 4, JJCRankRender::WIDTH, JJCRankRender::HEIGHT, 40, 0,
                                  MyList::renderOf<JJCRankRender>(), this);
    exchangeList_ =
        MyList::getMyList(CENTRE_X, 146, 1, 4, JJCExchangeRender::WIDTH, JJCExchangeRender::HEIGHT, 36, 0,
                          MyList::renderOf<JJCExchangeRender>(), this);
    recordList_ = MyList::getMyList(CENTRE_X, 140, 1, 3, JJCRecordRender::WIDTH, JJCRecordRender::HEIGHT, 40,
                                    0, MyList::renderOf<JJCRecordRender>(), this);
    // The three lists share one pair of handlers; turn works out from the state which list is
    // meant.
    for (auto* list : {rankList_.get(), exchangeList_.get(), recordList_.get()}) {
        tokens_.push_back(list->addEventListener(MyUIEvent::TURN_LEFT, [this](engine::Event&) { turn(-1); }));
        tokens_.push_back(list->addEventListener(MyUIEvent::TURN_RIGHT, [this](engine::Event&) { turn(1); }));
    }
    pageLab_ = MyNumTF::getMyNumTF(PAGE_LAB_X, FIGURE_Y, this, MyNumTF::WHITE, true);
    leftTF_ = MyNumTF::getMyNumTF(LEFT_X, FIGURE_Y, this, MyNumTF::WHITE, false);
    honourTF_ = MyNumTF::getMyNumTF(LEFT_X, FIGURE_Y, this, MyNumTF::YELLOW, false);
    rankTF_ = MyNumTF::getMyNumTF(RANK_X, FIGURE_Y, this, MyNumTF::YELLOW, false);
    pageLab_->setName("page");
    leftTF_->setName("left");
    honourTF_->setName("honour");
    rankTF_->setName("ownRank");
    // Built after the page label and both arrow buttons because it takes them as arguments. Its
    // callback is the way a page number reaches showPage.
    jump_ = std::make_shared<MyJump>(pageLab_, leftBtn_, rightBtn_, [this](int page) { showPage(page); });
    rewardsUI_ = JJCRewardsUI::Myself();
    rewardsUI_->setPosition(REWARDS_X, REWARDS_Y);
    addChild(rewardsUI_);
    JJCMng::Signals& signals = JJCMng::signals();
    tokens_.push_back(signals.listReady.connect(
        [this](const std::vector<std::any>& list, bool total) { setDataProvider(list, total); }));
    // Selecting the tab again rereads the honour figure and the exchange list. A closed screen
    // skips this, as onStage applies the state when it is next shown.
    tokens_.push_back(signals.exchanged.connect([this] {
        if (BaseUI::isPopUp()) setUIState(EXCHANGE);
    }));
    tokens_.push_back(signals.sessionEnded.connect([this] { forgetSignIn(); }));
}

void JJCUI::show(int state) {
    // A number outside the five states keeps the current tab, but the screen is still shown.
    if (state >= CHALLENGE && state <= RECORDS) {
        newState_ = state != state_ || newState_;
        state_ = state;
    }
    // The adding applies the state.
    SceneMng::addMidUI(Myself());
}

void JJCUI::onStage() {
    BaseUI::onStage();
    // The state survives leaving the screen, so coming back reapplies it and asks for fresh data.
    setUIState(state_);
}

MyList* JJCUI::shownList() const {
    switch (state_) {
    case CHALLENGE:
    case HERO_RANK:
        return rankList_.get();
    case EXCHANGE:
        return exchangeList_.get();
    case RECORDS:
        return recordList_.get();
    default:
        return nullptr;
    }
}

void JJCUI::setUIState(int state) {
    if (state < CHALLENGE || state > RECORDS) return;
    // The flag is only ever raised here and is lowered once a list has been accepted. Without the
    // "or", selecting the same tab again before its reply arrived would lose the change, and the
    // new list would open on the old tab's page.
    newState_ = state != state_ || newState_;
    state_ = state;
    tabs_->setSelectedIndex(state);
    const bool ranked = state == CHALLENGE || state == HERO_RANK;
    rankList_->setVisible(ranked);
    exchangeList_->setVisible(state == EXCHANGE);
    recordList_->setVisible(state == RECORDS);
    rewardsUI_->setVisible(state == REWARDS);
    numLab_->setVisible(state == CHALLENGE);
    leftTF_->setVisible(state == CHALLENGE);
    honourLab_->setVisible(state == EXCHANGE);
    honourTF_->setVisible(state == EXCHANGE);
    leftBg_->setVisible(state == CHALLENGE || state == EXCHANGE);
    rankLab_->setVisible(ranked);
    rankTF_->setVisible(ranked);
    rankBg_->setVisible(ranked);
    total_->setVisible(state != REWARDS);
    pageLab_->setVisible(state != REWARDS);
    // Both stay hidden until an empty challenge list has arrived; before that it is not known
    // whether the player still has to join.
    joinBtn_->setVisible(false);
    chaTip_->setVisible(false);
    auto user = UserMng::bindUser();
    switch (state) {
    case CHALLENGE:
        // More used than bought never shows below nothing.
        leftTF_->setText(std::to_string(std::max(0, user ? user->leftJJCChallengeNum() : 0)));
        showOwnRank();
        JJCMng::getJJCRank();
        break;
    case HERO_RANK:
        showOwnRank();
        JJCMng::getJJCHeroRank();
        break;
    case REWARDS:
        // Rewards has no paged list, so the former tab's rows are dropped and the page control is
        // hidden.
        data_.clear();
        rewardsUI_->reset();
        jump_->setVisible(false);
        break;
    case EXCHANGE: {
        honourTF_->setText(std::to_string(user ? user->honour : 0));
        const auto& exchanges = JJCMng::exchangeList();
        // The exchange list is at hand locally, so it goes through the same path as a server
        // reply, but at once.
        setDataProvider(std::vector<std::any>(exchanges.begin(), exchanges.end()));
        break;
    }
    case RECORDS:
        JJCMng::getRecords();
        break;
    default:
        break;
    }
}

// Empties every list so that no rows of the ended session remain, and returns to the challenge tab
// with its next list starting on page 1.
void JJCUI::forgetSignIn() {
    data_.clear();
    for (auto* list : {rankList_.get(), exchangeList_.get(), recordList_.get()})
        list->setDataProvider({});
    state_ = CHALLENGE;
    newState_ = true;
}

void JJCUI::showOwnRank() {
    auto user = UserMng::bindUser();
    rankTF_->setText(std::to_string(user ? user->JJCRank : 0) + "/" + std::to_string(JJCMng::totalNum()));
}

void JJCUI::setDataProvider(const std::vector<std::any>& list, bool total) {
    // A list of another tab's kind (a late reply after a tab change) is not this tab's.
    if (!list.empty()) {
        // The type of the first element stands for the whole list. An empty list carries no type
        // and passes this check.
        const std::any& first = list.front();
        const bool fits = (state_ == CHALLENGE || state_ == HERO_RANK)
                              ? first.type() == typeid(std::shared_ptr<JJCVO>)
                          : state_ == RECORDS  ? first.type() == typeid(std::shared_ptr<JJCRecordVO>)
                          : state_ == EXCHANGE ? first.type() == typeid(std::shared_ptr<JJCExchange>)
                                               : false;
        if (!fits) return;
    }
    if (state_ == REWARDS) return;
    data_ = list;
    const int size = pageSize(state_);
    // Rounds up, with at least one page: nine entries at four a page give (9 + 3) / 4 = 3, and an
    // empty list still counts as page 1 of 1.
    const int pages = std::max(1, static_cast<int>((data_.size() + static_cast<std::size_t>(size) - 1) /
                                                   static_cast<std::size_t>(size)));
    // A refresh of the same tab keeps the reader's page as far as it still exists: on page 3 of a
    // list that shrinks to two pages, the result is page 2.
    const int page = newState_ ? 1 : std::clamp(jump_->curPage, 1, pages);
    newState_ = false;
    const bool joinable = state_ == CHALLENGE && data_.empty();
    joinBtn_->setVisible(joinable);
    chaTip_->setVisible(joinable);
    if (total) showOwnRank();
    // Comes last because showPage reads data_ and state_, which must already belong to the new
    // list.
    jump_->reset(page, pages);
}

void JJCUI::showPage(int page) {
    MyList* list = shownList();
    if (!list) return;
    const std::size_t size = static_cast<std::size_t>(pageSize(state_));
    std::vector<std::any> rows;
    // Pages count from 1. At four rows a page, page 2 takes entries 4 to 7, and page 3 of nine
    // entries takes entry 8 alone.
    for (std::size_t i = static_cast<std::size_t>(page - 1) * size; i < data_.size() && rows.size() < size;
         ++i)
        rows.push_back(data_[i]);
    list->setDataProvider(std::move(rows));
}

void JJCUI::turn(int step) {
    // The rewards state has no list, so a turn there neither plays the sound nor moves the page.
    if (!shownList() || !shownList()->visible()) return;
    MusicMng::playEffect(MusicMng::BTN);
    if (step < 0)
        jump_->turnLeft(false);
    else
        jump_->turnRight(false);
}

bool JJCUI::onReturn() {
    // The link may be unset and may also return null; in either case no other screen is added, yet
    // the return still counts as handled.
    if (auto team = ScreenLinks::get().groupUI ? ScreenLinks::get().groupUI() : nullptr)
        SceneMng::addMidUI(team);
    return true;
}

void JJCUI::destroy() {
    // Leaving the parent may drop the last outside reference, so this one keeps the object alive
    // to the end of the method. The tokens and the page control go first because their callbacks
    // hold a bare pointer to this screen.
    auto keep = shared_from_this();
    tokens_.clear();
    jump_.reset();
    removeFromParent();
    BaseUI::destroy();
}
