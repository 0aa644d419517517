#include "ItemTestSupport.h"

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
        playerLevel = 40;
        load(readFile(SOURCE / "assets-src/items/itemConfig.txt"));
    }
};

TEST_F(SampleConfigTest, TablesAreComplete) {
    EXPECT_EQ(ConfigMng::heroExps().size(), 100u);
    EXPECT_EQ(ConfigMng::propExps().size(), 15u);
    EXPECT_GE(ConfigMng::userExps().size(), 41u);
    ASSERT_EQ(ConfigMng::vips().size(), 11u);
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
    for (const auto& [bid, entry] : ItemMng::allConfig())
        ids.push_back(bid);
    for (int bid : ids) {
        if (auto hero = ItemMng::getItemByBId<Hero>(bid)) {
            taverel = taverel || hero->name == "Taverel";
            EXPECT_TRUE(hero->skill()) << bid;
            hero->setTotalExp(1e7);
            EXPECT_EQ(hero->level(), 100);
            EXPECT_GT(hero->strength, 0);
        }
        if (auto monster = ItemMng::getItemByBId<Monster>(bid, false)) {
            EXPECT_TRUE(monster->skill()) << bid;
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
    EXPECT_EQ(types, (std::set<int>{1, 2, 3, 4}));
    EXPECT_TRUE(notes.empty()) << notes.front().msg;
}

TEST_F(SampleConfigTest, RulesAndForbiddenWordsRead) {
    std::string xml = "<clientconfig>";
    for (const char* rule :
         {"VIP", "auction", "bara", "bag", "enhance", "inlay", "jjc", "dmcs", "equip", "wghc"})
        xml += std::string("<config name=\"") + rule + ".rule\"><![CDATA[" +
               readFile(SOURCE / "assets-src/clientconfig" / (std::string(rule) + ".rule")) + "]]></config>";
    xml += "<config name=\"forbidden.txt\">" + readFile(SOURCE / "assets-src/clientconfig/forbidden.txt") +
           "</config>";
    ItemMng::loadClientConfig(xml + "</clientconfig>");
    for (const char* rule :
         {"VIP", "auction", "bara", "bag", "enhance", "inlay", "jjc", "dmcs", "equip", "wghc"})
        EXPECT_FALSE(ItemMng::getRuleConfig(std::string(rule) + ".rule").value_or("").empty()) << rule;
    EXPECT_GE(ItemMng::forbiddens().size(), 10u);
    EXPECT_TRUE(ItemMng::hasForbiddenStr("我是管理员"));
}

// The configurations as packaged beside the client: the same records and rules come back.
TEST(PackagedConfigTest, ReadsThroughThePackagedFiles) {
    GameTestContext context;
    const auto savedRoot = engine::PackagedFiles::root();
    engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
    ItemMng::initClientConfig();
    ItemMng::initItemConfig(nlohmann::json::array({nlohmann::json::array()}));
    EXPECT_TRUE(ItemMng::getRuleConfig("bag.rule"));
    EXPECT_TRUE(ItemMng::hasForbiddenStr("管理员"));
    EXPECT_EQ(ConfigMng::heroExps().size(), 100u);
    EXPECT_TRUE(ItemMng::getItemByBId<Scene>(5999, false));
    engine::PackagedFiles::setRoot(savedRoot);
}
