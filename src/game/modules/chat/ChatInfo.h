#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// One chat record: the raw array as it came (what is stored) and the line it shows.
class ChatInfo {
public:
    static constexpr int USER_CHAT = 0;
    static constexpr int GET_THING = 1;
    static constexpr int JJC_WIN = 2;
    static constexpr int PMH = 3;
    // Longer messages show this many characters and "...".
    static constexpr std::size_t MAX_SHOWN = 200;

    // Null for an array that is no record: not an array, no numeric kind, or a field of the
    // kind's wrong type.
    static std::shared_ptr<ChatInfo> fromArray(const nlohmann::json& array);

    int kind() const { return kind_; }
    // The display text as markup.
    const std::string& msg() const { return msg_; }
    nlohmann::json toArray() const { return raw_; }

    // Set by the marquee once it has shown the record.
    bool isPlayed = false;
    // Wrapped lines in the history, 1 until drawn.
    int lines = 1;
    // The record's line the history asked for last.
    int index = 0;
    // The markup of each drawn line; empty until drawn.
    std::vector<std::string> txts;

private:
    ChatInfo(int kind, std::string msg, nlohmann::json raw)
        : kind_(kind), msg_(std::move(msg)), raw_(std::move(raw)) {}

    int kind_;
    std::string msg_;
    nlohmann::json raw_;
};
