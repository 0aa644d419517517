#include "game/manager/ChatMng.h"

#include "game/GameContext.h"
#include "game/manager/ItemMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/modules/chat/ChatInfo.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/ReplyFields.h"

ChatMng::State& ChatMng::state() {
    return GameContext::state<State>();
}

ChatMng::Screens& ChatMng::screens() {
    return state().screens;
}

void ChatMng::init() {
    State& s = state();
    if (!s.bound) {
        s.bound = true;
        s.reply = NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_CHAT_INFO,
                                             [](const nlohmann::json& data) { updateChatInfo(data); });
    }
    s.records.clear();
    s.sending = false;
    for (const auto& array : ShareMng::storedArrays(CHAT_INFO))
        add(array);
    while (s.records.size() > MAX_NUM)
        s.records.erase(s.records.begin());
}

const std::vector<std::shared_ptr<ChatInfo>>& ChatMng::chatAreaInfo() {
    return state().records;
}

int ChatMng::totalLines() {
    int total = 0;
    for (const auto& record : state().records)
        total += record->lines;
    return total;
}

std::shared_ptr<ChatInfo> ChatMng::getChatInfoByLine(int line) {
    if (line < 0) return nullptr;
    for (const auto& record : state().records) {
        if (line < record->lines) {
            record->index = line;
            return record;
        }
        line -= record->lines;
    }
    return nullptr;
}

void ChatMng::add(const nlohmann::json& array) {
    if (auto record = ChatInfo::fromArray(array)) state().records.push_back(std::move(record));
}

void ChatMng::updateChatInfo(const nlohmann::json& data) {
    const Reply::Fields records = Reply::Fields(data).list(0);
    if (!records.isList()) return;
    State& s = state();
    for (const auto& array : records)
        add(array);
    // A row still showing a dropped record holds its own copy of the line.
    while (s.records.size() > MAX_NUM)
        s.records.erase(s.records.begin());
    ScreenLinks::tell(screens().resetArea);
    nlohmann::json stored = nlohmann::json::array();
    for (const auto& record : s.records)
        stored.push_back(record->toArray());
    ShareMng::setGeneral(CHAT_INFO, stored);
}

bool ChatMng::sendMsg(const std::string& text, std::function<void(int state)> done) {
    State& s = state();
    if (s.sending) return false;
    s.sending = true;
    NetMng::sendServerMsg(NetSendCmd::CHAT_SEND, {ItemMng::replaceForbiddenStr(text)},
                          [&s, done = std::move(done)](int result) {
                              s.sending = false;
                              if (done) done(result);
                          });
    return true;
}

bool ChatMng::isSending() {
    return state().sending;
}
