/*
 * Checks the units of a battle and the tallies kept for each side, without playing a command list
 * through. Sides are decoded from JSON and given to BattleMng::addPerson, which builds a Person
 * around a card or monster record; the cases then look units up by id and change them. The scene
 * and camp are set by fight() beforehand, since building a unit reads them. Buffs live in two
 * places, on the unit and in a count for its side, and several cases check that the two agree.
 */
#include "game/battle/BattleFixture.h"

#include "game/common/components/MyFrameClip.h"
#include "game/common/items/Buff.h"
#include "game/common/items/Hero.h"
#include "game/modules/battle/BattleActions.h"

namespace {

using nlohmann::json;

// One side of an ADD_PERSON, decoded as playback decodes it.
BoutCmd::Side side(const char* slots) {
    // A refused list is reported here and gives an empty side, so the case goes on to its own
    // checks instead of throwing on an empty optional.
    auto decoded = BoutCmd::decodeSide(json::parse(slots));
    EXPECT_TRUE(decoded) << slots;
    return decoded.value_or(BoutCmd::Side{});
}

// A slot as the card layer gives one: a container at a home point that remembers its unit.
class FakeSlot : public BattleSlotView {
public:
    // A fixed home point, from which the fly point expected below is worked out.
    engine::Point originP() const override { return {340, 235}; }
    void data(const std::shared_ptr<Person>& unit) override { shown = unit; }
    void setBuff(const std::vector<std::shared_ptr<Buff>>& buffs) override { buffCount = buffs.size(); }
    void resetBloodBar() override { ++redraws; }
    // The pointer does not own the sprite, so the slot has to outlive the clips placed on it.
    engine::Sprite* clipParent() override { return sprite.get(); }

    std::shared_ptr<engine::Sprite> sprite = engine::Sprite::create();
    std::shared_ptr<Person> shown;
    std::size_t buffCount = 0;
    int redraws = 0;
};

// Only position 1 on the left has a slot. Elsewhere the answer is null, as from a layer that draws
// nothing there.
class SlotRole : public HeadlessRole {
public:
    std::shared_ptr<BattleSlotView> getRoleContentByState(int position, bool isLeft) override {
        return position == 1 && isLeft ? slot : nullptr;
    }
    std::shared_ptr<FakeSlot> slot = std::make_shared<FakeSlot>();
};

// Follows one unit from being placed on a slot to being cleared, and then the loss of the layer
// itself.
TEST_F(BattleTest, AUnitShowsOnItsSlotAndClearsItsClips) {
    auto role = std::make_shared<SlotRole>();
    // The card layer handed to a controller as the battle screen hands its own.
    auto drawn = BoutCtrl::create({.role = role});
    fight(50001);
    BattleMng::addPerson(side(R"([[1, 10001, 3, 0, 50, 500, 0]])"), true);
    auto unit = BattleMng::getPersonById(1);
    ASSERT_TRUE(unit);
    EXPECT_EQ(role->slot->shown, unit);
    EXPECT_EQ(unit->content(), role->slot);
    // The home point plus a fixed offset: (340 + 57.75, 235 + 105) is (397.75, 340).
    EXPECT_EQ(unit->flyPoint, (engine::Point{340 + 57.75, 235 + 105}));

    auto clip = MyFrameClip::create("none");
    unit->addMc(clip);
    unit->addMc(clip);
    // Adding the same clip twice keeps one entry, so one clear is enough to be rid of it.
    EXPECT_EQ(unit->mcs().size(), 1u);
    EXPECT_EQ(clip->parent(), role->slot->sprite.get());
    EXPECT_EQ(clip->x(), 115.5);
    EXPECT_EQ(clip->y(), 210);
    unit->addBuff(80001);
    EXPECT_EQ(role->slot->buffCount, 1u);
    // Takes the clip off the slot's sprite and tells the slot that no buffs are left.
    unit->clear();
    EXPECT_TRUE(unit->mcs().empty());
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(role->slot->buffCount, 0u);
    // The tally is the side's business: clear leaves it.
    EXPECT_EQ(BattleMng::buffs(true).size(), 1u);

    // Once the layer is gone the headless one serves again.
    role.reset();
    // The fallback works only as long as the controller does not keep the layer alive itself: the
    // reset above must drop the last owner.
    EXPECT_EQ(drawn->role(), drawn->headless().role);
}

// An entry reads id, configuration id, star, experience, anger, HP, target id. Null and an empty
// array both stand for an empty position and are skipped.
TEST_F(BattleTest, UnitsAreBuiltInPositionOrderWithTheEntrysValues) {
    fight(50001);
    // Must follow fight(), which sets the camp to 0.
    BattleMng::myCamp() = 1;
    BattleMng::addPerson(
        side(R"([null, [1, 10001, 4, 5000, 60, 777, 9001], [], [2, 60001, 9, 9, 130, 0, 0]])"), true);
    BattleMng::addPerson(side(R"([[11, 60002, 0, 0, 0, 90, 0], [12, 99999, 0, 0, 0, 90, 0]])"), false);
    const auto& persons = BattleMng::persons();
    // Units 1, 2 and 11. The entry with configuration id 99999 has no record, so it is logged and
    // left out while its neighbour is still built.
    ASSERT_EQ(persons.size(), 3u);

    auto hero = BattleMng::getPersonById(1);
    ASSERT_TRUE(hero);
    auto record = std::dynamic_pointer_cast<Hero>(hero->target);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->star(), 4);
    EXPECT_EQ(record->totalExp(), 5000);
    // HP comes after the star and the experience, which work out attributes of their own.
    EXPECT_EQ(record->HP, 777);
    EXPECT_EQ(record->curHP, 777);
    EXPECT_EQ(record->angry, 60);
    EXPECT_EQ(record->targetId, 9001);
    EXPECT_EQ(record->state, 2);
    EXPECT_TRUE(hero->isMine);
    EXPECT_TRUE(hero->isLeft);
    EXPECT_FALSE(hero->isDead);

    auto dead = BattleMng::getPersonById(2);
    ASSERT_TRUE(dead);
    EXPECT_EQ(dead->target->state, 4);
    // Anger is taken as it comes: 130 is not cut to 100.
    EXPECT_EQ(dead->target->angry, 130);
    // An HP of 0 in the entry makes the unit dead from the start.
    EXPECT_TRUE(dead->isDead);

    auto enemy = BattleMng::getPersonById(11);
    ASSERT_TRUE(enemy);
    EXPECT_FALSE(enemy->isMine);
    EXPECT_FALSE(enemy->isLeft);
    EXPECT_EQ(enemy->target->state, 1);
    // With false as second argument the miss is expected at log level 1; the plain lookup of a
    // missing unit logs at level 2.
    EXPECT_FALSE(BattleMng::getPersonById(12, false));
    EXPECT_TRUE(logged("no unit record 99999"));
    EXPECT_TRUE(logged("log 1 战场查无此人12!"));
}

// The mark is settled when the unit is built, from the scene fought at that moment, so the scene
// is set before addPerson in each round.
TEST_F(BattleTest, MonstersAreSpecialOnlyInEliteDungeons) {
    struct Case {
        int scene;
        bool special;
    };
    // 50013 is in an elite dungeon (type 2), 50001 in a story one; the arena and the besieged
    // city belong to none.
    for (const Case c :
         {Case{50013, true}, Case{50001, false}, Case{5999, false}, Case{5998, false}, Case{0, false}}) {
        fight(c.scene);
        // Removes unit 11 of the round before, so the lookup below cannot find the old one.
        BattleMng::clear();
        BattleMng::addPerson(side(R"([[11, 60001, 0, 0, 0, 90, 0]])"), false);
        auto unit = BattleMng::getPersonById(11);
        ASSERT_TRUE(unit);
        EXPECT_EQ(unit->target->isSpecial, c.special) << c.scene;
    }
}

// Zero and negative ids stand for nobody and give null in silence; a positive id without a unit is
// worth a note. Comparing the whole trace also shows that the note is written once.
TEST_F(BattleTest, UnitLookupLogsOnlyRealIds) {
    EXPECT_FALSE(BattleMng::getPersonById(0));
    EXPECT_FALSE(BattleMng::getPersonById(-3));
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(BattleMng::getPersonById(7));
    EXPECT_EQ(trace, (std::vector<std::string>{"log 2 战场查无此人7!"}));
}

TEST_F(BattleTest, CurrentHPStaysWithinItsBounds) {
    fight(50001);
    BattleMng::addPerson(side(R"([[1, 10001, 3, 0, 50, 500, 9001]])"), true);
    auto unit = BattleMng::getPersonById(1);
    ASSERT_TRUE(unit);
    struct Case {
        int set;
        int stored;
        bool dead;
    };
    // The maximum is 500, so 900 is cut to 500 and -5 is raised to 0. The order matters: 1 comes
    // right after a death and shows that the dead flag is worked out afresh at each call.
    for (const Case c : {Case{900, 500, false}, Case{-5, 0, true}, Case{1, 1, false}, Case{0, 0, true}}) {
        unit->curHP(c.set);
        EXPECT_EQ(unit->curHP(), c.stored) << c.set;
        EXPECT_EQ(unit->isDead, c.dead) << c.set;
    }
}

// A tally entry counts the units of a side that hold the buff, not how often it was added.
TEST_F(BattleTest, BuffTalliesCountTheUnitsOfASide) {
    fight(50001);
    BattleMng::addPerson(side(R"([[1, 10001, 3, 0, 50, 500, 0], [2, 10002, 1, 0, 0, 300, 0]])"), true);
    BattleMng::addPerson(side(R"([[11, 60001, 0, 0, 0, 90, 0]])"), false);
    auto a = BattleMng::getPersonById(1);
    auto b = BattleMng::getPersonById(2);
    auto enemy = BattleMng::getPersonById(11);
    // Gives pairs of configuration id and count in the order of the tally, so the comparisons fix
    // that order too.
    auto counts = [](bool left) {
        std::vector<std::pair<int, int>> out;
        for (const auto& buff : BattleMng::buffs(left))
            out.emplace_back(buff->bId, buff->count);
        return out;
    };
    using Tally = std::vector<std::pair<int, int>>;
    a->addBuff(80001);
    b->addBuff(80001);
    b->addBuff(80002);
    enemy->addBuff(80001);
    // Units 1 and 2 both hold 80001, and unit 2 alone 80002. The enemy's 80001 goes to the other
    // side's tally.
    EXPECT_EQ(counts(true), (Tally{{80001, 2}, {80002, 1}}));
    EXPECT_EQ(counts(false), (Tally{{80001, 1}}));
    EXPECT_EQ(headless().top->leftBuffs.size(), 2u);
    // Held already: nothing changes.
    a->addBuff(80001);
    EXPECT_EQ(a->buffs().size(), 1u);
    EXPECT_EQ(counts(true), (Tally{{80001, 2}, {80002, 1}}));
    a->removeBuff(80001);
    EXPECT_EQ(counts(true), (Tally{{80001, 1}, {80002, 1}}));
    // A death takes every buff of the unit away.
    ctrl->personDead(*b);
    EXPECT_TRUE(b->buffs().empty());
    EXPECT_EQ(counts(true), Tally{});
    EXPECT_TRUE(headless().top->leftBuffs.empty());
    EXPECT_EQ(counts(false), (Tally{{80001, 1}}));
    // Removing what is not held changes nothing.
    a->removeBuff(80003);
    EXPECT_EQ(counts(true), Tally{});
    // Empties the units' own lists along with the tallies; otherwise a later removal would work on
    // a buff the tally no longer has.
    BattleMng::clearBuffs();
    EXPECT_EQ(counts(false), Tally{});
    EXPECT_TRUE(enemy->buffs().empty());
}

// The two effects differ only in their unit, and the card action shares the dead unit, so the case
// separates both by unit and by kind of action.
TEST_F(BattleTest, ADeathStopsOnlyThatUnitsEffects) {
    fight(50001);
    BattleMng::addPerson(side(R"([[1, 10001, 3, 0, 50, 500, 0]])"), true);
    BattleMng::addPerson(side(R"([[11, 60001, 0, 0, 0, 90, 0]])"), false);
    auto mine = BattleMng::getPersonById(1);
    auto other = BattleMng::getPersonById(11);
    auto effect = makeAction<EffectAction>({mine, "clip", true, true});
    auto otherEffect = makeAction<EffectAction>({other, "clip", true, true});
    auto card = makeAction<CardAction>({mine, 1});
    BoutCtrl::addCmd(effect, 1);
    BoutCtrl::addCmd(otherEffect, 1);
    BoutCtrl::addCmd(card, 1);
    ctrl->personDead(*mine);
    EXPECT_TRUE(effect->isComplete);
    EXPECT_FALSE(otherEffect->isComplete);
    // The card's own action must go on after the death, so only effects are cut short.
    EXPECT_FALSE(card->isComplete);
}

// Major types 3 and 4 attack with type 2, all others from 0 to 6 with type 1. The unit is built
// straight from a record, with no battle around it.
TEST_F(BattleTest, AttackTypeFollowsTheMajorType) {
    for (int major = 0; major <= 6; ++major) {
        auto record = std::make_shared<Monster>();
        record->major = major;
        Person unit(record);
        EXPECT_EQ(unit.attackType(), major == 3 || major == 4 ? 2 : 1) << major;
    }
}

} // namespace
