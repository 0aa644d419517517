/*
 * Runs the hub from build to teardown. Building creates the containers, places the layout in them,
 * adds the number fields and then binds buttons and manager signals. Each show rereads the player
 * record, and signals refresh single parts in between. Buttons reach feature screens through the
 * screen links, which are read at the moment of the press. The static handlers fetch the current
 * user themselves and do nothing without one.
 */
#include "game/modules/world/WorldUI.h"

#include "engine/core/Timeouts.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/MyImgBtnList.h"
#include "game/common/items/User.h"
#include "game/common/items/Vip.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/net/DebugMng.h"
#include "game/platformHarlo/PlatHarloMng.h"

#include <cmath>
#include <cstdio>
#include <iostream>

// Declared by name only, because these screens serve here just as template arguments to SceneMng.
class SystemAlert;
class SystemSetUI;
class UserTips;

namespace {

constexpr const char* LAYOUT = "Main.ui";
constexpr const char* ATLAS = "main";
constexpr const char* SOURCE = "WorldUI";
constexpr const char* AUCTION_OPEN = "充值任意金额或35级开启拍卖行功能！";
constexpr std::uint32_t NAME_COLOR = 0xFF00FF;
constexpr int NAME_SIZE = 60;
constexpr double SMALL_DIGITS = 0.9;
// The arena's reward is given to the first hundred places.
constexpr int REWARDED_RANKS = 100;

// Currencies as whole digits, beyond the 32-bit range too; what no server sends shows 0.
std::string whole(double value) {
    // Below 2^53, so a double holds every whole number up to this limit exactly, and the longest
    // result, a sign and 16 digits, fits the buffer.
    constexpr double LARGEST = 1e15;
    if (!std::isfinite(value) || std::fabs(value) > LARGEST) return "0";
    char text[24];
    // Adding 0.0 turns negative zero into plain zero: -0.4 truncates to -0.0, which would
    // otherwise print as "-0".
    std::snprintf(text, sizeof text, "%.0f", std::trunc(value) + 0.0);
    return text;
}

std::shared_ptr<MyNumTF> digits(double x, double y, engine::Sprite* parent, int type, bool centred,
                                double scale = 1) {
    auto tf = MyNumTF::getMyNumTF(x, y, parent, type, centred);
    tf->setScale(scale);
    return tf;
}

} // namespace

// The links keep no pointer to the hub; each one looks it up when called, so this can run before
// the hub is built.
void WorldUI::connect() {
    ScreenLinks& links = ScreenLinks::get();
    links.hubShown = [] { return isPopUp(); };
    links.hubExists = [] { return isInited(); };
    links.showHub = [] { Myself()->onShow(); };
}

void WorldUI::initialize() {
    // On the base layer at full size at once; a tap on the ground does nothing, a long press on the
    // top band shows the player.
    preventDefaultEffect = true;
    BaseUI::initialize();
    enable = false;
    // Paired with the disposal in destroy, which must use the same atlas name.
    AssetMng::loadTmpTextureAtlas(ATLAS, true);

    // Drawing order: background, buttons, name, countdown, vigour, numbers, badges.
    bg = engine::Sprite::create();
    addChild(bg);
    btnList_ = BaseSprite::create<MyImgBtnList>();
    addChild(btnList_);
    name_ = MyLabel::getMyLabel(16, 14, 240, 49, this, "", NAME_COLOR, NAME_SIZE, true, "left");
    name_->setTouchable(false);
    timeSp_ = engine::Sprite::create();
    timeSp_->setTouchable(false);
    addChild(timeSp_);
    vigourSp_ = engine::Sprite::create();
    vigourSp_->setTouchable(false);
    addChild(vigourSp_);
    numberSp_ = engine::Sprite::create();
    numberSp_->setTouchable(false);
    addChild(numberSp_);

    // The containers above must exist by now, because the layout's elements are added straight
    // into them. The numbers created below join the same containers later and so are drawn over
    // those elements.
    generateUI(LAYOUT);

    level_ = digits(16, 55, numberSp_.get(), MyNumTF::WHITE, false, SMALL_DIGITS);
    silver_ = digits(480, 16, numberSp_.get(), MyNumTF::YELLOW, true);
    gold_ = digits(800, 16, numberSp_.get(), MyNumTF::YELLOW, true);
    vigour_ = digits(1050, 16, vigourSp_.get(), MyNumTF::CYAN, true);
    min_ = digits(1067, 52, timeSp_.get(), MyNumTF::THIN_BLUE, true, SMALL_DIGITS);
    sec_ = digits(1135, 52, timeSp_.get(), MyNumTF::THIN_BLUE, true, SMALL_DIGITS);
    // The positions follow the order of the counts in resetAlertShow: soul splitting at x 660, the
    // auction house at 491, the arena at 322.
    badges_ = NumerAlertShow::getAlertShow(this, {{660, 565}, {491, 565}, {322, 565}});
    bindButtons();
    listen();
}

void WorldUI::listen() {
    // The top bar is redrawn while the hub is up (each show reads it all); the badges whenever the
    // hub is built.
    UserMng::Signals& user = UserMng::signals();
    // The callbacks capture this, so their tokens are kept in the hub and cleared in destroy.
    signalTokens_.push_back(user.numbersChanged.connect([this] {
        if (isPopUp()) setNumSp();
    }));
    signalTokens_.push_back(user.vigourChanged.connect([this](int cur, int total) {
        if (isPopUp()) setVigour(cur, total);
    }));
    signalTokens_.push_back(
        user.vigourTimeChanged.connect([this](const std::string& min, const std::string& sec) {
            if (isPopUp()) setVigourTime(min, sec);
        }));
    signalTokens_.push_back(user.rewardsChanged.connect([this] { resetAlertShow(); }));
    // A change that arrives while the hub is hidden is not lost, since onStage recounts the badges
    // on the next show.
    signalTokens_.push_back(AuctionMng::signals().recordsChanged.connect([this] {
        if (isPopUp()) resetAlertShow();
    }));
}

void WorldUI::generateUI(const std::string& name) {
    const bool complete = buildLayout(name, [this](const LayoutElement& e, engine::DisplayObjectPtr element,
                                                   bool) {
        // The layer number picks the container: among static layers 13 goes with the numbers and
        // the rest to the background; among the others 10 goes with the vigour and the rest to the
        // button list.
        if (isStaticLayer(e.l))
            (e.l == 13 ? numberSp_ : bg)->addChild(element);
        else
            (e.l == 10 ? vigourSp_ : std::static_pointer_cast<engine::Sprite>(btnList_))->addChild(element);
    });
    // An incomplete layout returns before anything is flattened.
    if (!complete) return;
    bg->flatten();
    btnList_->flatten();
}

void WorldUI::bindButtons() {
    // A feature screen of the mid layer; an empty link is a screen not built yet.
    using Link = std::function<std::shared_ptr<BaseUI>()> ScreenLinks::*;
    // Captures which link to read, not its present value, so a screen registered after the buttons
    // were bound still opens.
    auto mainScreen = [](Link link, const char* what) {
        return [link, what] { showMain(ScreenLinks::get().*link, what); };
    };
    onButton("silverAddBtn", [] {
        if (const auto& show = ScreenLinks::get().showBuySilver)
            show();
        else
            DebugMng::debug("silver purchase: not built yet", SOURCE);
    });
    onButton("goldAddBtn", [] {});
    onButton("vigAddBtn", [] { ConfigMng::guideVigourGuy(); });
    onButton("vipBtn", mainScreen(&ScreenLinks::vipUI, "VIP screen"));
    onButton("mainBtn", mainScreen(&ScreenLinks::groupUI, "team screen"));
    onButton("jjcBtn", [] { onJJC(); });
    onButton("baraBtn", mainScreen(&ScreenLinks::baraUI, "soul splitting"));
    onButton("auctionBtn", [] { onAuction(); });
    onButton("pocketBtn", mainScreen(&ScreenLinks::pocketUI, "bag"));
    onButton("copyBtn", mainScreen(&ScreenLinks::copyUI, "dungeon chooser"));
    onButton("systemBtn", [] { SceneMng::show<SystemSetUI>(); });
}

// An empty link only reports to the debug hook and leaves the mid layer as it is.
void WorldUI::showMain(const std::function<std::shared_ptr<BaseUI>()>& screen, const char* what) {
    if (screen)
        SceneMng::addMidUI(screen());
    else
        DebugMng::debug(std::string(what) + ": not built yet", SOURCE);
}

// The guide is closed before the action runs, so whatever the action opens comes after it. The
// token keeps the listener until destroy clears the list.
void WorldUI::onButton(const std::string& name, std::function<void()> action) {
    buttonTokens_.push_back(onTriggered(get<MyBtn>(name), [action = std::move(action)] {
        ScreenLinks::tell(ScreenLinks::get().closeGuide);
        action();
    }));
}

void WorldUI::onJJC() {
    auto user = UserMng::bindUser();
    if (!user) return;
    // Level 29 gets the alert, level 30 goes in.
    if (user->level() < ARENA_LEVEL) {
        SceneMng::show<SystemAlert>(
            LangMng::fillS(LangMng::OPEN_LEVEL_REQUIRED, std::to_string(ARENA_LEVEL)));
        return;
    }
    showMain(ScreenLinks::get().jjcUI, "arena");
}

void WorldUI::onAuction() {
    auto user = UserMng::bindUser();
    if (!user) return;
    const int vip = user->vip ? user->vip->level : 0;
    // Either condition is enough: VIP 1 enters at any level and VIP 0 from level 35, while VIP 0
    // at level 34 gets the purchase guide with the notice. A missing VIP record counts as VIP 0.
    if (vip < AUCTION_VIP && user->level() < AUCTION_LEVEL) {
        ConfigMng::guideGoldBuy(0, AUCTION_OPEN);
        return;
    }
    showMain(ScreenLinks::get().auctionUI, "auction house");
}

void WorldUI::onStage() {
    BaseUI::onStage();
    // Every show reads the player again.
    setUser();
    resetAlertShow();
    // One line a show, so a check of the running client can read what the top bar says.
    if (auto user = UserMng::bindUser())
        std::cerr << "elmstride: hub shows " << user->name << " " << level_->text() << " silver "
                  << silver_->text() << " gold " << gold_->text() << " vigour " << vigour_->text() << " next "
                  << min_->text() << ":" << sec_->text() << "\n";
    // Delayed so that whoever shows the hub can first put a screen on the mid layer; the team
    // screen opens only if that layer is still empty.
    groupTimeout_ = engine::Timeouts::shared().set(GROUP_DELAY_MS, [this] { showGroupIfEmpty(); });
    PlatHarloMng::showTool(true);
}

void WorldUI::showGroupIfEmpty() {
    groupTimeout_.reset();
    const auto& mid = SceneMng::midLayer();
    // Checked again because the hub may have closed, or another screen opened, during the delay.
    if (!isPopUp() || (mid && mid->numChildren() > 0)) return;
    showMain(ScreenLinks::get().groupUI, "team screen");
}

void WorldUI::setUser() {
    auto user = UserMng::bindUser();
    // With no user the bar keeps its last texts.
    if (!user) return;
    name_->setText(user->name);
    setNumSp();
    setVigourTime(user->nextMin, user->nextSec);
    setVigour(user->curVigour, user->totalVigour);
}

void WorldUI::setNumSp() {
    auto user = UserMng::bindUser();
    if (!user) return;
    level_->setText("lv" + std::to_string(user->level()));
    silver_->setText(whole(user->silver));
    gold_->setText(whole(user->gold));
}

void WorldUI::setVigour(int cur, int total) {
    // Both stored values start at -1, so the first real pair is drawn; after 5/100 a second 5/100
    // is skipped and 6/100 is drawn.
    if (cur == lastCurVigour_ && total == lastTotalVigour_) return;
    lastCurVigour_ = cur;
    lastTotalVigour_ = total;
    vigour_->setText(std::to_string(cur) + "/" + std::to_string(total));
}

void WorldUI::setVigourTime(const std::string& min, const std::string& sec) {
    min_->setText(min);
    sec_->setText(sec);
}

void WorldUI::resetAlertShow() {
    auto user = UserMng::bindUser();
    if (!user) return;
    // Rank 1 or 100 with the reward unclaimed gives a badge count of 1; rank 0, rank 101 or a
    // claimed reward gives 0.
    const bool arenaReward =
        user->lastJJCRank >= 1 && user->lastJJCRank <= REWARDED_RANKS && user->isJJCRewardGotten == 0;
    badgeCounts_ = {user->leftFreeBarathrumNum(), AuctionMng::AlertTipNum(), arenaReward ? 1 : 0};
    badges_->setData(badgeCounts_);
}

std::shared_ptr<MyBtn> WorldUI::getBtnByType(int type) const {
    return get<MyBtn>(type == 0 ? "copyBtn" : type == 1 ? "mainBtn" : "pocketBtn");
}

void WorldUI::onLongTouched(bool v, double x, double y) {
    // The end of the press comes with no useful position, so it is handled before the coordinates
    // are read.
    if (!v) {
        if (SceneMng::shown<UserTips>()) SceneMng::screen<UserTips>()->onDelayClose();
        return;
    }
    // The band is measured in the hub's own units, so the point is converted first; y 249 opens
    // the tip and 250 does not.
    const engine::Point at = globalToLocal({x, y});
    auto user = UserMng::bindUser();
    if (!user || at.y >= TIPS_BAND) return;
    // A press on the right half passes true, which asks for the tip on the left; UserTips itself
    // ignores the flag.
    SceneMng::show<UserTips>(user, at.x > SceneMng::stageWidth / 2.0);
}

void WorldUI::destroy() {
    // Holds the hub alive to the end of this method, even if the base teardown drops the last
    // other reference.
    auto keep = shared_from_this();
    // The timeout, button and signal tokens go before the base teardown, so none of their
    // callbacks can reach a hub that is half taken down.
    groupTimeout_.reset();
    buttonTokens_.clear();
    signalTokens_.clear();
    AssetMng::disposeTmpTextureAtlas(ATLAS);
    BaseUI::destroy();
}
