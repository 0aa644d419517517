/*
 * Reads one or two records of each smaller kind and checks the fields whose format has a twist.
 * Boxes come first, because their tip lines are put together from other records by identifier and
 * so need the shared currencies and cards. For buffs and currencies the tests change the prototype
 * and then clone it, which shows what a clone carries over. Gold packages and arena records are
 * built by hand from the raw items in the manager's lists.
 */
#include "ItemTestSupport.h"

#include "game/common/items/AppItem.h"
#include "game/common/items/Box.h"
#include "game/common/items/Buff.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Item.h"
#include "game/common/items/JJCExchange.h"
#include "game/common/items/JJCReward.h"
#include "game/common/items/Skill.h"
#include "game/common/items/System.h"
#include "game/common/items/Vip.h"
#include "game/common/vo/BoxGetVO.h"

namespace {
// The two cards are named so that one name begins the other, which would trip a duplicate check
// that searches the text of earlier lines.
std::string currencies() {
    return "21001_21:#经验基数:100#\n\n"
           "100002_10:#名称:银子##品质:1##形象:silver#\n\n"
           "100003_10:#名称:金子##品质:5#\n\n"
           "10001_1:#名称:苍岚##卡片品质:3#\n\n"
           "10002_1:#名称:苍岚王##卡片品质:2#\n\n";
}
// Copies the text out, so the result stays valid after the box is gone.
std::vector<std::string> lines(Box& box) {
    std::vector<std::string> out;
    for (const auto& l : box.tipContent())
        out.push_back(l->content);
    return out;
}
} // namespace

TEST_F(ItemConfigTest, BoxTipLines) {
    // The lists are matched by position: 100002 takes 100 and 300, and the two skipped entries
    // still use up their 5 and 1. A range is shown when minimum and maximum differ; otherwise the
    // line shows the single number.
    load(currencies() + "140001_14:#名称:箱##品质:2##使用等级:5##资源数量:9#"
                        "#资源ID和概率:100002,50|100003|4242,1##资源数量:100|5|1##资源数量最大值:300|5|1#"
                        "#道具ID和概率:10002,5|10001,5##道具数量:1|1##道具数量最大值:1|1#");
    auto box = required<Box>(140001);
    EXPECT_EQ(box->levelShow(), "lv5");
    // 100003 has no chance part and is not listed; 4242 is unknown; 苍岚 is its own name, though the
    // line of 苍岚王 holds it.
    ASSERT_EQ(lines(*box), (std::vector<std::string>{"银子 *100~300", "苍岚王 *1", "苍岚 *1"}));
    // The colour comes from the quality of the listed item, 1 for the silver and 2 for the card,
    // not from that of the box.
    EXPECT_EQ(box->tipContent()[0]->color, 0xFFFFFFu);
    EXPECT_EQ(box->tipContent()[1]->color, 0x00CC00u);
    // The lines are built once and the same list is returned on later calls.
    EXPECT_EQ(&box->tipContent(), &box->tipContent());
}

TEST_F(ItemConfigTest, BoxTipStopsAtNineLines) {
    std::string config = currencies();
    std::string ids, counts;
    for (int i = 1; i <= 12; ++i) {
        config +=
            std::to_string(100100 + i) + "_10:#名称:币" + std::string(1, char('a' + i)) + "##品质:2#\n\n";
        if (i > 1) {
            ids += "|";
            counts += "|";
        }
        ids += std::to_string(100100 + i) + ",1";
        counts += "1";
    }
    // The second box has its list cut just before "|100110", which leaves nine identifiers, 100101
    // to 100109. Its count lists keep twelve parts, and the surplus does no harm.
    load(config + "140001_14:#资源ID和概率:" + ids + "##资源数量:" + counts + "##资源数量最大值:" + counts +
         "#\n\n140002_14:#资源ID和概率:" + ids.substr(0, ids.find("100110") - 1) + "##资源数量:" + counts +
         "##资源数量最大值:" + counts + "#");
    auto twelve = lines(*ItemMng::getItemByBId<Box>(140001));
    ASSERT_EQ(twelve.size(), 10u);
    EXPECT_EQ(twelve.back(), "......");
    // Nine entries give the same ten lines as twelve: the dots follow as soon as the ninth line is
    // written, even when nothing is left out.
    EXPECT_EQ(lines(*ItemMng::getItemByBId<Box>(140002)), twelve);
}

TEST_F(ItemConfigTest, BoxCloneSharesTheTipLines) {
    // The maximum is "01" against a minimum of "1". They are equal as numbers but differ as text,
    // and the text decides, so the range "1~01" appears.
    load(currencies() + "140001_14:#名称:箱##资源ID和概率:100002,5##资源数量:1##资源数量最大值:01#");
    auto proto = required<Box>(140001, false);
    // The lock belongs to one instance: setting it on the prototype must not lock the clones made
    // later.
    proto->isLocked = true;
    auto copy = required<Box>(140001);
    EXPECT_FALSE(copy->isLocked);
    EXPECT_EQ(lines(*copy), (std::vector<std::string>{"银子 *1~01"}));
    EXPECT_EQ(lines(*proto), lines(*copy));
}

TEST_F(ItemConfigTest, SkillRecord) {
    load("7001_7:#名称:烈焰斩##名字:n##始发动画:b##飞行动画:f##弹道音效:21##受击动画:h##命中音效:31#"
         "#特效类型:2##坐标:0|595,330##抖屏:1##黑底:2##红白:1##技能说明:说 明#\n\n"
         "7002_7:#坐标:595##名称:x#\n\n7003_7:#坐标:1,2#\n\n7004_7:#坐标:a|7,#");
    auto s = required<Skill>(7001);
    EXPECT_EQ(s->flysnd, "21");
    EXPECT_EQ(s->hitsnd, "31");
    EXPECT_EQ(s->effecType, 2);
    // The coordinates are taken from the part after "|", so "0|595,330" gives 595 and 330. Without
    // a "|", as in the two records of the loop below, both stay 0, even for "1,2".
    EXPECT_EQ(s->x, 595);
    EXPECT_EQ(s->y, 330);
    // These flags are on for 1 and off for 2, so a test for non-zero would switch isBlack on.
    EXPECT_TRUE(s->isShake);
    EXPECT_FALSE(s->isBlack);
    EXPECT_TRUE(s->isRedWhite);
    EXPECT_EQ(s->desc, "说明");
    for (int bid : {7002, 7003}) {
        auto other = required<Skill>(bid);
        EXPECT_EQ(other->x, 0);
        EXPECT_EQ(other->y, 0);
    }
    auto found1 = required<Skill>(7004);
    EXPECT_EQ(found1->x, 7);
}

TEST_F(ItemConfigTest, BuffSystemAndGoldPackage) {
    load("8001_8:#名称:灼烧##效果:burn##形象:fire##说明:持续##等级:2#\n\n100002_10:#名称:银子##品质:1#\n\n"
         "22001_22:#美元:0.99##人民币:6##金子:60##形象:1#");
    auto proto = required<Buff>(8001, false);
    // A buff clone drops both count and id. A currency clone, further down, keeps num and drops
    // just the id.
    proto->count = 3;
    proto->id = 9;
    auto buff = required<Buff>(8001);
    EXPECT_EQ(buff->animation, "burn");
    EXPECT_EQ(buff->level, 2);
    EXPECT_EQ(*buff->role(), "fire");
    EXPECT_EQ(buff->count, 0);
    EXPECT_EQ(buff->id, 0);
    auto silver = required<System>(100002, false);
    silver->num = 500;
    silver->id = 4;
    auto gain = required<System>(100002);
    EXPECT_EQ(gain->num, 500);
    EXPECT_EQ(gain->id, 0);
    AppItem app(*ItemMng::appItems().at(0));
    EXPECT_EQ(app.us, 0.99);
    EXPECT_EQ(app.rmb, 6);
    EXPECT_EQ(app.gold, 60);
    EXPECT_EQ(app.role, "1");
}

TEST_F(ItemConfigTest, VipRecord) {
    load("110001_11:#名称:VIP1##经验:100##第六战斗栏:2##背包容量: 12##十连抽:1#\n\n"
         "110002_11:#第六战斗栏:1#");
    ASSERT_EQ(ConfigMng::vips().size(), 3u);
    const Vip& blank = *ConfigMng::vips()[0];
    // Index 0 is the blank entry that comes before the configured records, so the first record is
    // at index 1.
    EXPECT_EQ(blank.curExp, 0);
    EXPECT_FALSE(blank.is6thOn);
    EXPECT_EQ(blank.extraPocketNum, 0);
    const Vip& v = *ConfigMng::vips()[1];
    EXPECT_EQ(v.bId, 110001);
    EXPECT_FALSE(v.is6thOn);
    // The value is written " 12". It still reads as 12 because blanks are removed from field
    // values, unlike in the experience tables.
    EXPECT_EQ(v.extraPocketNum, 12);
    EXPECT_TRUE(v.isLottery10);
    EXPECT_TRUE(ConfigMng::vips()[2]->is6thOn);
}

TEST_F(ItemConfigTest, ArenaRecords) {
    load(currencies() + "13001_13:#名称:第一##奖励物品ID:100003##序号:1##最高名次:1##最低名次:1#\n\n"
                        "13002_13:#奖励物品ID:4242##最高名次:2##最低名次:10#\n\n"
                        "12001_12:#名称:换##兑换物ID:10001##需要荣誉值:300#");
    JJCReward first(*ItemMng::jjcRewardItems().at(0));
    JJCReward range(*ItemMng::jjcRewardItems().at(1));
    // Both ends of the rank range count: 2 to 10 covers 2 and 10 but not 11, and 1 to 1 covers a
    // single rank.
    EXPECT_TRUE(first.appliesTo(1));
    EXPECT_FALSE(first.appliesTo(2));
    EXPECT_TRUE(range.appliesTo(2));
    EXPECT_TRUE(range.appliesTo(10));
    EXPECT_FALSE(range.appliesTo(11));
    // The target is the shared prototype, not a clone, so it must not be changed through this
    // pointer. An unknown identifier, such as 4242 in the second record, gives null instead of
    // failing.
    EXPECT_EQ(first.target(), ItemMng::getItemByBId(100003, false));
    EXPECT_EQ(first.target(), first.target());
    EXPECT_FALSE(range.target());
    JJCExchange exchange(*ItemMng::jjcExchangItems().at(0));
    EXPECT_EQ(exchange.honour, 300);
    EXPECT_EQ(exchange.target(), ItemMng::getItemByBId(10001, false));
}
