/*
 * Runs the client's start-up from the root of the display tree. Once the root is added to the
 * stage it fits the canvas, connects signals and screen links, initialises the managers and loads
 * the base UI resources; the callback of that load opens the login screen. The connections are
 * kept as tokens in the game context, so they belong to the run and not to this object. After a
 * resize the canvas is fitted again, and native text fields are carried from the old fit to the
 * new one.
 */
#include "game/Index.h"

#include "engine/display/EventType.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ChatMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/Notices.h"
#include "game/manager/PoolMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/RobGraveMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/AlertKind.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/auction/AuctionUI.h"
#include "game/modules/awards/GetAwardsUI.h"
#include "game/modules/bara/BaraUI.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/copy/CopyUI.h"
#include "game/modules/equip/EnhanceUI.h"
#include "game/modules/equip/EquipUI.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/guide/GuideMng.h"
#include "game/modules/jjc/JJCUI.h"
#include "game/modules/login/LoginUI.h"
#include "game/modules/lottery/LotteryUI.h"
#include "game/modules/pocket/PocketUI.h"
#include "game/modules/sell/SellUI.h"
#include "game/modules/shop/BuySilverUI.h"
#include "game/modules/shop/VipShowUI.h"
#include "game/modules/smallGames/SmallGamesChooseUI.h"
#include "game/modules/swallow/SwallowUI.h"
#include "game/modules/tips/BoxTips.h"
#include "game/modules/tips/GetThingsShowUI.h"
#include "game/modules/tips/HeroTips.h"
#include "game/modules/tips/PropTips.h"
#include "game/modules/world/WorldUI.h"
#include "game/net/NetMng.h"
#include "game/net/ServerTimeMng.h"
#include "game/platformHarlo/PlatHarloMng.h"
#include "game/utils/NumUtil.h"

#include <algorithm>
#include <array>
#include <memory>

class Alert;
class LoadingUI;
class NetBusyUI;

namespace {

// The canvas keeps its design aspect of 1.7 within 0.1 either way.
constexpr double MAX_RATIO = 1.8;
// Between the two ratios the canvas is stretched to fill the screen; beyond them it stops at the
// limit and is centred with bars.
constexpr double MIN_RATIO = 1.6;

// The notice screens' connections, for the run.
struct NoticeListeners {
    engine::Token told;
    engine::Token gained;
};
// One state shared by connectDialogs and connectTips, which each set their own token, so calling
// one leaves the other's connection alone.
NoticeListeners& noticeListeners() {
    return GameContext::state<NoticeListeners>();
}

} // namespace

// On 2000 x 1000 the ratio 2.0 is too wide: the canvas takes 1800 pixels of width and x becomes
// 200 >> 1 = 100. On 1000 x 1000 it is too tall: the canvas takes 625 of the height and y becomes
// 375 >> 1 = 187. The two scales may differ, as the aspect is only held within limits.
Index::Fit Index::fitCanvas(int width, int height) {
    const double w = width;
    const double h = height;
    const double ratio = w / h;
    if (ratio > MAX_RATIO)
        return {h * MAX_RATIO / SceneMng::stageWidth, h / SceneMng::stageHeight,
                NumUtil::toInt32(w - h * MAX_RATIO) >> 1, 0};
    if (ratio < MIN_RATIO)
        return {w / SceneMng::stageWidth, w / MIN_RATIO / SceneMng::stageHeight, 0,
                NumUtil::toInt32(h - w / MIN_RATIO) >> 1};
    return {w / SceneMng::stageWidth, h / SceneMng::stageHeight, 0, 0};
}

void Index::connectDialogs() {
    // Heard for the run; connecting again replaces the earlier listeners.
    struct Listeners {
        engine::Token busy;
        engine::Token retry;
        engine::Token unapplied;
        engine::Token progress;
        engine::Token decoding;
    };
    // Local to this function as a type, yet stored in the context, so a second call finds the same
    // tokens and assigns over them.
    Listeners& heard = GameContext::state<Listeners>();
    // One indicator for slow requests and for screens waiting for their atlases: it goes once
    // neither wants it.
    auto wanted = std::make_shared<std::array<bool, 2>>();
    // Index 0 is for requests, 1 for atlases. Both handlers hold copies of this lambda, so the
    // flags sit behind a shared pointer: they must outlive this call and be common to both. If
    // both want the indicator and the requests finish first, flag 1 is still set and it stays
    // until the atlases are done too.
    auto busy = [wanted](std::size_t who, bool shown) {
        (*wanted)[who] = shown;
        if (shown)
            SceneMng::show<NetBusyUI>();
        else if (!(*wanted)[0] && !(*wanted)[1] && SceneMng::shown<NetBusyUI>())
            SceneMng::screen<NetBusyUI>()->onDelayClose();
    };
    heard.busy = NetMng::signals().busy.connect([busy](bool shown) { busy(0, shown); });
    heard.decoding = AssetMng::signals().busy.connect([busy](bool shown) { busy(1, shown); });
    heard.retry = NetMng::signals().askRetry.connect([](std::function<void()> retry) {
        SceneMng::show<Alert>(AlertKind::RETRY, LangMng::NET_FAILED, std::move(retry));
    });
    heard.unapplied = NetMng::signals().unapplied.connect([] { UserMng::restartSignIn(); });
    noticeListeners().told =
        Notices::signals().told.connect([](const std::string& text) { SceneMng::show<SystemAlert>(text); });
    ScreenLinks::get().signInAgain = [] {
        // A sign-in starts over on a new login screen, even from one still on the way.
        if (LoginUI::isInited()) LoginUI::Myself()->destroy();
        LoginUI::Myself()->onShow();
    };
    heard.progress =
        AssetMng::signals().progress.connect([](double rate) { SceneMng::show<LoadingUI>(rate); });
}

void Index::connectTips() {
    noticeListeners().gained =
        Notices::signals().gained.connect([](const std::string& name, int quality, int count) {
            SceneMng::show<GetThingsShowUI>(name, quality, count);
        });
    HeroTips::registerLongPress();
    PropTips::registerLongPress();
    BoxTips::registerLongPress();
}

// Assigning a link replaces the function set before, so connecting twice does no harm.
void Index::connectBattle() {
    ScreenLinks::get().showBattle = [](const std::string& place) { BattleScene::enter(place); };
}

void Index::connectDungeonRoad() {
    ScreenLinks& links = ScreenLinks::get();
    // The screens are fetched when a link is called, not while connecting. The cast gives both
    // links the base type that their callers receive.
    links.copyUI = [] { return std::static_pointer_cast<BaseUI>(CopyUI::Myself()); };
    links.groupUI = [] { return std::static_pointer_cast<BaseUI>(GroupUI::Myself()); };
    links.copyChooserShown = [] { return CopyUI::isPopUp(); };
}

void Index::connectFeedAndInlay() {
    ScreenLinks& links = ScreenLinks::get();
    links.showSwallow = [] { SceneMng::addMidUI(SwallowUI::Myself()); };
    links.swallowShown = [] { return SwallowUI::isPopUp(); };
}

// The constructor is private, so the root is always made here and owned by a shared pointer, which
// start relies on for shared_from_this. The listener holds a raw pointer because a shared one,
// stored in the root's own listener, would keep the root alive for good.
std::shared_ptr<Index> Index::create(Services services) {
    std::shared_ptr<Index> index(new Index(std::move(services)));
    Index* raw = index.get();
    index->addedToken_ = index->addEventListener(engine::eventType::addedToStage, [raw](engine::Event&) {
        // Let go of first, so that adding the root to a stage again does not repeat the start.
        raw->addedToken_.reset();
        raw->start();
    });
    return index;
}

void Index::step(const std::string& name) {
    if (services_.onStep) services_.onStep(name);
}

// Does nothing while the root is off the stage.
void Index::refit() {
    engine::Stage* stage = this->stage();
    if (!stage) return;
    // The node's own scale and position are the record of the last fit, so they must be read
    // before the setters below overwrite them.
    const Fit before{scaleX(), scaleY(), NumUtil::toInt32(x()), NumUtil::toInt32(y())};
    const Fit fit = fitCanvas(stage->stageWidth(), stage->stageHeight());
    SceneMng::SCALEX() = fit.scaleX;
    SceneMng::SCALEY() = fit.scaleY;
    setScaleX(fit.scaleX);
    setScaleY(fit.scaleY);
    setPosition(fit.x, fit.y);
    setClipRect(engine::Rect{0, 0, SceneMng::stageWidth, SceneMng::stageHeight});
    // Text is rasterised at the screen's resolution so that labels stay sharp on a scaled canvas.
    engine::TextField::setContentScale(std::max(fit.scaleX, fit.scaleY));
    // The old scales are divisors in refitRect, so a zero scale must not reach it.
    if (SceneMng::nativeStage() && before.scaleX > 0 && before.scaleY > 0)
        for (const auto& input : SceneMng::nativeStage()->inputs())
            input->setViewPort(refitRect(input->viewPort(), before, fit));
}

// From scale 1 without offset to scale 2 with x offset 100, an x of 50 becomes 200 and a width of
// 30 becomes 60: the offset moves the position but never the size. Neither scale of the old fit
// may be zero.
SDL_Rect Index::refitRect(const SDL_Rect& screen, const Fit& from, const Fit& to) {
    // Back to the design canvas, then out through the new fit.
    const double x = (screen.x - from.x) / from.scaleX;
    const double y = (screen.y - from.y) / from.scaleY;
    return {NumUtil::toInt32(x * to.scaleX + to.x), NumUtil::toInt32(y * to.scaleY + to.y),
            NumUtil::toInt32(screen.w / from.scaleX * to.scaleX),
            NumUtil::toInt32(screen.h / from.scaleY * to.scaleY)};
}

// Signals and screen links are connected before the managers are initialised, so reports made
// during their start already have listeners. Each step is named after its work is done, so a name
// marks the end of a stage.
void Index::start() {
    engine::Stage* stage = this->stage();
    refit();
    step("fit");

    connectDialogs();
    connectTips();
    WorldUI::connect();
    GuideMng::connect();
    PlatHarloMng::connect();
    connectBattle();
    connectDungeonRoad();
    connectFeedAndInlay();
    SmallGamesChooseUI::connect();
    EnhanceUI::connect();
    EquipUI::connect();
    GetAwardsUI::connect();
    BuySilverUI::connect();
    VipShowUI::connect();
    LotteryUI::connect();
    BaraUI::connect();
    PocketUI::connect();
    SellUI::connect();
    IntervalTimer::init(*stage);
    // Without a transport the network client is left uninitialised while the rest of the start
    // goes on.
    if (services_.transport) NetMng::init(*services_.transport, services_.loginHost, services_.loginPort);
    ServerTimeMng::init();
    // The scene manager gets this root to work with; shared_from_this returns a base type, hence
    // the cast.
    SceneMng::init(std::static_pointer_cast<engine::Sprite>(shared_from_this()));
    AssetMng::init();
    step("managers");
    ItemMng::initClientConfig();
    step("clientConfig");
    PoolMng::init();
    UserMng::init();
    HeroMng::init();
    PropMng::init();
    BoxMng::init();
    CopyMng::init();
    AwardsMng::init();
    AuctionMng::init();
    AuctionUI::connect();
    JJCMng::init();
    JJCUI::connect();
    ChatMng::init();
    RobGraveMng::init();
    BesiegeCityMng::init();
    BattleMng::init();
    MusicMng::init();
    step("music");
    AssetMng::loadTmpTextureAtlas("loading", true);
    step("loadingAtlas");
    // The load may finish after the root is gone. The callback keeps only a weak pointer, which
    // does not prolong the root's life, and checks it before step uses the captured this.
    std::weak_ptr<engine::DisplayObject> self = weak_from_this();
    AssetMng::loadUIRes([this, self] {
        if (self.expired()) return;
        step("uiRes");
        // Set before the login screen is shown, so code run by that screen already sees the base
        // UI as loaded.
        AssetMng::isBaseUIResLoaded() = true;
        SceneMng::show<LoginUI>();
        step("login");
    });
}
