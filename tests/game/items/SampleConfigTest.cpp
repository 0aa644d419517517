/*
 * Loads the real sample data instead of small texts and checks it as a whole. The first tests
 * count the tables and walk through each record so that skills, scenes, bosses and drops resolve
 * without leaving a debug note. Another reads the packaged build output through the normal
 * start-up calls. The last ones check the balance of the data: card growth against quality and
 * type, and dungeon levels against their bosses. An edit to the sample files can therefore fail
 * here without any change in code.
 */
#include "ItemTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/io/PackagedFiles.h"
#include "game/common/items/Box.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Item.h"
#include "game/common/items/Monster.h"
#include "game/common/items/Scene.h"
#include "game/common/items/Vip.h"
#include "game/common/vo/BoxGetVO.h"
#include "game/configs/ConfigConst.h"

namespace {
// Binary mode keeps line ends as they are in the file. A missing file gives an empty string, which
// then shows up as failed checks on the content.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
const std::filesystem::path SOURCE = ELM_SOURCE_DIR;
} // namespace

// The sample configuration that is packaged: every record reads, and the tables are complete.
class SampleConfigTest : public ItemConfigTest {
protected:
    void SetUp() override {
        ItemConfigTest::SetUp();
        // The level hook reads this field when it is called, so setting it after the hooks are
        // installed still works.
        playerLevel = 40;
        load(readFile(SOURCE / "assets-src/items/itemConfig.txt"));
    }
};

TEST_F(SampleConfigTest, TablesAreComplete) {
    // The leading 0 counts as an entry, so 100 entries mean 99 steps from level 1 to level 100. In
    // the same way, the 41 below means at least 40 player steps.
    EXPECT_EQ(ConfigMng::heroExps().size(), 100u);
    EXPECT_EQ(ConfigMng::propExps().size(), 15u);
    EXPECT_GE(ConfigMng::userExps().size(), 41u);
    ASSERT_EQ(ConfigMng::vips().size(), 11u);
    // Starts at 2 so that both sides are configured levels; index 0 is the blank entry.
    for (std::size_t i = 2; i < ConfigMng::vips().size(); ++i)
        EXPECT_GT(ConfigMng::vips()[i]->curExp, ConfigMng::vips()[i - 1]->curExp);
    for (int bid : {ConfigConst::VIGOUR, ConfigConst::SILVER, ConfigConst::GOLD, ConfigConst::HONOUR,
                    ConfigConst::NEW_BOX})
        EXPECT_TRUE(ItemMng::getItemByBId(bid)) << bid;
    EXPECT_TRUE(ItemMng::getItemByBId<Item>(ConfigConst::NEW_GIFT, false));
    auto found1 = required<Scene>(5999, false);
    EXPECT_TRUE(found1->isJJC());
    auto found2 = required<Scene>(5998, false);
    EXPECT_TRUE(found2->isBesiegeCity());
    EXPECT_FALSE(ItemMng::appItems().empty());
    EXPECT_FALSE(ItemMng::jjcRewardItems().empty());
    EXPECT_FALSE(ItemMng::jjcExchangItems().empty());
}

TEST_F(SampleConfigTest, EveryRecordReadsAndItsReferencesResolve) {
    notes.clear();
    bool taverel = false;
    std::vector<int> ids;
    // The identifiers are copied first, so no lookup runs while the map is being iterated.
    for (const auto& [bid, entry] : ItemMng::allConfig())
        ids.push_back(bid);
    for (int bid : ids) {
        // A lookup with the wrong type gives null, so asking for each type in turn sorts the
        // records without reading their type number.
        if (auto hero = ItemMng::getItemByBId<Hero>(bid)) {
            taverel = taverel || hero->name == "Taverel";
            EXPECT_TRUE(hero->skill()) << bid;
            // Far more experience than the table asks for must stop at the top level, 100, and not
            // run past the table.
            hero->setTotalExp(1e7);
            EXPECT_EQ(hero->level(), 100);
            EXPECT_GT(hero->strength, 0);
        }
        if (auto monster = ItemMng::getItemByBId<Monster>(bid, false)) {
            EXPECT_TRUE(monster->skill()) << bid;
            // The result is not needed. The call makes the drop list resolve its identifiers, and
            // a miss would show in the notes checked at the end.
            monster->drops();
        }
        if (auto box = ItemMng::getItemByBId<Box>(bid)) {
            EXPECT_FALSE(box->tipContent().empty()) << bid;
        }
    }
    EXPECT_TRUE(taverel);
    std::set<int> types;
    for (const auto& copy : ItemMng::allCopys()) {
        types.insert(copy->type);
        ASSERT_FALSE(copy->scenes().empty()) << copy->bId;
        for (const auto& scene : copy->scenes()) {
            EXPECT_TRUE(scene->boss()) << scene->bId;
            EXPECT_FALSE(scene->drops().empty()) << scene->bId;
            EXPECT_EQ(scene->copy(), copy);
        }
        copy->reset();
    }
    // The sample must contain at least one dungeon of each of the four types, and none of another
    // type.
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4}));
    // The text after "<<" is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(notes.empty()) << notes.front().msg;
}

TEST_F(SampleConfigTest, RulesAndForbiddenWordsRead) {
    std::string xml = "<clientconfig>";
    // CDATA lets the rule files hold "<" and "&" unescaped. The forbidden words are inserted as
    // plain text, so that file must not contain such characters.
    for (const char* rule :
         {"VIP", "auction", "bara", "bag", "enhance", "inlay", "jjc", "dmcs", "equip", "wghc"})
        xml += std::string("<config name=\"") + rule + ".rule\"><![CDATA[" +
               readFile(SOURCE / "assets-src/clientconfig" / (std::string(rule) + ".rule")) + "]]></config>";
    xml += "<config name=\"forbidden.txt\">" + readFile(SOURCE / "assets-src/clientconfig/forbidden.txt") +
           "</config>";
    ItemMng::loadClientConfig(xml + "</clientconfig>");
    // value_or makes a missing rule and an empty one fail in the same way.
    for (const char* rule :
         {"VIP", "auction", "bara", "bag", "enhance", "inlay", "jjc", "dmcs", "equip", "wghc"})
        EXPECT_FALSE(ItemMng::getRuleConfig(std::string(rule) + ".rule").value_or("").empty()) << rule;
    EXPECT_GE(ItemMng::forbiddens().size(), 10u);
    EXPECT_TRUE(ItemMng::hasForbiddenStr("我是管理员"));
}

// The configurations as packaged beside the client: the same records and rules come back.
TEST(PackagedConfigTest, ReadsThroughThePackagedFiles) {
    // This test has no fixture, so it opens its own context and runs without the hooks that
    // ItemConfigTest installs.
    GameTestContext context;
    const auto savedRoot = engine::PackagedFiles::root();
    // The root has to be put back at the end. The checks in between use EXPECT, which carries on
    // after a failure, so that line is still reached.
    engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
    ItemMng::initClientConfig();
    ItemMng::initItemConfig(nlohmann::json::array({nlohmann::json::array()}));
    EXPECT_TRUE(ItemMng::getRuleConfig("bag.rule"));
    EXPECT_TRUE(ItemMng::hasForbiddenStr("管理员"));
    EXPECT_EQ(ConfigMng::heroExps().size(), 100u);
    EXPECT_TRUE(ItemMng::getItemByBId<Scene>(5999, false));
    engine::PackagedFiles::setRoot(savedRoot);
}

// The sample data reads like a game's: cards of higher quality grow faster and may rise to more
// stars, each type leads with its own attribute, and no value carries float noise.
TEST_F(SampleConfigTest, SampleCardsFollowQualityAndType) {
    std::vector<std::shared_ptr<Hero>> cards;
    for (int bid = 10001; bid <= 10012; ++bid)
        if (auto hero = ItemMng::getItemByBId<Hero>(bid)) cards.push_back(hero);
    ASSERT_FALSE(cards.empty());
    // Brings a copy to star 1 and level 50, so two cards are compared on equal terms and the
    // listed card keeps its own level. The sum covers the four main attributes at the front of the
    // array.
    auto grown = [](const Hero& h) {
        auto copy = std::static_pointer_cast<Hero>(h.clone());
        copy->setStar(1);
        copy->setLevel(50);
        const auto a = copy->attris();
        return a[0] + a[1] + a[2] + a[3];
    };
    for (const auto& a : cards) {
        EXPECT_GE(a->maxStar, a->star()) << a->name;
        for (const auto& b : cards) {
            // Each pair comes up in both orders, and just the order with the strictly higher
            // quality first is compared. This also skips a card against itself.
            if (a->quality <= b->quality) continue;
            EXPECT_GT(a->maxStar, b->maxStar) << a->name << " " << b->name;
            if (a->major == b->major) {
                EXPECT_GT(grown(*a), grown(*b)) << a->name << " " << b->name;
            }
        }
    }
    // Maps a card type to its place in attris(), where agility and intelligence are swapped
    // relative to the type numbers. Entry 0 is filler, since the loop skips types outside 1 to 4.
    const int leading[] = {0, 0, 2, 1, 3}; // type 1 strength, 2 agility, 3 intelligence, 4 nimbleness
    for (const auto& h : cards) {
        if (h->major < 1 || h->major > 4) continue;
        auto copy = std::static_pointer_cast<Hero>(h->clone());
        copy->setLevel(30);
        const auto a = copy->attris();
        // On a tie max_element gives the first position, so a tied lead passes only for the
        // attribute that stands earlier.
        EXPECT_EQ(std::max_element(a.begin(), a.begin() + 4) - a.begin(), leading[h->major]) << h->name;
    }
    const std::string config = readFile(SOURCE / "assets-src/items/itemConfig.txt");
    // Long runs of one digit are the mark of binary rounding: 1.1 printed in full becomes
    // 1.1000000000000001, and other values end in a row of nines.
    EXPECT_EQ(config.find("00000000"), std::string::npos);
    EXPECT_EQ(config.find("99999999"), std::string::npos);
}

TEST_F(SampleConfigTest, SideGamesFightMonstersOfTheirLevelAndSchedulesCoverEvenDates) {
    bool evenDates = false;
    for (const auto& dungeon : ItemMng::allCopys()) {
        // Checked before the type filter below, which would otherwise skip the activity dungeons.
        // One that has nextTimeType 2 is enough.
        evenDates = evenDates || (dungeon->type == Copy::ACTIVITY && dungeon->nextTimeType == 2);
        if (dungeon->type != Copy::SMALL_GAME) continue;
        for (const auto& scene : dungeon->scenes()) {
            auto boss = scene->boss();
            ASSERT_TRUE(boss) << scene->name;
            // The boss may be up to 3 levels away on either side: a required level of 20 allows 17
            // to 23.
            EXPECT_NEAR(boss->level(), dungeon->requiredLevel, 3) << scene->name;
        }
    }
    EXPECT_TRUE(evenDates);
}
