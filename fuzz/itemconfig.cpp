// The item configuration reader on arbitrary text: records, fields, and every record type typed
// and read on lookup.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/GameContext.h"
#include "game/common/items/Box.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/JJCExchange.h"
#include "game/common/items/JJCReward.h"
#include "game/common/items/Monster.h"
#include "game/common/items/Prop.h"
#include "game/common/items/Scene.h"
#include "game/common/items/Vip.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"

// Turns one input into a loaded configuration, then uses it the way game code would. The managers'
// hooks are installed first, the text is loaded next, and the lookups come last because they read
// what the load left. No result is compared with an expected value, so a run fails only by
// crashing or tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    // The first record doubles as a server override, so both paths see the input.
    std::vector<std::string> overrides{text.substr(0, text.find("\n\n"))};
    GameContext::Scope scope;
    // What the player's managers answer in the client; awards stay raw records here.
    ConfigMng::userLevel().install([] { return std::optional<int>(30); });
    ConfigMng::userLastCopyPassed().install([] { return 0; });
    Copy::isTheLastOne().install([](const Copy&, int) { return false; });
    // An empty pointer means no prop has an owner here, so code that asks gets null.
    Prop::findOwner().install([](int) { return std::shared_ptr<Hero>(); });
    ItemMng::buildAward().install([](const Item&) { return std::shared_ptr<BaseItem>(); });
    // With no blank line in the input, find gives npos and the override is the whole text; for
    // "a\n\nb" it is "a".
    ItemMng::loadItemConfig(text, overrides);

    // Ids are copied out first, so no iterator into allConfig() is held during the lookups.
    std::vector<int> ids;
    for (const auto& [bid, entry] : ItemMng::allConfig())
        ids.push_back(bid);
    for (int bid : ids) {
        // These are separate ifs, not a chain: each id is requested as every type, whatever its
        // record describes, and null skips the block.
        if (auto hero = ItemMng::getItemByBId<Hero>(bid)) {
            hero->setTotalExp(123456);
            hero->setStar(hero->star() + 1);
            hero->skill();
            hero->role();
        }
        if (auto monster = ItemMng::getItemByBId<Monster>(bid, false)) monster->drops();
        if (auto prop = ItemMng::getItemByBId<Prop>(bid)) {
            prop->setTotalExp(77);
            prop->specialDesc();
        }
        if (auto box = ItemMng::getItemByBId<Box>(bid)) box->tipContent();
        if (auto scene = ItemMng::getItemByBId<Scene>(bid, false)) {
            scene->drops();
            scene->boss();
            scene->copy();
        }
        ItemMng::getItemByBId<Skill>(bid);
        ItemMng::getItemByBId<Item>(bid);
    }
    for (const auto& copy : ItemMng::allCopys()) {
        copy->scenes();
        copy->reset();
    }
    for (const auto& raw : ItemMng::jjcRewardItems())
        JJCReward(*raw).target();
    for (const auto& raw : ItemMng::jjcExchangItems())
        JJCExchange(*raw).target();
    // The input's length picks the entry: a 5-byte input asks for 5.
    if (auto vip = ConfigMng::getVip(size)) (void)vip->level;
    return 0;
}
