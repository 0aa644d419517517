#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <memory_resource>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/core/Hook.h"
#include "game/common/items/BaseItem.h"
#include "game/common/items/Item.h"
#include "game/common/items/Skill.h"

class Copy;

// A record not yet read: its type and its description inside the kept configuration text.
struct PendingItem {
    int type = 0;
    std::string_view desc;
};

// One entry of the item table: pending until first asked for, then the raw record, then (on its
// first request) its typed prototype.
using ItemEntry =
    std::variant<PendingItem, std::shared_ptr<Item>, std::shared_ptr<BaseItem>, std::shared_ptr<Skill>>;
using ItemDic = std::pmr::unordered_map<int, ItemEntry>;

// The single access point to the static game data: the item configuration (records by
// configuration identifier, typed on first request) and the client configuration (layouts, maps,
// atlas descriptions, rules and forbidden words by name).
class ItemMng {
public:
    static constexpr const char* ITEM_CONFIG = "assets/configs/itemConfig";
    static constexpr const char* CLIENT_CONFIG = "assets/configs/clientconfig";

    static void initClientConfig();
    // Handler of reply -1: element 0 is the list of override record texts. A packaged item
    // configuration that is missing or unreadable builds nothing: the file is reported unusable
    // (FileMng) and the error names it.
    static void initItemConfig(const nlohmann::json& data);
    static const std::optional<std::string>& itemConfigError();

    // The same loads from texts already in memory (tests, fuzzing, benchmarks).
    static void loadClientConfig(std::string xml);
    static void loadItemConfig(std::string text, std::vector<std::string> overrides);

    // Every entry read as a raw record at least.
    static const ItemDic& allConfig();

    // Builds the award record of a type-9 record; the award collection installs it.
    static engine::Hook<std::shared_ptr<BaseItem>(const Item&)>& buildAward();
    // Receives the first "pic" of "pictures.config" when set; the asset manager sets it.
    static std::function<void(const pugi::xml_node&)>& pictureConfig();

    // The record of `bId`: a copy when `isNew` is true and the record can be copied, else the
    // shared prototype. Null when unknown or of another type than T.
    template <class T = BaseItem> static std::shared_ptr<T> getItemByBId(int bId, bool isNew = true) {
        const ItemEntry* entry = typedEntry(bId);
        if (!entry) return nullptr;
        if constexpr (std::is_same_v<T, Item> || std::is_same_v<T, Skill>) {
            auto* p = std::get_if<std::shared_ptr<T>>(entry);
            return p ? *p : nullptr;
        } else {
            static_assert(std::is_base_of_v<BaseItem, T>);
            auto* p = std::get_if<std::shared_ptr<BaseItem>>(entry);
            if (!p) return nullptr;
            std::shared_ptr<BaseItem> item = *p;
            if (isNew) {
                if (auto copy = item->clone()) item = std::move(copy);
            }
            return std::dynamic_pointer_cast<T>(item);
        }
    }

    static double getEffectScaleByName(const std::string& name);
    // Null node when there is no entry of that name.
    static pugi::xml_node getXMLConfig(const std::string& name);
    // Changes whenever the client configuration is read again: what was read from its entries is stale.
    static std::uint64_t clientConfigGeneration();
    static std::optional<std::string> getRuleConfig(const std::string& name);
    // The names of the XML entries ending in `suffix` (".ui" for the layouts), sorted.
    static std::vector<std::string> xmlConfigNames(std::string_view suffix);
    static bool hasForbiddenStr(std::string_view str);
    static std::string replaceForbiddenStr(std::string str);
    static const std::vector<std::string>& forbiddens();

    // Derived lists of the item configuration, in the order their records were accepted. Index 0
    // of the level tables is 0; the VIP list is held by ConfigMng.
    static const std::vector<std::shared_ptr<Copy>>& allCopys();
    static const std::vector<std::shared_ptr<Item>>& appItems();
    // Hands the gold packages' records over once; the list is empty afterwards.
    static std::vector<std::shared_ptr<Item>> takeAppItems();
    static const std::vector<std::shared_ptr<Item>>& jjcExchangItems();
    static const std::vector<std::shared_ptr<Item>>& jjcRewardItems();

private:
    static const ItemEntry* typedEntry(int bId);
};
