#include "game/modules/chat/ChatInfo.h"

#include "game/configs/ConfigConst.h"
#include "game/manager/LangMng.h"
#include "game/net/DebugMng.h"
#include "game/utils/RichName.h"

namespace {

// At most MAX_SHOWN code points, then "...".
std::string shortened(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t at = 0; at < text.size();) {
        if (count == ChatInfo::MAX_SHOWN) return text.substr(0, at) + "...";
        const auto c = static_cast<unsigned char>(text[at]);
        at += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++count;
    }
    return text;
}

} // namespace

std::shared_ptr<ChatInfo> ChatInfo::fromArray(const nlohmann::json& array) {
    const auto kind = RichName::intAt(array, 0);
    if (!kind) return nullptr;
    using RichName::plain;
    std::string body;
    if (*kind == USER_CHAT) {
        auto name = RichName::textAt(array, 1);
        auto text = RichName::textAt(array, 2);
        if (!name || !text) return nullptr;
        body = RichName::coloured(ConfigConst::COLOR_CHAT_USER,
                                  LangMng::fill(LangMng::CHAT_USER, '|', {plain(*name)}) +
                                      plain(shortened(*text)));
        return std::shared_ptr<ChatInfo>(new ChatInfo(*kind, std::move(body), array));
    }
    std::string notice;
    if (*kind == GET_THING || *kind == PMH) {
        auto name = RichName::textAt(array, 1);
        auto item = RichName::intAt(array, 2);
        if (!name || !item) return nullptr;
        notice = LangMng::fill(*kind == GET_THING ? LangMng::CHAT_GET : LangMng::CHAT_PMH, '|',
                               {plain(*name), RichName::itemName(*item)});
    } else if (*kind == JJC_WIN) {
        auto winner = RichName::textAt(array, 1);
        auto loser = RichName::textAt(array, 2);
        auto rank = RichName::intAt(array, 3);
        if (!winner || !loser || !rank) return nullptr;
        notice =
            LangMng::fill(LangMng::CHAT_JJC, '|', {plain(*winner), plain(*loser), std::to_string(*rank)});
    } else {
        DebugMng::debug("chat record of unknown kind " + std::to_string(*kind), "ChatInfo", DebugMng::ERROR);
    }
    body = RichName::coloured(ConfigConst::COLOR_CHAT_NOTICE, std::string(LangMng::CHAT_NOTICE) + notice);
    return std::shared_ptr<ChatInfo>(new ChatInfo(*kind, std::move(body), array));
}
