#include "game/modules/login/LoginUI.h"

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/login/NickNameApplyAlertUI.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/platformHarlo/PlatHarloMng.h"
#include "game/utils/NumUtil.h"

#include <iostream>

namespace {

constexpr const char* CLIENT_VERSION = "1.0.1";
constexpr const char* LOADING_ATLAS = "loading";

engine::TextFormat format(int size, std::uint32_t color) {
    engine::TextFormat f;
    f.size = size;
    f.color = color;
    f.autoScale = true;
    return f;
}

// A number of the reply, or a number written as text.
int number(const nlohmann::json& value) {
    if (value.is_number()) return NumUtil::toInt32(value.get<double>());
    if (value.is_string()) return NumUtil::parseInt32(value.get<std::string>());
    return 0;
}

} // namespace

void LoginUI::initialize() {
    // Shown at full size at once.
    preventDefaultEffect = true;
    AssetMng::loadTmpTextureAtlas(LOADING_ATLAS, true);
    generateUI("Login.ui");
    // The sign-in runs by itself for now: none of its buttons is offered yet.
    for (const char* name : {"loginBtn", "enterBtn", "serBtn", "startBtn", "devBtn"})
        if (auto btn = find(name)) btn->setVisible(false);
    status_ = engine::TextField::create(800, 60, "", format(32, 0xC8D2E0));
    status_->setPosition((SceneMng::stageWidth - 800) / 2, 420);
    addChild(status_);

    auto bind = [this](int num, NetMng::Handler handler) {
        replies_.push_back(NetMng::registerReceiveCmd(num, std::move(handler), this));
    };
    bind(NetReceiveCmd::OVERRIDE_CONFIG, ItemMng::initItemConfig);
    bind(NetReceiveCmd::SET_SERVER_LIST, [this](const nlohmann::json& d) { setServerList(d); });
    bind(NetReceiveCmd::SET_NOTICE, [this](const nlohmann::json& d) { setNotice(d); });
    bind(NetReceiveCmd::SET_ALL_USER_INFO, [this](const nlohmann::json& d) { setUserAllInfo(d); });
    bind(NetReceiveCmd::SET_WHO_I_AM, [this](const nlohmann::json& d) { setWhoIam(d); });
    // The first login screen of a run starts the publisher's sign-in.
    if (!PlatHarloMng::isInited()) {
        PlatHarloMng::init();
        ShareMng::initUDID();
    }
}

void LoginUI::onLoginSuccess() {
    state_ = 1;
    getServerList();
}

void LoginUI::getServerList() {
    nlohmann::json noticeId = 0;
    auto stored = ShareMng::getGeneral(ShareMng::NOTICE, false);
    if (stored && stored->is_array() && !stored->empty() && !(*stored)[0].is_null() && (*stored)[0] != "")
        noticeId = (*stored)[0];
    NetMng::sendMainServerMsg(NetSendCmd::GET_SERVER_LIST, {CLIENT_VERSION, noticeId});
}

void LoginUI::setServerList(const nlohmann::json& data) {
    if (!data.is_array() || data.size() < 2 || !data[1].is_array()) return;
    int named = number(data[0]);
    const nlohmann::json* chosen = nullptr;
    const nlohmann::json* last = nullptr;
    for (const auto& server : data[1]) {
        if (!server.is_array() || server.size() < 5 || !server[3].is_string()) continue;
        last = &server;
        if (named != 0 && number(server[0]) == named) chosen = &server;
    }
    // The first list of the run picks its last server when it names none.
    if (!chosen && !serverChosen_) chosen = last;
    if (!chosen) return;
    serverChosen_ = true;
    lastServerIndex_ = number((*chosen)[0]);
    std::cerr << "elmstride: game server " << lastServerIndex_ << " at " << (*chosen)[3].get<std::string>()
              << ":" << number((*chosen)[4]) << "\n";
    ServerVO server;
    server.index = lastServerIndex_;
    server.name = (*chosen)[1].is_string() ? (*chosen)[1].get<std::string>() : "";
    server.state = number((*chosen)[2]);
    server.host = (*chosen)[3].get<std::string>();
    server.port = number((*chosen)[4]);
    UserMng::curServer(server);
    NetMng::resetUrl((*chosen)[3].get<std::string>(), number((*chosen)[4]));
    status_->setText((*chosen)[1].is_string() ? (*chosen)[1].get<std::string>() : "");
}

void LoginUI::setNotice(const nlohmann::json& data) {
    if (data.is_array() && data.size() > 1 && data[1].is_string()) notice_ = data[1].get<std::string>();
}

void LoginUI::setWhoIam(const nlohmann::json& data) {
    bool named =
        data.is_array() && !data.empty() && data[0].is_string() && !data[0].get<std::string>().empty();
    // A new player chooses a nickname first; the dialog calls `next` after registering it.
    if (named)
        next();
    else
        NickNameApplyAlertUI::Myself()->onShow();
}

void LoginUI::next(const std::string&) {
    NetMng::sendServerMsg(NetSendCmd::GET_USER_ALL_INFO);
}

void LoginUI::setUserAllInfo(const nlohmann::json& data) {
    auto keep = std::static_pointer_cast<LoginUI>(shared_from_this());
    handOver(data);
    int index = lastServerIndex_;
    removeFromParent();
    destroy();
    UserMng::changePlace();
    NetMng::sendMainServerMsg(NetSendCmd::LOGIN_SERVER_INDEX, {index}, {}, false);
}

void LoginUI::handOver(const nlohmann::json& data) {
    CopyMng::init(false);
    JJCMng::init();
    auto part = [&](std::size_t i) {
        return nlohmann::json::array(
            {data.is_array() && i < data.size() ? data[i] : nlohmann::json::array()});
    };
    UserMng::bindUser(std::make_shared<User>(data.is_array() && !data.empty() ? data[0] : nlohmann::json()));
    HeroMng::setAllHeros(part(1));
    PropMng::setMyProps(part(2));
    CopyMng::setMyScenes(part(3));
    AwardsMng::setMyAwards(part(4));
    AuctionMng::signIn(part(5));
    BoxMng::setMyBoxes(part(6));
    CopyMng::setMyActives(part(7));
}

void LoginUI::destroy() {
    auto keep = shared_from_this();
    replies_.clear();
    if (NickNameApplyAlertUI::isInited()) NickNameApplyAlertUI::Myself()->destroy();
    AssetMng::disposeTmpTextureAtlas(LOADING_ATLAS);
    status_ = nullptr;
    if (instance<LoginUI>().get() == this) instance<LoginUI>() = nullptr;
    BaseUI::destroy();
}
