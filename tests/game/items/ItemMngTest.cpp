/*
 * Follows item text from its raw records to what the managers answer. Loading splits the text at
 * blank lines, merges the overrides and fills the level tables and derived lists; lookups by
 * identifier then give shared prototypes or clones. Building happens once per game context, so a
 * test that needs a second build opens a fresh one. The last group feeds client XML through the
 * same manager and reads back interface nodes, rules and forbidden words.
 */
#include "ItemTestSupport.h"
#include "OwnTempDir.h"

#include <filesystem>
#include <fstream>

#include "engine/io/PackagedFiles.h"
#include "engine/io/Zlib.h"
#include "game/configs/FileMng.h"

#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Item.h"
#include "game/common/items/Monster.h"
#include "game/common/items/Skill.h"
#include "game/common/items/Vip.h"

namespace {
// Identifiers count up from "from" and values rise in tens: levels(1, 5, 0, key) gives 1_0 to 5_0
// with 10 to 50.
std::string levels(int from, int count, int type, const char* key) {
    std::string text;
    for (int i = 0; i < count; ++i)
        text += std::to_string(from + i) + "_" + std::to_string(type) + ":#" + key + ":" +
                std::to_string(10 * (i + 1)) + "#\n\n";
    return text;
}
std::string vipRecords() {
    std::string text;
    for (int i = 1; i <= 10; ++i)
        text += std::to_string(110000 + i) + "_11:#名称:VIP" + std::to_string(i) +
                "##经验:" + std::to_string(i * 100) + "#\n\n";
    return text;
}
} // namespace

TEST_F(ItemConfigTest, SplitsRecordsAndSkipsMalformedOnes) {
    // Just 6001 and 6003 survive, the latter although blanks surround its identifier and type. The
    // last four have a valid head but lack a readable value, so they are not stored and the
    // experience tables keep nothing but their leading 0. " 5" counts as unreadable because the
    // table match allows no blank.
    load("\n\n\n6001_6:#名称:狼#\n\n"
         "no underscore:#名称:x#\n\n"
         "6002_6 no colon\n\n"
         "0_6:#名称:zero#\n\n"
         "-3_6:#名称:neg#\n\n"
         "abc_6:#名称:nan#\n\n"
         " 6003 _ 6 :#名称:熊#\n\n"
         "7_0:#等级:1#\n\n"
         "8_20:#名称:x#\n\n"
         "9_21:#经验基数:#\n\n"
         "10_23:#经验: 5#\n\n\n\n");
    EXPECT_TRUE(ItemMng::getItemByBId<Monster>(6001, false));
    auto found1 = required<Monster>(6003, false);
    EXPECT_EQ(found1->name, "熊");
    EXPECT_EQ(ItemMng::allConfig().size(), 2u);
    EXPECT_EQ(ConfigMng::userExps(), std::vector<double>{0});
    EXPECT_EQ(ConfigMng::heroExps(), std::vector<double>{0});
    EXPECT_EQ(ConfigMng::propExps(), std::vector<double>{0});
    EXPECT_TRUE(noted("Item配置"));
}

TEST_F(ItemConfigTest, FirstRecordOfAnIdentifierWinsAndOverridesComeFirst) {
    // Identifier 6002 appears three times: twice as an override and once in the text. The first
    // override wins, so precedence follows the order overrides, then text, with the first entry
    // kept in both.
    load("6001_6:#名称:file#\n\n6001_6:#名称:second#\n\n6002_6:#名称:file2#",
         {"6002_6:#名称:override#", "6002_6:#名称:override again#"});
    auto found2 = required<Monster>(6001, false);
    EXPECT_EQ(found2->name, "file");
    auto found3 = required<Monster>(6002, false);
    EXPECT_EQ(found3->name, "override");
}

TEST_F(ItemConfigTest, OverridesTakeThePlaceOfTheRecordTheyReplace) {
    load(levels(1, 5, 0, "升级所需求经验") + vipRecords() + levels(3001, 2, 21, "经验基数"),
         {"3_0:#升级所需求经验:999#", "110003_11:#名称:V3#\n#经验:333#", "9999_0:#升级所需求经验:77#"});
    // Position is the level, so an override must not move its neighbours: 999 stays at index 3,
    // where 30 was. 9999_0 replaces nothing and is appended as index 6. The vips list has 11
    // entries because a blank one precedes the ten records.
    EXPECT_EQ(ConfigMng::userExps(), (std::vector<double>{0, 10, 20, 999, 40, 50, 77}));
    ASSERT_EQ(ConfigMng::vips().size(), 11u);
    EXPECT_EQ(ConfigMng::vips()[3]->curExp, 333);
    EXPECT_EQ(ConfigMng::vips()[3]->name, "V3");
    EXPECT_EQ(ConfigMng::vips()[4]->curExp, 400);
    EXPECT_EQ(ConfigMng::heroExps(), (std::vector<double>{0, 10, 20}));
}

TEST_F(ItemConfigTest, OnlyTheFirstLoadBuilds) {
    load("6001_6:#名称:a#");
    // A second load in the same context is ignored as a whole, so even an identifier that is new
    // to it stays unknown.
    load("6002_6:#名称:b#");
    EXPECT_TRUE(ItemMng::getItemByBId<Monster>(6001));
    EXPECT_FALSE(ItemMng::getItemByBId<Monster>(6002));
}

TEST_F(ItemConfigTest, LookupsByIdentifier) {
    load("6001_6:#名称:狼#\n\n7001_7:#名称:斩#\n\n1_0:#升级所需求经验:5#\n\n4001_4:#名称:山#\n\n6009_6:#名称:"
         "未用#");
    // After loading, an entry is still a raw Item with its text intact, here for a record that
    // nothing has looked up yet.
    ASSERT_TRUE(std::holds_alternative<std::shared_ptr<Item>>(ItemMng::allConfig().at(6009)));
    EXPECT_EQ(std::get<std::shared_ptr<Item>>(ItemMng::allConfig().at(6009))->desc, "#名称:未用#");
    // Drops what loading may have noted, so the next checks see the lookups alone. Zero and
    // negative identifiers give nothing silently, while an unknown positive one leaves a note.
    notes.clear();
    EXPECT_FALSE(ItemMng::getItemByBId(0));
    EXPECT_FALSE(ItemMng::getItemByBId(-5));
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(ItemMng::getItemByBId(4242));
    EXPECT_TRUE(noted("Item配置错误，没有找到bid 4242"));

    // With false the shared prototype comes back, the same pointer each time, so a change to it is
    // seen by later callers. With true each call gives a separate clone.
    auto a = required<Monster>(6001, false);
    EXPECT_EQ(a, ItemMng::getItemByBId<Monster>(6001, false));
    auto c1 = required<Monster>(6001);
    auto c2 = required<Monster>(6001);
    EXPECT_NE(c1, c2);
    EXPECT_NE(c1, a);
    EXPECT_EQ(c1->name, "狼");

    // Records without a copy give the prototype; the wrong type gives nothing.
    EXPECT_EQ(ItemMng::getItemByBId<Skill>(7001, true), ItemMng::getItemByBId<Skill>(7001, false));
    EXPECT_EQ(ItemMng::getItemByBId<Copy>(4001, true), ItemMng::getItemByBId<Copy>(4001, false));
    auto found4 = required<Item>(1, true);
    EXPECT_EQ(found4->type, Item::EXP);
    EXPECT_FALSE(ItemMng::getItemByBId<Hero>(6001));
    EXPECT_FALSE(ItemMng::getItemByBId<Skill>(6001));
    // The untyped lookup does not hand out a skill, and a monster is not returned as a raw Item
    // although its entry started as one.
    EXPECT_FALSE(ItemMng::getItemByBId(7001));
    EXPECT_FALSE(ItemMng::getItemByBId<Item>(6001));
}

TEST_F(ItemConfigTest, EffectScales) {
    load("20001_20:#名称:卡牌变化##比例:1.5#\n\n20002_20:#名称:卡牌变化##比例:2#\n\n20003_20:#名称:爆气##"
         "比例:x#");
    // Of two records with one name the later scale counts, 2 over 1.5, unlike identifiers, where
    // the first wins. An unknown name and an unreadable scale both fall back to 1, which leaves a
    // multiplied value unchanged.
    EXPECT_EQ(ItemMng::getEffectScaleByName("卡牌变化"), 2);
    EXPECT_EQ(ItemMng::getEffectScaleByName("没有"), 1);
    EXPECT_EQ(ItemMng::getEffectScaleByName("爆气"), 1);
}

TEST_F(ItemConfigTest, DerivedListsKeepRecordOrder) {
    load("22001_22:#金子:60#\n\n12001_12:#名称:a#\n\n13001_13:#名称:b#\n\n4002_4:#名称:二#\n\n4001_4:#名称:"
         "一#\n\n22002_22:#"
         "金子:300#");
    ASSERT_EQ(ItemMng::appItems().size(), 2u);
    EXPECT_EQ(ItemMng::appItems()[1]->bid, 22002);
    EXPECT_EQ(ItemMng::jjcExchangItems().size(), 1u);
    EXPECT_EQ(ItemMng::jjcRewardItems().size(), 1u);
    ASSERT_EQ(ItemMng::allCopys().size(), 2u);
    // 4002 stands before 4001 in the text and stays first, so the list is not sorted by
    // identifier.
    EXPECT_EQ(ItemMng::allCopys()[0]->name, "二");
    // The blank entry is there even when the text has no VIP record, so index 0 can be read after
    // any such load.
    ASSERT_EQ(ConfigMng::vips().size(), 1u);
    EXPECT_EQ(ConfigMng::vips()[0]->curExp, 0);
}

// The packaged item configuration in a folder of its own.
class PackagedItemConfigTest : public ItemConfigTest {
protected:
    // The base runs first to install the hooks. The previous root is kept for TearDown, and the
    // folder must exist before a test can write the configuration into it.
    void SetUp() override {
        ItemConfigTest::SetUp();
        savedRoot = engine::PackagedFiles::root();
        root = ownDir.path();
        std::filesystem::create_directories(root / "assets/configs");
        engine::PackagedFiles::setRoot(root);
    }
    void TearDown() override {
        // The root is put back before the folder goes, so it never names a deleted folder.
        engine::PackagedFiles::setRoot(savedRoot);
        std::filesystem::remove_all(root);
        ItemConfigTest::TearDown();
    }
    OwnTempDir ownDir{"elm-items"};
    std::filesystem::path savedRoot, root;
};

TEST_F(PackagedItemConfigTest, InitItemConfigTakesTheReplyList) {
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // initItemConfig reads them.
    std::ofstream(root / "assets/configs/itemConfig", std::ios::binary)
        << engine::deflate("6002_6:#名称:包内#");
    // The records sit in the inner array of the reply. The number 5 among them is passed over, and
    // the text record is merged with the packaged one.
    ItemMng::initItemConfig(nlohmann::json::array({nlohmann::json::array({"6001_6:#名称:服务器#", 5})}));
    EXPECT_EQ(required<Monster>(6001, false)->name, "服务器");
    EXPECT_EQ(required<Monster>(6002, false)->name, "包内");
    EXPECT_FALSE(ItemMng::itemConfigError());
}

TEST_F(PackagedItemConfigTest, MissingOrCorruptConfigurationStopsWithTheFileName) {
    // The empty string stands for no file at all, the other for a file that cannot be inflated.
    for (const char* bytes : {"", "not zlib"}) {
        // Each round needs its own context, because the successful build at the end of the first
        // would make the second round's calls do nothing.
        GameContext::Scope fresh;
        std::filesystem::remove(root / "assets/configs/itemConfig");
        if (*bytes) std::ofstream(root / "assets/configs/itemConfig", std::ios::binary) << bytes;
        std::string told;
        FileMng::onUnusable() = [&](const std::string& message) { told = message; };
        ItemMng::initItemConfig(nlohmann::json::array({nlohmann::json::array({"6001_6:#名称:服务器#"})}));
        ASSERT_TRUE(ItemMng::itemConfigError()) << bytes;
        EXPECT_NE(told.find("assets/configs/itemConfig"), std::string::npos) << told;
        // Nothing was built, so a later reply may still build it.
        EXPECT_FALSE(ItemMng::getItemByBId<Monster>(6001, false));
        std::ofstream(root / "assets/configs/itemConfig", std::ios::binary)
            << engine::deflate("6002_6:#名称:包内#");
        // An empty reply brings no overrides, so 6002 can come just from the file that is now
        // readable.
        ItemMng::initItemConfig(nlohmann::json::array());
        EXPECT_TRUE(ItemMng::getItemByBId<Monster>(6002, false)) << bytes;
    }
}

class ClientConfigTest : public ItemConfigTest {};

TEST_F(ClientConfigTest, EntriesByName) {
    pugi::xml_node pictures;
    // A pugixml node is a light handle into its document. Reading it after the load works only as
    // long as the parsed document is kept.
    ItemMng::pictureConfig() = [&](const pugi::xml_node& pic) { pictures = pic; };
    ItemMng::loadClientConfig("<root>"
                              "<config name=\"Login.ui\"><u a=\"1\"/></config>"
                              "<config name=\"map1.map\"><m id=\"m1\"/></config>"
                              "<config name=\"base.xml\"><TextureAtlas imagePath=\"base\"/></config>"
                              "<config name=\"base.xml\"><TextureAtlas imagePath=\"again\"/></config>"
                              "<config name=\"pictures.config\"><pic><p f=\"a\"/></pic><pic/></config>"
                              "<config name=\"bag.rule\">\n  line1\r\nline2\rline3\nline4  \n</config>"
                              "<other name=\"x.ui\"><u/></other>"
                              "</root>");
    EXPECT_STREQ(ItemMng::getXMLConfig("Login.ui").attribute("a").value(), "1");
    EXPECT_STREQ(ItemMng::getXMLConfig("map1.map").attribute("id").value(), "m1");
    // A repeated entry name takes the last entry, the reverse of the rule for item identifiers.
    EXPECT_STREQ(ItemMng::getXMLConfig("base.xml").attribute("imagePath").value(), "again");
    EXPECT_STREQ(pictures.child("p").attribute("f").value(), "a");
    // Both ends are trimmed and "\r\n" becomes "\n", but the lone "\r" survives. Default pugixml
    // parsing would turn that into "\n" too, so its line-end conversion must stay off.
    EXPECT_EQ(ItemMng::getRuleConfig("bag.rule"), "line1\nline2\rline3\nline4");
    notes.clear();
    // Entries count only under "config" elements, and a rule is not reachable as XML. Each of the
    // three misses leaves one note.
    EXPECT_FALSE(ItemMng::getXMLConfig("x.ui"));
    EXPECT_FALSE(ItemMng::getRuleConfig("none.rule"));
    EXPECT_FALSE(ItemMng::getXMLConfig("bag.rule"));
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[0].msg, "没有x.uiXML配置！");
    EXPECT_EQ(notes[1].msg, "没有none.rulerule配置！");
    EXPECT_EQ(notes[0].level, DebugMng::ERROR);
}

TEST_F(ClientConfigTest, ForbiddenWords) {
    ItemMng::loadClientConfig(
        "<root><config name=\"forbidden.txt\">\r\n坏蛋\r\nabcdefgh\n\n\r\nx\r\n</config></root>");
    EXPECT_EQ(ItemMng::forbiddens(), (std::vector<std::string>{"坏蛋", "abcdefgh", "x"}));
    EXPECT_TRUE(ItemMng::hasForbiddenStr("你是坏蛋吗"));
    EXPECT_FALSE(ItemMng::hasForbiddenStr("X"));
    // The mask has one star per character, not per byte, and stops at six: the eight letters of
    // "abcdefgh" become six stars. Every occurrence is replaced, and matching is case-sensitive.
    EXPECT_EQ(ItemMng::replaceForbiddenStr("坏蛋和坏蛋"), "**和**");
    EXPECT_EQ(ItemMng::replaceForbiddenStr("1abcdefgh2"), "1******2");
    EXPECT_EQ(ItemMng::replaceForbiddenStr("xx"), "**");
    EXPECT_EQ(ItemMng::replaceForbiddenStr(""), "");
}

TEST_F(ClientConfigTest, MalformedXmlKeepsNothing) {
    ItemMng::loadClientConfig("<root><config name=\"a.ui\"><u/>");
    // pugixml may leave a partly built tree after an error, so the parse result has to be checked
    // before entries are taken; otherwise a.ui would be found here.
    EXPECT_FALSE(ItemMng::getXMLConfig("a.ui"));
    ItemMng::loadClientConfig("");
    EXPECT_TRUE(ItemMng::forbiddens().empty());
}
