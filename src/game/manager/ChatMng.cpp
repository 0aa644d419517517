/*
 * Keeps a capped chat history in the session, mirrors it to local storage and sends the player's
 * messages. Stored lines are loaded once per session, before new ones are added, so saving does
 * not lose them. The view treats the history as one run of text lines and asks for the record
 * behind a line. One message may be under way at a time.
 */
#include "game/manager/ChatMng.h"

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/manager/ItemMng.h"
#include "game/manager/ShareMng.h"
#include "game/modules/chat/ChatInfo.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/ReplyFields.h"

ChatMng::State& ChatMng::state() {
    return GameContext::state<State>();
}

ChatMng::Player& ChatMng::player() {
    return Session::current().chat;
}

ChatMng::Signals& ChatMng::signals() {
    return GameContext::state<Signals>();
}

void ChatMng::init() {
    State& s = state();
    // Releases the old token before registering again; the assignment alone would do so after the
    // new registration.
    s.reply.reset();
    s.reply = NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_CHAT_INFO,
                                         [](const nlohmann::json& data) { updateChatInfo(data); });
}

ChatMng::Player& ChatMng::history() {
    Player& p = player();
    if (!p.read) {
        // Marked first, so an empty store is not read again in this session.
        p.read = true;
        for (const auto& array : ShareMng::storedArrays(CHAT_INFO))
            add(array);
        while (p.records.size() > MAX_NUM)
            p.records.erase(p.records.begin());
    }
    return p;
}

void ChatMng::signIn() {
    history();
}

const std::vector<std::shared_ptr<ChatInfo>>& ChatMng::chatAreaInfo() {
    return player().records;
}

int ChatMng::totalLines() {
    int total = 0;
    for (const auto& record : player().records)
        total += record->lines;
    return total;
}

std::shared_ptr<ChatInfo> ChatMng::getChatInfoByLine(int line) {
    if (line < 0) return nullptr;
    for (const auto& record : player().records) {
        if (line < record->lines) {
            // Written into the shared record, so it holds the line of the latest lookup; read it
            // before asking for another line of the same record.
            record->index = line;
            return record;
        }
        line -= record->lines;
    }
    return nullptr;
}

void ChatMng::add(const nlohmann::json& array) {
    if (auto record = ChatInfo::fromArray(array)) player().records.push_back(std::move(record));
}

void ChatMng::updateChatInfo(const nlohmann::json& data) {
    const Reply::Fields records = Reply::Fields(data).list(0);
    if (!records.isList()) return;
    Player& s = history();
    for (const auto& array : records)
        add(array);
    // A row still showing a dropped record holds its own copy of the line.
    while (s.records.size() > MAX_NUM)
        s.records.erase(s.records.begin());
    signals().recordsChanged.emit();
    // Saves the whole capped history, replacing what was stored.
    nlohmann::json stored = nlohmann::json::array();
    for (const auto& record : s.records)
        stored.push_back(record->toArray());
    ShareMng::setGeneral(CHAT_INFO, stored);
}

bool ChatMng::sendMsg(const std::string& text, std::function<void(int state)> done) {
    // The answer keeps this flag alive through its own pointer, so it clears the flag of the
    // session that sent the message, even if another one is current by then.
    std::shared_ptr<bool> sending = player().sending;
    // A message is turned away, not queued, while the last one is unanswered; `done` is not called
    // for it.
    if (*sending) return false;
    *sending = true;
    NetMng::sendServerMsg(NetSendCmd::CHAT_SEND, {ItemMng::replaceForbiddenStr(text)},
                          [sending, done = std::move(done)](int result) {
                              *sending = false;
                              // Runs after the flag is cleared, so `done` may itself send the next
                              // message.
                              if (done) done(result);
                          });
    return true;
}

bool ChatMng::isSending() {
    return *player().sending;
}
