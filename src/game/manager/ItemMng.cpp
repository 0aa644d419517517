/*
 * Loads the static game data and answers lookups in it. The item text is cut into records that
 * become table entries, and typedEntry turns an entry from pending text into a raw record and then
 * a typed prototype when it is asked for. Some record types are also collected into lists and
 * level tables while loading. The client XML is parsed in place and sorted by entry name into
 * nodes, rule texts and forbidden words. The table, the lists and the document sit in one State
 * that also keeps the texts they point into. The item table is built once, while the client
 * configuration can be loaded again, which makes nodes handed out earlier stale.
 */
#include "game/manager/ItemMng.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <chrono>
#include <memory_resource>
#include <utility>

#include "game/GameContext.h"
#include "game/common/items/Box.h"
#include "game/common/items/Buff.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Monster.h"
#include "game/common/items/Prop.h"
#include "game/common/items/Scene.h"
#include "game/common/items/System.h"
#include "game/common/items/Vip.h"
#include "game/configs/FileMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"
#include "game/net/DebugMng.h"
#include "game/net/ReplyFields.h"
#include "game/utils/NumUtil.h"
#include "game/utils/StrUtil.h"

namespace {
constexpr const char* SOURCE = "ItemMng";

using ClientEntry = std::variant<pugi::xml_node, std::string>;

// Owns the loaded texts together with what refers to them. Replacing a text without rebuilding
// what was read from it would leave dangling views or nodes.
struct State {
    bool itemsBuilt = false;
    std::optional<std::string> itemConfigError;
    std::string itemText; // pending records point into these
    std::vector<std::string> overrideTexts;
    // The table's nodes live in one arena: thousands of records are indexed at once and kept for
    // the whole run.
    std::pmr::monotonic_buffer_resource arena;
    // Declared after the arena, so it is destroyed first and its nodes go while their memory still
    // exists.
    ItemDic itemDic{&arena};
    std::unordered_map<std::string, std::string> effectDic;
    std::vector<std::shared_ptr<Copy>> copys;
    std::vector<std::shared_ptr<Item>> appItems;
    std::vector<std::shared_ptr<Item>> jjcExchangItems;
    std::vector<std::shared_ptr<Item>> jjcRewardItems;

    std::string clientText; // parsed in place: the document points into it
    // Declared after clientText for the same reason: the document goes before the characters it
    // points into.
    pugi::xml_document clientDoc;
    std::uint64_t clientGeneration = 0;
    std::unordered_map<std::string, ClientEntry> clientDic;
    std::vector<std::string> forbiddens;

    engine::Hook<std::shared_ptr<BaseItem>(const Item&)> buildAward{"ItemMng::buildAward"};
    std::function<void(const pugi::xml_node&)> pictureConfig;
};

State& state() {
    return GameContext::state<State>();
}

double elapsedMs(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isBlank(std::string_view s) {
    for (char c : s)
        if (!isSpace(c)) return false;
    return true;
}

// Returns a view into the same characters, so the result lives no longer than the text behind it.
// A blank text gives an empty view.
std::string_view trimmed(std::string_view s) {
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// One split record. The description is a view, so the text it was read from must outlive the
// record and any pending entry made from it.
struct Record {
    int bid = 0;
    int type = 0;
    std::string_view desc;
};

// identifier "_" type ":" description; none for a record that lacks the shape.
std::optional<Record> readRecord(std::string_view text) {
    // The first underscore and the first colon count, so a description may hold more of both:
    // "12_3:a_b:c" gives bid 12, type 3 and description "a_b:c". "12:3_a" is refused because its
    // colon comes first.
    std::size_t underscore = text.find('_');
    std::size_t colon = text.find(':');
    if (underscore == std::string_view::npos || colon == std::string_view::npos || colon < underscore) {
        DebugMng::debug("Item配置格式错误: " + std::string(text.substr(0, 40)), SOURCE, DebugMng::ERROR);
        return std::nullopt;
    }
    Record r;
    r.bid = NumUtil::parseInt32(trimmed(text.substr(0, underscore)));
    r.type = NumUtil::parseInt32(trimmed(text.substr(underscore + 1, colon - underscore - 1)));
    r.desc = text.substr(colon + 1);
    // Identifiers start at 1; zero or a negative number never gets into the table.
    if (r.bid <= 0) {
        DebugMng::debug("Item配置错误，bid无效: " + std::string(text.substr(0, underscore)), SOURCE,
                        DebugMng::ERROR);
        return std::nullopt;
    }
    return r;
}

// The value a table record adds; none when it lacks its field.
bool hasTableField(const Record& r) {
    using namespace ItemConst;
    // Must stay in step with accept, which dereferences the same matches without testing them. A
    // new type that feeds a table from its description needs a case in both.
    switch (r.type) {
    case Item::EXP:
        return matchDigits(r.desc, LEVEL_NEED_EXP).has_value();
    case Item::EFFECT_SCALE:
        return matchText(r.desc, NAME_MATCH) && matchText(r.desc, RATE_MATCH);
    case Item::HERO_EXP:
        return matchDigits(r.desc, EXP_BASE_MATCH).has_value();
    case Item::PROP_EXP:
        return matchDigits(r.desc, EXP_MATCH).has_value();
    default:
        return true;
    }
}

// Fills the fresh table entry of an accepted record.
void accept(State& s, ItemEntry& entry, const Record& r) {
    using namespace ItemConst;
    // Records used at once become raw records now; the rest wait for their first request.
    auto raw = [&] {
        // The entry and the caller share one record, so a list filled from here holds the same
        // object as the table.
        auto item = std::make_shared<Item>(r.bid, r.type, std::string(r.desc));
        entry = item;
        return item;
    };
    switch (r.type) {
    case Item::COPY: {
        // The table entry and copys hold the same Copy. Since the entry is already typed,
        // typedEntry returns it as it stands.
        auto copy = std::make_shared<Copy>(raw().get());
        s.copys.push_back(copy);
        entry = std::shared_ptr<BaseItem>(copy);
        return;
    }
    case Item::APP_ITEM:
        s.appItems.push_back(raw());
        return;
    case Item::VIP:
        ConfigMng::vips().push_back(std::make_shared<Vip>(raw().get()));
        return;
    case Item::JJC_EXCHANGE:
        s.jjcExchangItems.push_back(raw());
        return;
    case Item::JJC_REWARD:
        s.jjcRewardItems.push_back(raw());
        return;
    case Item::EXP:
        // The value's index is its place among the accepted records of this type. The table starts
        // with a 0, so the first record lands at index 1; a skipped or reordered record would
        // shift the levels after it.
        ConfigMng::userExps().push_back(*matchDigits(r.desc, LEVEL_NEED_EXP));
        break;
    case Item::EFFECT_SCALE:
        s.effectDic[std::string(*matchText(r.desc, NAME_MATCH))] =
            std::string(*matchText(r.desc, RATE_MATCH));
        break;
    case Item::HERO_EXP:
        ConfigMng::heroExps().push_back(*matchDigits(r.desc, EXP_BASE_MATCH));
        break;
    case Item::PROP_EXP:
        ConfigMng::propExps().push_back(*matchDigits(r.desc, EXP_MATCH));
        break;
    default:
        break;
    }
    // Keeps just a view of the description, so a record that is never asked for costs no string
    // copy.
    entry = PendingItem{r.type, r.desc};
}

// A pending entry becomes its raw record.
void materialize(int bid, ItemEntry& entry) {
    // Entries past the pending stage are left alone, so repeated calls are harmless. The new
    // record is complete before the assignment destroys the pending one it was read from.
    if (auto* pending = std::get_if<PendingItem>(&entry))
        entry = std::make_shared<Item>(bid, pending->type, std::string(pending->desc));
}

// Splits at LF or CR LF and drops empty lines: "a\r\n\r\nb" gives "a" and "b". Dropping them
// matters, because an empty forbidden word would be found in any string. A last line without LF
// keeps its CR, so the caller trims the text first.
std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t lf = text.find('\n', pos);
        std::size_t end = lf == std::string_view::npos ? text.size() : lf;
        std::string_view word = text.substr(pos, end - pos);
        if (lf != std::string_view::npos && !word.empty() && word.back() == '\r') word.remove_suffix(1);
        if (!word.empty()) words.emplace_back(word);
        if (lf == std::string_view::npos) break;
        pos = lf + 1;
    }
    return words;
}

} // namespace

void ItemMng::initClientConfig() {
    auto text = FileMng::getFileStr(CLIENT_CONFIG);
    // With no text read, the configuration loaded before stays in place, generation included.
    if (!text) return;
    loadClientConfig(std::move(*text));
}

void ItemMng::loadClientConfig(std::string xml) {
    auto start = std::chrono::steady_clock::now();
    State& s = state();
    // The old nodes belong to the document about to be replaced, so they go first. The generation
    // rises even if the parse below fails, since the earlier nodes are gone by then too.
    s.clientDic.clear();
    ++s.clientGeneration;
    // Line ends stay as written: rule texts and forbidden words split at CR LF themselves.
    auto flags = pugi::parse_default & ~pugi::parse_eol;
    // Moved into State before parsing, because the in-place parse writes into this buffer and the
    // nodes keep pointing at it.
    s.clientText = std::move(xml);
    auto result =
        s.clientDoc.load_buffer_inplace(s.clientText.data(), s.clientText.size(), flags, pugi::encoding_utf8);
    if (!result) {
        DebugMng::debug(std::string("clientConfig解析错误: ") + result.description(), SOURCE,
                        DebugMng::ERROR);
        FileMng::reportUnusable(CLIENT_CONFIG, std::string("not readable XML: ") + result.description());
        return;
    }
    // The tests run in order and the first match decides, so a name holding both ".rule" and ".ui"
    // becomes a rule text. If two entries share a name, the later one replaces the earlier in
    // clientDic.
    for (pugi::xml_node entry : s.clientDoc.document_element().children("config")) {
        std::string name = entry.attribute("name").value();
        if (name == "forbidden.txt") {
            s.forbiddens = splitLines(trimmed(entry.text().get()));
        } else if (name == "pictures.config") {
            // The node is passed on here and not kept in clientDic, so the handler has to be set
            // before the load to receive it.
            if (s.pictureConfig) s.pictureConfig(entry.child("pic"));
        } else if (name.find(".rule") != std::string::npos) {
            s.clientDic[name] = StrUtil::StringReplaceAll(trimmed(entry.text().get()), "\r\n", "\n");
        } else if (name.find(".ui") != std::string::npos) {
            s.clientDic[name] = entry.child("u");
        } else if (name.find(".map") != std::string::npos) {
            s.clientDic[name] = entry.child("m");
        } else {
            // A missing child is stored as a null node, which getXMLConfig later reports as having
            // no entry.
            s.clientDic[name] = entry.child("TextureAtlas");
        }
    }
    DebugMng::debug("----------init clientConfig cost:" + std::to_string(elapsedMs(start)), SOURCE);
}

void ItemMng::initItemConfig(const nlohmann::json& data) {
    // Once the table is built, a repeated reply changes nothing: pending entries still point into
    // the kept texts.
    if (state().itemsBuilt) return;
    std::vector<std::string> overrides;
    for (const auto& record : Reply::Fields(data).list(0))
        if (auto text = Reply::text(record)) overrides.push_back(std::move(*text));
    auto text = FileMng::getFileStr(ITEM_CONFIG);
    if (!text) {
        // Without the item table nothing can be shown: the start stops with this message.
        state().itemConfigError = std::string("cannot read the item configuration ") + ITEM_CONFIG;
        DebugMng::debug(*state().itemConfigError, SOURCE, DebugMng::ERROR);
        return;
    }
    loadItemConfig(std::move(*text), std::move(overrides));
}

const std::optional<std::string>& ItemMng::itemConfigError() {
    return state().itemConfigError;
}

void ItemMng::loadItemConfig(std::string fileText, std::vector<std::string> overrides) {
    State& s = state();
    if (s.itemsBuilt) return;
    s.itemsBuilt = true;
    // Both texts must reach their final place before the first record is read, because records and
    // pending entries hold views into them.
    s.itemText = std::move(fileText);
    s.overrideTexts = std::move(overrides);
    const std::string_view text = s.itemText;
    auto start = std::chrono::steady_clock::now();
    // Index 0 is filled here so that the first record's value gets index 1. The VIP list likewise
    // starts with an empty Vip.
    ConfigMng::userExps() = {0};
    ConfigMng::heroExps() = {0};
    ConfigMng::propExps() = {0};
    ConfigMng::vips() = {std::make_shared<Vip>()};

    // The first override of an identifier wins over every file record of it, and takes the
    // place of the file's first record of it so the tables keep their order.
    std::vector<Record> pending;
    std::unordered_map<int, std::size_t> overrideOf;
    for (const auto& o : s.overrideTexts) {
        if (isBlank(o)) continue;
        auto r = readRecord(o);
        if (!r || overrideOf.count(r->bid)) continue;
        // A refused override is not registered, so a later override of the same identifier, or
        // else the file's own record, can still take the place.
        if (!hasTableField(*r)) {
            DebugMng::debug("Item配置错误，缺少字段 bid " + std::to_string(r->bid), SOURCE, DebugMng::ERROR);
            continue;
        }
        // Maps the identifier to the index the record is about to get in pending; placed uses the
        // same index.
        overrideOf.emplace(r->bid, pending.size());
        pending.push_back(*r);
    }
    std::vector<bool> placed(pending.size(), false);
    // Adds one record to the table. If an override exists for the identifier, its content is used
    // and the file record supplies just the position, so the file record's own fields are not
    // checked.
    auto take = [&](const Record& r) {
        auto o = overrideOf.empty() ? overrideOf.end() : overrideOf.find(r.bid);
        const bool overridden = o != overrideOf.end();
        if (!overridden && !hasTableField(r)) {
            // No entry is made, so a later record of the same identifier can still fill it. With
            // the identifier already in the table this record would have been dropped anyway, and
            // nothing is logged.
            if (!s.itemDic.count(r.bid))
                DebugMng::debug("Item配置错误，缺少字段 bid " + std::to_string(r.bid), SOURCE,
                                DebugMng::ERROR);
            return;
        }
        // The first accepted record of an identifier wins; later ones are ignored and reach
        // neither the lists nor the level tables.
        auto [it, fresh] = s.itemDic.try_emplace(r.bid);
        if (!fresh) return;
        if (overridden) placed[o->second] = true;
        accept(s, it->second, overridden ? pending[o->second] : r);
    };
    // An estimate of one record per 128 bytes: 1,280,000 bytes reserve room for 10,000. Growing
    // later would leave the old bucket arrays unused in the arena, which frees nothing until it is
    // destroyed.
    s.itemDic.reserve(text.size() / 128 + s.overrideTexts.size());
    std::size_t pos = 0;
    while (pos < text.size()) {
        // Two line feeds in a row end a record. A third one opens the next body and does no harm,
        // as the identifier is trimmed: "\n12_3:x" still reads as bid 12.
        std::size_t end = text.find("\n\n", pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view body = text.substr(pos, end - pos);
        pos = end + 2;
        if (isBlank(body)) continue;
        if (auto r = readRecord(body)) take(*r);
    }
    // Overrides whose identifier no file record brought in come last, in the order they were
    // given.
    for (std::size_t i = 0; i < pending.size(); ++i)
        if (!placed[i]) take(pending[i]);
    DebugMng::debug("---------init itemConfig cost:" + std::to_string(elapsedMs(start)), SOURCE);
}

engine::Hook<std::shared_ptr<BaseItem>(const Item&)>& ItemMng::buildAward() {
    return state().buildAward;
}

std::function<void(const pugi::xml_node&)>& ItemMng::pictureConfig() {
    return state().pictureConfig;
}

const ItemDic& ItemMng::allConfig() {
    // Changes the values in place but not the set of keys, so walking the table meanwhile is
    // sound. Entries already typed stay typed.
    for (auto& [bid, entry] : state().itemDic)
        materialize(bid, entry);
    return state().itemDic;
}

// Brings an entry to its final form and returns its address. Entries are never erased and map
// nodes do not move, so the address stays valid.
const ItemEntry* ItemMng::typedEntry(int bId) {
    auto& dic = state().itemDic;
    auto it = dic.find(bId);
    if (it == dic.end()) {
        // Zero and negative identifiers get null without a log line.
        if (bId > 0) DebugMng::debug("Item配置错误，没有找到bid " + std::to_string(bId), SOURCE);
        return nullptr;
    }
    materialize(bId, it->second);
    auto* raw = std::get_if<std::shared_ptr<Item>>(&it->second);
    // Anything but a raw record was typed earlier, so the same prototype comes back on each
    // request.
    if (!raw) return &it->second;
    const Item* item = raw->get();
    std::shared_ptr<BaseItem> typed;
    switch (item->type) {
    case Item::HERO: {
        auto hero = std::make_shared<Hero>(item);
        hero->setTotalExp(0);
        typed = hero;
        break;
    }
    case Item::PROP: {
        auto prop = std::make_shared<Prop>(item);
        prop->setTotalExp(0);
        typed = prop;
        break;
    }
    case Item::COPY:
        typed = std::make_shared<Copy>(item);
        break;
    case Item::SCENE:
        typed = std::make_shared<Scene>(item);
        break;
    case Item::MONSTER:
        typed = std::make_shared<Monster>(item);
        break;
    case Item::SKILL:
        // Skills have their own alternative in the entry, so getItemByBId finds them as Skill and
        // not as BaseItem.
        it->second = std::make_shared<Skill>(item);
        return &it->second;
    case Item::BUFF:
        typed = std::make_shared<Buff>(item);
        break;
    case Item::AWARD:
        typed = state().buildAward(*item);
        break;
    case Item::SYSTEM:
        typed = std::make_shared<System>(item);
        break;
    case Item::BOX:
        typed = std::make_shared<Box>(item);
        break;
    default:
        break;
    }
    // Without a typed form the raw record stays, where getItemByBId<Item> can find it. An award
    // whose hook returned null is therefore tried again on the next request.
    if (typed) it->second = std::move(typed);
    return &it->second;
}

double ItemMng::getEffectScaleByName(const std::string& name) {
    auto& dic = state().effectDic;
    auto it = dic.find(name);
    // An unknown name and a rate that is no number both count as scale 1.
    if (it == dic.end()) return 1;
    auto v = NumUtil::parseNumber(it->second);
    return v ? *v : 1;
}

pugi::xml_node ItemMng::getXMLConfig(const std::string& name) {
    auto& dic = state().clientDic;
    auto it = dic.find(name);
    // A rule text stored under this name counts as missing here, as does a null node.
    const pugi::xml_node* node = it == dic.end() ? nullptr : std::get_if<pugi::xml_node>(&it->second);
    if (!node || !*node) {
        DebugMng::debug("没有" + name + "XML配置！", SOURCE, DebugMng::ERROR);
        return {};
    }
    return *node;
}

std::uint64_t ItemMng::clientConfigGeneration() {
    return state().clientGeneration;
}

std::vector<std::string> ItemMng::xmlConfigNames(std::string_view suffix) {
    std::vector<std::string> names;
    for (const auto& [name, entry] : state().clientDic)
        if (std::holds_alternative<pugi::xml_node>(entry) && name.ends_with(suffix)) names.push_back(name);
    // The dictionary has no fixed order; sorting gives the same list for the same configuration.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::string> ItemMng::getRuleConfig(const std::string& name) {
    auto& dic = state().clientDic;
    auto it = dic.find(name);
    const std::string* text = it == dic.end() ? nullptr : std::get_if<std::string>(&it->second);
    if (!text) {
        DebugMng::debug("没有" + name + "rule配置！", SOURCE, DebugMng::ERROR);
        return std::nullopt;
    }
    // A copy, so unlike a node it survives the next load of the client configuration.
    return *text;
}

bool ItemMng::hasForbiddenStr(std::string_view str) {
    for (const auto& word : state().forbiddens)
        if (str.find(word) != std::string_view::npos) return true;
    return false;
}

std::string ItemMng::replaceForbiddenStr(std::string str) {
    for (const auto& word : state().forbiddens) {
        // The word's length in UTF-16 units picks the replacement: length 3 takes STARS[2], and a
        // word longer than the table takes its last entry. The lower bound of 1 keeps n - 1 from
        // wrapping around.
        std::size_t n = std::clamp<std::size_t>(engine::utf8::utf16Length(word), 1, LangMng::STARS.size());
        str = StrUtil::StringReplaceAll(str, word, LangMng::STARS[n - 1]);
    }
    return str;
}

const std::vector<std::string>& ItemMng::forbiddens() {
    return state().forbiddens;
}
const std::vector<std::shared_ptr<Copy>>& ItemMng::allCopys() {
    return state().copys;
}
const std::vector<std::shared_ptr<Item>>& ItemMng::appItems() {
    return state().appItems;
}
std::vector<std::shared_ptr<Item>> ItemMng::takeAppItems() {
    // The table entries share these records, so they stay reachable by identifier after the list
    // is emptied.
    return std::exchange(state().appItems, {});
}
const std::vector<std::shared_ptr<Item>>& ItemMng::jjcExchangItems() {
    return state().jjcExchangItems;
}
const std::vector<std::shared_ptr<Item>>& ItemMng::jjcRewardItems() {
    return state().jjcRewardItems;
}
