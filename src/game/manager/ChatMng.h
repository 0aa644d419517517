#pragma once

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
    // What the chat panel gives this manager when it is built; it acts only while the panel is
    // shown, and an empty entry is a panel not built.
    struct Screens {
        std::function<void()> resetArea;
    };
    static Screens& screens();

    static constexpr std::size_t MAX_NUM = 30;
    static constexpr const char* CHAT_INFO = "chatinfo";

    // Every sign-in: the first call binds reply 32; each puts back the stored records of the
    // chosen server as the list.
    static void init();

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
        bool bound = false;
        Screens screens;
    };
    struct Player {
        std::vector<std::shared_ptr<ChatInfo>> records;
        // Shared with the send's completion, which may come after the session has gone.
        std::shared_ptr<bool> sending = std::make_shared<bool>(false);
    };
    static State& state();
    static Player& player();
    static void add(const nlohmann::json& array);
};
