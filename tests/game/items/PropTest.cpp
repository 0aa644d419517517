/*
 * Checks how a prop turns its total experience into a level and its level into attributes and
 * text. The soul records (type 1) climb the shared experience table, while equipment (type 2)
 * takes the total directly as its enhance level. Each change of the total recomputes the derived
 * fields, which the description and attribute array then read. The last test follows that
 * recomputation through clone and on to the owning hero.
 */
#include "ItemTestSupport.h"

#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"

namespace {
// The first three records form the experience table {0, 10, 20, 30}. Adjacent literals are joined,
// so a "#" that ends one line and a "#" that starts the next make the "##" between two fields.
const char* CONFIG = "23001_23:#经验:10#\n\n23002_23:#经验:20#\n\n23003_23:#经验:30#\n\n"
                     "30001_3:#名称:狂怒之魂##道具类型:1##道具品质:2##道具成长:1.1##初始力量:10##初始敏捷:0#"
                     "#特殊效果:1|2##特殊效果概率:0.05|10##形象:soul1#\n\n"
                     "30002_3:#名称:盾##道具类型:2##道具品质:1##道具成长:1.1##普通攻击防御:10##特殊效果:1#"
                     "#特殊效果概率:0.05#\n\n"
                     "30003_3:#名称:素##道具类型:1##特殊效果:0##特殊效果概率:0##特殊说明:好#\n\n"
                     "30004_3:#名称:说##道具类型:2##特殊效果:3##特殊效果概率:0##特殊说明:两个字#\n\n"
                     "30005_3:#名称:序##道具类型:2##初始智慧:5##初始灵巧:7##特殊效果:0##特殊效果概率:0#";
} // namespace

class PropTest : public ItemConfigTest {
protected:
    void SetUp() override {
        ItemConfigTest::SetUp();
        load(CONFIG);
    }
    std::shared_ptr<Prop> prop(int bid) { return required<Prop>(bid); }
};

TEST_F(PropTest, SoulLevelsAndAttributes) {
    auto soul = prop(30001);
    EXPECT_EQ(soul->level(), 1);
    EXPECT_EQ(soul->levelShow(), "lv1");
    EXPECT_EQ(soul->levelShowColor(), 1);
    // From level 1, 10 leads to level 2 and 20 more to level 3. That leaves 5, short of the next
    // 30.
    soul->setTotalExp(35);
    EXPECT_EQ(soul->level(), 3);
    EXPECT_EQ(soul->curExp, 5);
    // 10 x 1.331 + 3 is 16.31, cut to 16. Agility has a base of 0 and gets no level bonus, so it
    // stays 0 instead of becoming 3.
    EXPECT_EQ(soul->strength, static_cast<int>(10 * std::pow(1.1, 3) + 3));
    EXPECT_EQ(soul->agility, 0);
    EXPECT_NEAR(soul->doubleAttack, 0.056, 1e-12);
    EXPECT_EQ(soul->angriy, 11);
    EXPECT_EQ(soul->specialDesc(), "二次攻击几率 +5.60%\n初始怒气值 +11.00\n");
    EXPECT_EQ(soul->exp, 8 + 3 * 2);
    soul->setLevel(2);
    EXPECT_EQ(soul->strength, 14); // 10 x 1.21 + 2
}

TEST_F(PropTest, EquipmentLevelIsItsEnhanceLevel) {
    auto equip = prop(30002);
    EXPECT_EQ(equip->level(), 0);
    // The chance moves by 0.003 per level and equals the configured 0.05 at level 1: 0.047 at
    // level 0, 0.056 at 3 and 0.068 at 7.
    EXPECT_NEAR(equip->doubleAttack, 0.047, 1e-12);
    // An effect the record does not list stays NaN rather than 0, so test it with isnan.
    EXPECT_TRUE(std::isnan(equip->angriy));
    EXPECT_EQ(equip->normalAttackDefence, 10);
    EXPECT_EQ(equip->exp, 0);
    equip->setTotalExp(7);
    EXPECT_EQ(equip->levelShow(), "+7");
    EXPECT_EQ(equip->levelShowColor(), 5);
    EXPECT_TRUE(std::isnan(equip->curExp));
    EXPECT_EQ(equip->specialDesc(), "普通攻击防御 +" + Prop::getSpecialAttriByType(5, 10 * std::pow(1.1, 7)) +
                                        "\n二次攻击几率 +6.80%\n");
}

TEST_F(PropTest, SpecialTextFallbacks) {
    EXPECT_EQ(prop(30003)->specialDesc(), "无");
    EXPECT_EQ(prop(30004)->specialDesc(), "两个字");
    auto p = prop(30005);
    EXPECT_EQ(p->intelligence, 5);
    EXPECT_EQ(p->nimbly, 7);
    EXPECT_EQ(p->agility, 0);
}

TEST_F(PropTest, AttributeHelpers) {
    EXPECT_EQ(Prop::getSpecialAttriNameByType(5), "R");
    EXPECT_EQ(Prop::getSpecialAttriNameByType(11), "X");
    EXPECT_EQ(Prop::getSpecialAttriNameByType(4), "");
    EXPECT_EQ(Prop::getSpecialAttriByType(10, 0.056), "5.60%");
    EXPECT_EQ(Prop::getSpecialAttriByType(6, 3), "3.00");
    // The array index is the type number used by the text helpers. An index without an effect
    // reads 0 here, not NaN.
    auto a = prop(30002)->attris();
    EXPECT_EQ(a[5], 10);
    EXPECT_NEAR(a[10], 0.047, 1e-12);
    EXPECT_EQ(a[11], 0);
}

TEST_F(PropTest, CloneRecomputesFromTotalAndTellsTheOwner) {
    // Counts how often the owner is told to recompute. The hook knows just identifier 77, so
    // nothing is counted before ownerId is set.
    int told = 0;
    struct Watch : Hero {
        int* n;
        explicit Watch(int* n) : n(n) {}
        void resetAddAttributes() override { ++*n; }
    };
    auto watch = std::make_shared<Watch>(&told);
    Prop::findOwner().install([&](int id) { return id == 77 ? std::shared_ptr<Hero>(watch) : nullptr; });
    auto soul = prop(30001);
    soul->setTotalExp(35);
    soul->ownerId = 77;
    soul->isLocked = true;
    auto copy = std::dynamic_pointer_cast<Prop>(soul->clone());
    EXPECT_EQ(copy->ownerId, 77);
    EXPECT_EQ(copy->level(), 3);
    EXPECT_EQ(copy->strength, soul->strength);
    EXPECT_FALSE(copy->isLocked);
    EXPECT_GE(told, 1);
    // This call may still tell the owner, so the count is taken after it. Repeating the same total
    // must then add nothing.
    copy->setTotalExp(35);
    int before = told;
    copy->setTotalExp(35);
    EXPECT_EQ(told, before);
}
