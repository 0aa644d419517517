/*
 * Checks how heroes and monsters are built from config records and how level, star and experience
 * feed into a hero's attributes. Changing level or star through the setters recomputes the
 * attributes, while writing a plain field does not. Several tests use this: they plant an
 * impossible strength and look whether it survives. Cloning and the drop lists are checked by what
 * is carried over and what is left behind.
 */
#include "ItemTestSupport.h"

#include "game/common/items/Hero.h"
#include "game/common/items/Monster.h"
#include "game/common/items/Prop.h"
#include "game/common/items/Skill.h"

namespace {
// Hero level steps 100, 200, 300 (quality 1); a soul's 10, 20, 30.
const char* CONFIG = "21001_21:#经验基数:100#\n\n21002_21:#经验基数:200#\n\n21003_21:#经验基数:300#\n\n"
                     "7001_7:#名称:斩#\n\n"
                     "10001_1:#名称:Taverel##卡片品质:1##英雄类型:4##英雄成长:2##星级成长:1.5##HP星级成长:10#"
                     "#初始力量:20.9##初始智慧:18##初始敏捷:16##初始灵巧:15##初始HP:300#"
                     "#力量成长:2##智慧成长:2##敏捷成长:2##灵巧成长:2##HP成长:30##初始星级:2#"
                     "#技能ID:7001##形象:hero1##插槽数:3#\n\n"
                     "10002_1:#名称:缺参数##卡片品质:2##初始力量:20#\n\n"
                     "10003_1:#名称:Taverel#\n\n"
                     "30001_3:#名称:魂#\n\n"
                     "6001_6:#名称:狼##等级:3##是否BOSS:2##形象:wolf##掉落英雄卡片ID，几率:10003,5|10001,2#"
                     "#掉落装备ID，几率:30001,1|999,1#\n\n"
                     "6002_6:#名称:熊##是否BOSS:1##形象:bear_2#";
} // namespace

class HeroTest : public ItemConfigTest {
protected:
    void SetUp() override {
        ItemConfigTest::SetUp();
        load(CONFIG);
    }
    std::shared_ptr<Hero> hero(int bid = 10001) { return required<Hero>(bid); }
};

TEST_F(HeroTest, PrototypeIsLevelOneWithItsInitialAttributes) {
    auto h = hero();
    EXPECT_FALSE(h->isMonster);
    EXPECT_EQ(h->level(), 1);
    EXPECT_EQ(h->star(), 2);
    EXPECT_EQ(h->curExp, 0);
    EXPECT_EQ(h->nextExp, 100);
    // Attributes are whole numbers cut from the configured ones, so 20.9 becomes 20.
    EXPECT_EQ(h->attris(), (std::array<int, 5>{20, 18, 16, 15, 300}));
    EXPECT_EQ(*h->role(), "hero1_2");
    EXPECT_EQ(h->skill()->name, "斩");
    EXPECT_EQ(h->levelShow(), "lv1");
}

TEST_F(HeroTest, AttributesByLevelAndStar) {
    auto h = hero();
    h->setLevel(3);
    // O + (L-1) * ((S-1) * star growth + B); the hero growth applies to nimbleness (type 4) only.
    EXPECT_EQ(h->strength, static_cast<int>(20.9 + 2 * (1.5 + 2)));
    // 15 + 2 * 6.1 = 27.2, cut to 27. The hero growth of 2 multiplies the raised growth of 2.3 but
    // not the star part of 1.5.
    EXPECT_EQ(h->nimbly, static_cast<int>(15 + 2 * (1.5 + (2 + 0.3) * 2)));
    EXPECT_EQ(h->HP, static_cast<int>(300 + 2 * (10 + 30)));
    h->major = Hero::HP_MAJOR;
    // major is a plain field, so the attributes follow only after this call. HP then gets the
    // multiplier, 300 + 2 * 73 = 446, and nimbly falls back to 22.
    h->resetAttributes();
    EXPECT_EQ(h->HP, static_cast<int>(300 + 2 * (10 + (30 + 1.5) * 2)));
    EXPECT_EQ(h->nimbly, static_cast<int>(15 + 2 * (1.5 + 2)));
}

TEST_F(HeroTest, UnsetGrowthGivesZero) {
    auto h = hero(10002);
    // Even at level 1, where growth would add nothing, a missing growth value makes the result 0
    // and not the configured 20.
    EXPECT_EQ(h->strength, 0);
    EXPECT_EQ(h->HP, 0);
    EXPECT_EQ(hero(10003)->role(), std::nullopt);
}

TEST_F(HeroTest, EqualValuesDoNotRecompute) {
    auto h = hero();
    // A planted value: a recompute would replace it, so its survival shows that the setters return
    // early on equal values.
    h->strength = 1;
    h->setLevel(1);
    h->setStar(2);
    h->setTotalExp(0);
    EXPECT_EQ(h->strength, 1);
    h->setStar(3);
    EXPECT_NE(h->strength, 1);
}

TEST_F(HeroTest, UpdateAppliesStarThenExperience) {
    auto h = hero();
    // The row is config id, own id, star, total experience and state. A total of 350 pays for 100
    // and 200, leaving level 3 with 50.
    h->update(nlohmann::json::array({10001, 55, 3, 350, 2}));
    EXPECT_EQ(h->id, 55);
    EXPECT_EQ(h->star(), 3);
    EXPECT_EQ(h->level(), 3);
    EXPECT_EQ(h->curExp, 50);
    EXPECT_EQ(h->state, 2);
    // A short row with wrong types must not throw; the id falls back to 0.
    h->update(nlohmann::json::array({"x", nullptr}));
    EXPECT_EQ(h->id, 0);
}

TEST_F(HeroTest, CloneKeepsValuesWithoutRecomputingAndWithoutProps) {
    auto h = hero();
    h->setTotalExp(150);
    // No computation gives 999, so finding it in the clone proves that the values were copied and
    // not worked out again.
    h->strength = 999;
    h->addProps(std::make_shared<Prop>());
    h->isLocked = true;
    auto c = std::dynamic_pointer_cast<Hero>(h->clone());
    EXPECT_EQ(c->strength, 999);
    EXPECT_EQ(c->level(), 2);
    EXPECT_EQ(c->totalExp(), 150);
    EXPECT_EQ(c->curExp, 50);
    EXPECT_TRUE(c->props().empty());
    EXPECT_FALSE(c->isLocked);
    EXPECT_EQ(c->skill(), h->skill());
}

TEST_F(HeroTest, AddAndRemoveProps) {
    auto h = hero();
    auto p = std::make_shared<Prop>();
    h->addProps(p);
    h->addProps(p);
    EXPECT_EQ(h->props().size(), 1u);
    // With false the same call removes the prop.
    h->addProps(p, false);
    EXPECT_TRUE(h->props().empty());
}

TEST_F(HeroTest, MonsterRoleDropsAndClone) {
    auto wolf = required<Monster>(6001, false);
    EXPECT_TRUE(wolf->isBoss);
    EXPECT_EQ(wolf->level(), 3);
    // The image name has no suffix and gets _1, while bear_2 already has one and is kept as it is.
    EXPECT_EQ(*wolf->role(), "wolf_1");
    auto found1 = required<Monster>(6002, false);
    EXPECT_EQ(*found1->role(), "bear_2");
    auto found2 = required<Monster>(6002, false);
    EXPECT_FALSE(found2->isBoss);
    // 10003 and 10001 share a name: the first stays; the unknown 999 is skipped.
    const auto drops = wolf->drops();
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0]->bId, 10003);
    EXPECT_EQ(drops[1]->bId, 30001);
    // The drops are the shared instances, not copies, so changing one through this list would
    // change it everywhere.
    EXPECT_EQ(drops[0], ItemMng::getItemByBId(10003, false));
    EXPECT_EQ(wolf->drops(), drops);
    auto copy = std::dynamic_pointer_cast<Monster>(wolf->clone());
    EXPECT_EQ(copy->level(), 3);
    EXPECT_TRUE(copy->isBoss);
    // The clone's drop list starts out empty, although its level and boss flag are copied.
    EXPECT_TRUE(copy->drops().empty());
}
