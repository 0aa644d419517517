#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ChatInfo;

// The server's one chat channel: the last 30 records (kept per server in local storage) and the
// player's sends.
class ChatMng {
public:
    // What the chat tells its panel.
    struct Signals {
        // Records came: the history changed.
        engine::Signal<> recordsChanged;
    };
    static Signals& signals();

    static constexpr std::size_t MAX_NUM = 30;
    static constexpr const char* CHAT_INFO = "chatinfo";

    // Binds reply 32.
    static void init();
    // The sign-in hand-over: the chosen server's stored records become the history.
    static void signIn();

    // Oldest first.
    static const std::vector<std::shared_ptr<ChatInfo>>& chatAreaInfo();
    static int totalLines();
    // The record holding global line `line`, its `index` set to the line within it; null outside.
    static std::shared_ptr<ChatInfo> getChatInfoByLine(int line);
    // Handler of reply 32: [list of record arrays].
    static void updateChatInfo(const nlohmann::json& data);

    // Masks the forbidden words and sends; `done` gets the completion state. False (and nothing
    // sent) while an earlier message is still on its way.
    static bool sendMsg(const std::string& text, std::function<void(int state)> done = {});
    static bool isSending();

private:
    friend class Session;
    struct State {
        engine::Token reply;
    };
    struct Player {
        std::vector<std::shared_ptr<ChatInfo>> records;
        // The chosen server's stored records are in `records`.
        bool read = false;
        // Shared with the send's completion, which may come after the session has gone.
        std::shared_ptr<bool> sending = std::make_shared<bool>(false);
    };
    static State& state();
    static Player& player();
    // The session's records, the chosen server's stored ones read in first: records pushed before
    // the sign-in's hand-over add to what the server's store holds instead of replacing it.
    static Player& history();
    static void add(const nlohmann::json& array);
};
