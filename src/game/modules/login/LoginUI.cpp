#include "game/modules/login/LoginUI.h"

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/SceneMng.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/utils/NumUtil.h"

namespace {

constexpr const char* CLIENT_VERSION = "1.0.1";
constexpr const char* LOADING_ATLAS = "loading";
const int HANDLED[] = {NetReceiveCmd::OVERRIDE_CONFIG, NetReceiveCmd::SET_SERVER_LIST,
                       NetReceiveCmd::SET_NOTICE, NetReceiveCmd::SET_ALL_USER_INFO,
                       NetReceiveCmd::SET_WHO_I_AM};

engine::TextFormat format(int size, std::uint32_t color) {
    engine::TextFormat f;
    f.size = size;
    f.color = color;
    f.autoScale = true;
    return f;
}

} // namespace

void LoginUI::initialize() {
    // Shown at full size at once.
    preventDefaultEffect = true;
    AssetMng::loadTmpTextureAtlas(LOADING_ATLAS, true);
    addChild(engine::Quad::create(SceneMng::stageWidth, SceneMng::stageHeight, 0x1B2838));
    auto band = engine::Quad::create(SceneMng::stageWidth, 160, 0x24384F);
    band->setY(200);
    addChild(band);
    auto title = engine::TextField::create(SceneMng::stageWidth, 160, "Elmstride", format(96, 0xF2E6C8));
    title->setY(200);
    addChild(title);
    status_ = engine::TextField::create(800, 60, "", format(32, 0xC8D2E0));
    status_->setPosition((SceneMng::stageWidth - 800) / 2, 420);
    addChild(status_);

    NetMng::registerReceiveCmd(NetReceiveCmd::OVERRIDE_CONFIG, ItemMng::initItemConfig, this);
    NetMng::registerReceiveCmd(
        NetReceiveCmd::SET_SERVER_LIST, [this](const nlohmann::json& d) { setServerList(d); }, this);
    NetMng::registerReceiveCmd(
        NetReceiveCmd::SET_NOTICE, [this](const nlohmann::json& d) { setNotice(d); }, this);
    NetMng::registerReceiveCmd(
        NetReceiveCmd::SET_ALL_USER_INFO, [this](const nlohmann::json& d) { setUserAllInfo(d); }, this);
    NetMng::registerReceiveCmd(
        NetReceiveCmd::SET_WHO_I_AM, [this](const nlohmann::json& d) { setWhoIam(d); }, this);
}

void LoginUI::getServerList() {
    NetMng::sendMainServerMsg(NetSendCmd::GET_SERVER_LIST, {CLIENT_VERSION, 0});
}

void LoginUI::setServerList(const nlohmann::json& data) {
    if (!data.is_array() || data.empty()) return;
    int named = data[0].is_number() ? NumUtil::toInt32(data[0].get<double>()) : 0;
    const nlohmann::json* chosen = nullptr;
    const nlohmann::json* last = nullptr;
    for (std::size_t i = 1; i < data.size(); ++i) {
        const auto& server = data[i];
        if (!server.is_array() || server.size() < 5 || !server[0].is_number() || !server[3].is_string() ||
            !server[4].is_number())
            continue;
        last = &server;
        if (named != 0 && NumUtil::toInt32(server[0].get<double>()) == named) chosen = &server;
    }
    if (!chosen && !serverChosen_) chosen = last;
    if (!chosen) return;
    serverChosen_ = true;
    lastServerIndex_ = NumUtil::toInt32((*chosen)[0].get<double>());
    NetMng::resetUrl((*chosen)[3].get<std::string>(), NumUtil::toInt32((*chosen)[4].get<double>()));
    status_->setText((*chosen)[1].is_string() ? (*chosen)[1].get<std::string>() : "");
}

void LoginUI::setNotice(const nlohmann::json& data) {
    if (data.is_array() && data.size() > 1 && data[1].is_string()) notice_ = data[1].get<std::string>();
}

void LoginUI::setWhoIam(const nlohmann::json& data) {
    bool named =
        data.is_array() && !data.empty() && data[0].is_string() && !data[0].get<std::string>().empty();
    // A new player waits for the nickname dialog, which calls `next` after registering.
    if (named) next();
}

void LoginUI::next(const std::string&) {
    NetMng::sendServerMsg(NetSendCmd::GET_USER_ALL_INFO);
}

void LoginUI::setUserAllInfo(const nlohmann::json& data) {
    auto keep = std::static_pointer_cast<LoginUI>(shared_from_this());
    JJCMng::init();
    if (data.is_array() && data.size() > 5) AuctionMng::setMyAuctionInfo(nlohmann::json::array({data[5]}));
    int index = lastServerIndex_;
    removeFromParent();
    destroy();
    NetMng::sendMainServerMsg(NetSendCmd::LOGIN_SERVER_INDEX, {index}, {}, false);
}

void LoginUI::destroy() {
    auto keep = shared_from_this();
    for (int num : HANDLED)
        NetMng::unRegisterCmd(num, this);
    AssetMng::disposeTmpTextureAtlas(LOADING_ATLAS);
    status_ = nullptr;
    if (instance<LoginUI>().get() == this) instance<LoginUI>() = nullptr;
    BaseUI::destroy();
}
