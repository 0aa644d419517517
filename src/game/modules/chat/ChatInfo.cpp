/*
 * Builds a chat record from a raw server array: the number in field 0 picks the layout, and the
 * remaining fields fill a language template that becomes coloured markup. User messages get a
 * colour of their own, while the other kinds become notices behind one shared prefix. The raw
 * array travels along unchanged, so what is stored does not depend on the display text.
 */
#include "game/modules/chat/ChatInfo.h"

#include "engine/text/Utf8.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/LangMng.h"
#include "game/net/DebugMng.h"
#include "game/net/ReplyFields.h"
#include "game/utils/RichName.h"

namespace {

// At most MAX_SHOWN code points, then "...".
std::string shortened(const std::string& text) {
    const std::string_view kept = engine::utf8::firstCodePoints(text, ChatInfo::MAX_SHOWN);
    // `kept` is a prefix of `text`, so equal byte sizes mean nothing was cut: 200 code points come
    // back whole, 201 become the first 200 plus the dots.
    return kept.size() == text.size() ? text : std::string(kept) + "...";
}

} // namespace

std::shared_ptr<ChatInfo> ChatInfo::fromArray(const nlohmann::json& array) {
    const Reply::Fields fields(array);
    const auto kind = fields.integer(0);
    if (!kind) return nullptr;
    using RichName::plain;
    std::string body;
    if (*kind == USER_CHAT) {
        auto name = fields.text(1);
        auto text = fields.text(2);
        if (!name || !text) return nullptr;
        // The message is cut before `plain` sees it, so the limit counts the sender's own
        // characters.
        body = RichName::coloured(ConfigConst::COLOR_CHAT_USER,
                                  LangMng::fill(LangMng::CHAT_USER, '|', {plain(*name)}) +
                                      plain(shortened(*text)));
        return std::shared_ptr<ChatInfo>(new ChatInfo(*kind, std::move(body), array));
    }
    std::string notice;
    if (*kind == GET_THING || *kind == PMH) {
        auto name = fields.text(1);
        auto item = fields.integer(2);
        if (!name || !item) return nullptr;
        notice = LangMng::fill(*kind == GET_THING ? LangMng::CHAT_GET : LangMng::CHAT_PMH, '|',
                               {plain(*name), RichName::itemName(*item)});
    } else if (*kind == JJC_WIN) {
        auto winner = fields.text(1);
        auto loser = fields.text(2);
        auto rank = fields.integer(3);
        if (!winner || !loser || !rank) return nullptr;
        notice =
            LangMng::fill(LangMng::CHAT_JJC, '|', {plain(*winner), plain(*loser), std::to_string(*rank)});
    } else {
        // An unknown kind is logged but not rejected: `notice` stays empty and the record shows
        // the prefix alone.
        DebugMng::debug("chat record of unknown kind " + std::to_string(*kind), "ChatInfo", DebugMng::ERROR);
    }
    body = RichName::coloured(ConfigConst::COLOR_CHAT_NOTICE, std::string(LangMng::CHAT_NOTICE) + notice);
    return std::shared_ptr<ChatInfo>(new ChatInfo(*kind, std::move(body), array));
}
