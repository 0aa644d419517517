/*
 * Takes the player from sign-in to the game in three states: 0 waits for the publisher's login, 1
 * for the server list, and 2 offers the chosen server and the start button. Start asks who the
 * player is, a new player picks a nickname, and next then requests the full player data. That
 * reply is handed to the managers and closes the screen. Each step is driven by the reply to the
 * one before. The chosen server is kept in UserMng, not here, so it outlasts a rebuilt screen.
 */
#include "game/modules/login/LoginUI.h"

#include "engine/display/Quad.h"
#include "engine/text/NativeOverlay.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/components/MyVerticalScrollBar.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ChatMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/RobGraveMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/login/NickNameApplyAlertUI.h"
#include "game/modules/login/ServeList.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/ReplyFields.h"
#include "game/platformHarlo/PlatHarloMng.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr std::uint32_t THUMB_COLOR = 0x660000;
constexpr double THUMB_ALPHA = 0.9;
// The chosen server's name beside the server button.
constexpr int SERVER_NAME_X = 190;
constexpr int SERVER_NAME_Y = 486;
constexpr int SERVER_NAME_WIDTH = 240;
constexpr int SERVER_NAME_HEIGHT = 44;
constexpr std::uint32_t SERVER_NAME_COLOR = 0xF2C14E;
constexpr const char* SERVER_LABEL = "sever_";

void logServer(const ServerVO& server) {
    std::cerr << "elmstride: game server " << server.index << " at " << server.host << ":" << server.port
              << "\n";
}

} // namespace

LoginUI::LoginUI() : SingleUI(BASE_LAYER) {}

LoginUI::~LoginUI() = default;

void LoginUI::initialize() {
    // Shown at full size at once.
    preventDefaultEffect = true;
    AssetMng::loadTmpTextureAtlas(LOADING_ATLAS, true);
    generateUI("Login.ui");
    noticeBg_ = find("noticeBg");
    loginBtn_ = find<MyBtn>("loginBtn");
    enterBtn_ = get<MyBtn>("enterBtn");
    serBtn_ = get<MyBtn>("serBtn");
    startBtn_ = get<MyBtn>("startBtn");
    // The developer button has no action: hidden for good.
    if ((devBtn_ = find<MyBtn>("devBtn"))) devBtn_->setVisible(false);
    // Its handler plays a sound of its own, so the button's usual one is switched off.
    if (startBtn_) startBtn_->sndOn = false;

    notice_ = MyTextArea::getMyTextArea(this, NOTICE_X, NOTICE_Y, NOTICE_WIDTH, NOTICE_HEIGHT, NOTICE_SIZE,
                                        0xFFFFFF, false, NOTICE_LEADING);
    thumb_ = MyQuad::getMyQuad(THUMB_WIDTH, NOTICE_HEIGHT, this, THUMB_X, THUMB_Y, THUMB_COLOR, THUMB_ALPHA);
    bar_ = std::make_unique<MyVerticalScrollBar>(thumb_, NOTICE_HEIGHT, THUMB_Y);
    bar_->setTotalHeight(0);
    // The text area drives the bar: a changed text gives it the new total height, and scrolling
    // gives it the new position.
    tokens_.push_back(notice_->addEventListener(
        MyUIEvent::TEXT_CHANGED, [this](engine::Event&) { bar_->setTotalHeight(notice_->textHeight()); }));
    tokens_.push_back(notice_->addEventListener(
        MyUIEvent::SCROLLED, [this](engine::Event&) { bar_->setPosition(notice_->scrollV()); }));
    serverName_ = MyLabel::getMyLabel(SERVER_NAME_X, SERVER_NAME_Y, SERVER_NAME_WIDTH, SERVER_NAME_HEIGHT,
                                      this, "", SERVER_NAME_COLOR, 30);
    serverName_->setTouchable(false);

    // Only created here; showServeList attaches it, and its having a parent is what marks it as
    // open.
    serveList_ = BaseSprite::create<ServeList>();

    tokens_.push_back(onTriggered(loginBtn_, [] { PlatHarloMng::login(); }));
    tokens_.push_back(onTriggered(enterBtn_, [this] { getServerList(); }));
    tokens_.push_back(onTriggered(serBtn_, [this] { showServeList(); }));
    tokens_.push_back(onTriggered(startBtn_, [this] {
        MusicMng::playEffect(MusicMng::LOGIN_BTN);
        start();
    }));

    // Reply handlers are kept apart from the other tokens so that setUserAllInfo can drop them
    // while the rest of the screen still waits for its teardown.
    auto bind = [this](int num, NetMng::Handler handler) {
        replies_.push_back(NetMng::registerReceiveCmd(num, std::move(handler), this));
    };
    bind(NetReceiveCmd::OVERRIDE_CONFIG, ItemMng::initItemConfig);
    bind(NetReceiveCmd::SET_SERVER_LIST, [this](const nlohmann::json& d) { setServerList(d); });
    bind(NetReceiveCmd::SET_NOTICE, [this](const nlohmann::json& d) { setNotice(d); });
    bind(NetReceiveCmd::SET_ALL_USER_INFO, [this](const nlohmann::json& d) { setUserAllInfo(d); });
    bind(NetReceiveCmd::SET_WHO_I_AM, [this](const nlohmann::json& d) { setWhoIam(d); });
    tokens_.push_back(PlatHarloMng::signals().loggedIn.connect([this] { onLoginSuccess(); }));
    setUiState(0);
    // The first login screen of a run starts the publisher's sign-in; a later one (after a data
    // mismatch) waits for the login button.
    if (!PlatHarloMng::isInited()) {
        // The loggedIn handler is connected and state 0 is set before this call, so a sign-in that
        // finishes quickly is not missed.
        PlatHarloMng::init();
        ShareMng::initUDID();
    }
    // A server chosen before this screen was rebuilt stays chosen.
    if (UserMng::curServer()) resetServer();
}

// Returns a reference, so an unknown name needs a static empty pointer that outlives the call.
const std::shared_ptr<MyBtn>& LoginUI::button(const std::string& name) const {
    static const std::shared_ptr<MyBtn> none;
    if (name == "loginBtn") return loginBtn_;
    if (name == "enterBtn") return enterBtn_;
    if (name == "serBtn") return serBtn_;
    if (name == "startBtn") return startBtn_;
    if (name == "devBtn") return devBtn_;
    return none;
}

void LoginUI::setUiState(int state) {
    uiState_ = state;
    // The publisher's login is awaited in state 0 alone; entering any other state ends the wait.
    PlatHarloMng::awaitLogin(state == 0);
    auto show = [](const auto& node, bool shown) {
        if (node) node->setVisible(shown);
    };
    show(loginBtn_, state == 0);
    show(enterBtn_, state == 1);
    show(startBtn_, state == 2);
    show(serBtn_, state == 2);
    show(serverName_, state == 2);
    show(noticeBg_, state != 0);
    show(notice_, state != 0);
    // The scroll thumb appears only when the notice is taller than its area, so this depends on
    // the text as well as on the state.
    show(thumb_, state != 0 && bar_ && notice_->textHeight() > NOTICE_HEIGHT);
    // The server list belongs to state 2 and is closed when the screen leaves that state.
    if (state != 2 && serveList_) serveList_->removeFromParent();
}

void LoginUI::onStage() {
    BaseUI::onStage();
    // Coming back on stage in state 1 asks for the servers again, since that state exists to wait
    // for them.
    if (uiState_ == 1) getServerList();
    MusicMng::playBg(MusicMng::UI);
    PlatHarloMng::showTool(true);
}

void LoginUI::onLoginSuccess() {
    setUiState(1);
    getServerList();
}

void LoginUI::getServerList() {
    // Sends the id of the stored notice, or 0 when nothing usable is stored. The same reply round
    // may then bring a null id, which setNotice reads as "keep the stored text".
    nlohmann::json noticeId = 0;
    auto stored = ShareMng::getGeneral(ShareMng::NOTICE, false);
    if (stored && stored->is_array() && !stored->empty() && !(*stored)[0].is_null() && (*stored)[0] != "")
        noticeId = (*stored)[0];
    NetMng::sendMainServerMsg(NetSendCmd::GET_SERVER_LIST, {CLIENT_VERSION, noticeId});
}

void LoginUI::setServerList(const nlohmann::json& data) {
    servers_.clear();
    const Reply::Fields fields(data);
    if (fields.size() == 0) return;
    // An index of 0 names no server. The choice goes by rank: the server named in the reply, then
    // the one chosen before, then the last in the list. With servers 1, 2 and 3, naming 2 picks 2;
    // naming none picks 1 if that was chosen earlier, and otherwise 3.
    const int named = fields.integer(0).value_or(0);
    std::optional<ServerVO> chosen;
    for (const auto& entry : fields.list(1)) {
        if (entry.is_null()) continue;
        auto server = ServerVO::read(entry);
        if (!server) {
            // One unreadable entry is logged and left out, so the remaining servers stay
            // available.
            DebugMng::debug("server entry skipped: " + entry.dump(), "LoginUI", DebugMng::ERROR);
            continue;
        }
        servers_.push_back(*server);
        if (named != 0 && server->index == named) chosen = *server;
    }
    // A later list that names none keeps the server chosen before as this list has it now (its
    // address or name may have changed), or lets it go when the list no longer holds it.
    if (!chosen && UserMng::curServer()) {
        const int index = UserMng::curServer()->index;
        auto kept = std::find_if(servers_.begin(), servers_.end(),
                                 [index](const ServerVO& server) { return server.index == index; });
        if (kept != servers_.end())
            chosen = *kept;
        else
            UserMng::curServer(std::nullopt);
    }
    // With none chosen, the last server of the list.
    if (!chosen && !servers_.empty()) chosen = servers_.back();
    // The choice is stored before an open list is refreshed and before resetServer, which reads it
    // back from UserMng.
    if (chosen) UserMng::curServer(*chosen);
    if (serveList_ && serveList_->parent()) showServeList(true);
    if (!UserMng::curServer()) {
        // Nothing to sign in to: the enter button asks again.
        DebugMng::debug("the server list holds no usable server", "LoginUI", DebugMng::ERROR);
        setUiState(1);
        return;
    }
    setUiState(2);
    resetServer();
}

void LoginUI::resetServer(int position) {
    // A position within the list changes the choice. Any other value leaves it alone, and the call
    // just refreshes the button, the name and the connection.
    if (position >= 0 && position < static_cast<int>(servers_.size())) UserMng::curServer(servers_[position]);
    const auto& server = UserMng::curServer();
    if (!server) return;
    if (serBtn_) serBtn_->setLabPictureTxtName(SERVER_LABEL + std::to_string(server->index));
    if (serverName_) serverName_->setText(server->name + (server->state == 0 ? "  空闲" : "  忙碌"));
    const auto* sub = NetMng::subRequest();
    // The game connection is redirected only when host or port differ, so choosing the same server
    // again leaves it untouched.
    if (!sub || sub->host() != server->host || sub->port() != server->port) {
        logServer(*server);
        NetMng::resetUrl(server->host, server->port);
    }
}

void LoginUI::showServeList(bool refresh) {
    // An open list is left alone unless a refresh is asked for, which setServerList does after
    // replacing the rows.
    if (!serveList_ || (serveList_->parent() && !refresh)) return;
    // An open list takes the new rows, so a row never chooses by a position of the old list.
    serveList_->setServers(servers_, [this](int position) { resetServer(position); });
    if (!serveList_->parent()) addChild(serveList_);
}

void LoginUI::setNotice(const nlohmann::json& data) {
    auto stored = ShareMng::getGeneral(ShareMng::NOTICE, false);
    const Reply::Fields fields(data);
    const nlohmann::json id = fields.at(0);
    std::string text;
    if (stored && stored->is_array() && id.is_null()) {
        // The login server keeps the notice we already have.
        text = Reply::Fields(*stored).text(1).value_or("");
    } else {
        // Carriage returns are removed before saving, so the stored and the shown text agree. The
        // saved pair is id first, text second, the layout that getServerList and the branch above
        // read.
        text = fields.text(1).value_or("");
        std::erase(text, '\r');
        ShareMng::setGeneral(ShareMng::NOTICE, nlohmann::json::array({id, text}), false);
    }
    notice_->setHtmlText(text);
    // Applies the unchanged state once more because the thumb's visibility depends on the height
    // of the text just set.
    setUiState(uiState_);
}

void LoginUI::start() {
    // No server chosen (an empty or unusable list): nothing to ask yet.
    if (uiState_ != 2 || !UserMng::curServer()) return;
    // The answer arrives in setWhoIam, which decides between the nickname dialog and loading the
    // player.
    NetMng::sendServerMsg(NetSendCmd::WHO_I_AM);
}

void LoginUI::setWhoIam(const nlohmann::json& data) {
    // A missing name counts the same as an empty one: both mean a new player.
    const bool named = !Reply::Fields(data).text(0).value_or("").empty();
    // A new player chooses a nickname first; the dialog calls `next` after registering it.
    if (named)
        next();
    else
        NickNameApplyAlertUI::Myself()->onShow();
}

void LoginUI::next(const std::string&) {
    // Remembers which server is being entered, so that the main server can be told its index once
    // the player data has arrived.
    if (const auto& server = UserMng::curServer()) lastServerIndex_ = server->index;
    NetMng::sendServerMsg(NetSendCmd::GET_USER_ALL_INFO);
}

void LoginUI::setUserAllInfo(const nlohmann::json& data) {
    // Removing the screen from its parent may release the last outside reference, so this one
    // holds it; the deferred destroy below takes its own copy.
    auto keep = std::static_pointer_cast<LoginUI>(shared_from_this());
    // Later replies of this response find no login screen to act on.
    replies_.clear();
    handOver(data);
    const int index = lastServerIndex_;
    removeFromParent();
    // This very handler runs inside the screen: the rest of its teardown waits for the response's end.
    NetMng::afterResponse([keep] { keep->destroy(); });
    UserMng::changePlace();
    NetMng::sendMainServerMsg(NetSendCmd::LOGIN_SERVER_INDEX, {index}, {}, false);
}

void LoginUI::handOver(const nlohmann::json& data) {
    // These three managers start their session before any of the reply's data is handed out, and
    // the user is bound before the managers that take the other parts.
    ChatMng::signIn();
    RobGraveMng::signIn();
    BesiegeCityMng::signIn();
    const Reply::Fields fields(data);
    // Wraps a field in an array of one, the shape the managers are given. A field holding [a, b]
    // becomes [[a, b]], and one beyond the reply's end becomes [[]], so a short reply still yields
    // an empty part.
    auto part = [&](std::size_t i) {
        return nlohmann::json::array({i < fields.size() ? fields.at(i) : nlohmann::json::array()});
    };
    UserMng::bindUser(std::make_shared<User>(fields.at(0)));
    HeroMng::setAllHeros(part(1));
    PropMng::setMyProps(part(2));
    CopyMng::setMyScenes(part(3));
    AwardsMng::setMyAwards(part(4));
    AuctionMng::signIn(part(5));
    BoxMng::setMyBoxes(part(6));
    CopyMng::setMyActives(part(7));
}

void LoginUI::destroy() {
    // Holds the screen until the teardown is finished, whoever else lets go of it meanwhile.
    auto keep = shared_from_this();
    PlatHarloMng::awaitLogin(false);
    // Handlers go before the nodes they use: the scroll and text callbacks reach for notice_ and
    // bar_, which are cleared further down.
    replies_.clear();
    tokens_.clear();
    if (serveList_) serveList_->removeFromParent();
    serveList_ = nullptr;
    if (notice_) notice_->destroy();
    notice_ = nullptr;
    bar_ = nullptr;
    servers_.clear();
    // Asks first whether the dialog exists, so that closing the login does not touch one that was
    // never opened.
    if (NickNameApplyAlertUI::isInited()) NickNameApplyAlertUI::Myself()->destroy();
    AssetMng::disposeTmpTextureAtlas(LOADING_ATLAS);
    if (auto* overlay = SceneMng::nativeStage()) overlay->clear();
    BaseUI::destroy();
}
