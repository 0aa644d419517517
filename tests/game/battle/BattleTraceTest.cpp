/*
 * Plays whole command lists through the controller and compares what it reports with recorded
 * traces. Each list starts by adding the units and runs through rounds, hits and changes; its last
 * command decides whether the battle ends or only the field. The direct checks cover the outcome,
 * the counters and the requests, while the golden file fixes the order of everything reported in
 * between. Malformed lists go the same way and must leave no unit behind.
 */
#include "game/battle/BattleFixture.h"

#include "game/net/NetSendCmd.h"

namespace {

using nlohmann::json;

// A dungeon field that ends the battle: a drop noted on a monster, the drop counters, a plain
// hit, a skill with a flying clip, an anger change, and a critical plain attack on both monsters
// as the finishing blow.
json victory() {
    // A hit names the attacker, the skill, the targets and one damage for each target; a negative
    // damage marks a critical hit. Monster 11 has 120 HP and loses 40, then 90; monster 12 has 90
    // and loses 100, so the last blow kills both.
    return json::parse(R"([
        [1, 1, [[1, 10001, 3, 0, 50, 500, 9001], null, [], [2, 10005, 2, 0, 20, 400, 9002]],
               [[11, 60001, 0, 0, 0, 120, 0], [12, 60002, 0, 0, 0, 90, 0]]],
        [4, 1],
        [3, 11, 30, 30102],
        [3, 0, 31, "0_1"],
        [2, 1, -1, [11], [40]],
        [2, 12, 70002, [1], [30]],
        [3, 1, 22, 80],
        [4, 2],
        [2, 2, -1, [11, 12], [-90, -100]],
        [6, [52600, 42, 1699999300000, 1500, 1240, 52000], [[100002, 600], [30102, 777001]]]
    ])");
}

// A field that ends only the field: a hit, a miss, a buff's damage.
json fieldOnly() {
    // Monster 11 keeps 120 - 50 - 20 = 50 HP and nobody dies, so nothing but the end of the list
    // can finish the field.
    return json::parse(R"([
        [1, 1, [[1, 10001, 3, 0, 50, 500, 9001]], [[11, 60001, 0, 0, 0, 120, 0]]],
        [4, 1],
        [2, 1, -1, [11], [50]],
        [2, 11, 0, [1], [0]],
        [3, 11, 32, -20]
    ])");
}

// Both sides are cards here. Card 1 has 300 HP and survives the critical 150; card 21 has 200 and
// falls to 250.
json arenaReplay() {
    return json::parse(R"([
        [1, 2, [[1, 10001, 3, 0, 50, 300, 0]], [[21, 10005, 2, 0, 0, 200, 0]]],
        [4, 1],
        [2, 21, -1, [1], [-150]],
        [2, 1, -1, [21], [250]],
        [7, 0]
    ])");
}

// A loss on the second field of a visit: the curtain opens it; the own card dies holding buffs.
json loss() {
    // The critical 120 exceeds the card's 100 HP, so it dies while both buffs are still on it.
    return json::parse(R"([
        [1, 1, [[1, 10002, 1, 0, 0, 100, 9001]], [[11, 60004, 0, 0, 0, 500, 0]]],
        [4, 1],
        [3, 1, 11, 80001],
        [3, 1, 11, 80005],
        [2, 11, -1, [1], [-120]],
        [5]
    ])");
}

TEST_F(BattleTest, VictoryWithCriticalFinishingBlowAndDrop) {
    fight(50001);
    reply(victory());
    playOut();
    // Counting from 0, the end command is at 9, and 8 is the finishing blow just before it.
    EXPECT_EQ(ctrl->endIndex(), 8);
    EXPECT_EQ(transport.count(NetSendCmd::BATTLE_ANIMATION_END), 1);
    // A list with an end command reports the end of the battle instead of a completed field.
    EXPECT_EQ(fieldsComplete, 0);
    ASSERT_EQ(headless().end->ends.size(), 1u);
    EXPECT_EQ(headless().end->ends[0].result, 1);
    // One drop noted, one flown: the equipment counter from "0_1" plus the flight.
    EXPECT_EQ(headless().top->cards, 0);
    EXPECT_EQ(headless().top->equipment, 2);
    expectGolden("victory");
}

TEST_F(BattleTest, FieldWithoutEndCompletesOnceAtRateOne) {
    fight(50001);
    reply(fieldOnly());
    playOut();
    EXPECT_EQ(fieldsComplete, 1);
    // Once the field is done the clock has to stop, and no animation-end request is sent because
    // the battle itself goes on.
    EXPECT_FALSE(ctrl->clockRunning());
    EXPECT_EQ(transport.count(NetSendCmd::BATTLE_ANIMATION_END), 0);
    expectGolden("field_rate1");
}

TEST_F(BattleTest, FieldWithoutEndCompletesOnceAtRateThree) {
    fight(50001);
    // Set before the reply, so that the first command already plays at the higher rate.
    ctrl->rate(3);
    reply(fieldOnly());
    playOut();
    // Frames beyond the end would bring out a second completion.
    frames(20);
    EXPECT_EQ(fieldsComplete, 1);
    expectGolden("field_rate3");
}

TEST_F(BattleTest, ArenaReplayEndingInSevenZero) {
    fight(5999, -1);
    reply(arenaReplay());
    playOut();
    // The camp given to fight() was -1, neither side, and the replay must not change it.
    EXPECT_EQ(BattleMng::myCamp(), -1);
    EXPECT_EQ(transport.count(NetSendCmd::BATTLE_ANIMATION_END), 0);
    ASSERT_EQ(headless().end->ends.size(), 1u);
    EXPECT_EQ(headless().end->ends[0].result, 1);
    // A replay brings no drops, and they are given as an empty array, not as null.
    EXPECT_EQ(headless().end->ends[0].drops, json::array());
    expectGolden("arena_replay");
}

TEST_F(BattleTest, LossOnALaterField) {
    fight(50004, 0, 2);
    reply(loss());
    playOut();
    ASSERT_EQ(headless().end->ends.size(), 1u);
    EXPECT_EQ(headless().end->ends[0].result, 0);
    // The card's death must take its two buffs out of the side's tally as well.
    EXPECT_TRUE(BattleMng::buffs(true).empty());
    expectGolden("loss");
}

TEST_F(BattleTest, MalformedListsAreRefusedWhole) {
    // A valid opening command, so that in most cases the only fault is the one named. It also
    // shows that a good start builds no units when something later is refused.
    const json add =
        json::parse(R"([1, 1, [[1, 10001, 3, 0, 50, 500, 9001]], [[11, 60001, 0, 0, 0, 120, 0]]])");
    struct Case {
        const char* what;
        json list;
    };
    const std::vector<Case> cases = {
        {"no ADD_PERSON first", json::array({json::parse("[4, 1]"), add})},
        {"seven slots",
         json::array({json::parse(
             R"([1, 1, [null, null, null, null, null, null, [1, 10001, 3, 0, 50, 500, 9001]], []])")})},
        {"targets and damages of unequal length",
         json::array({add, json::parse("[2, 1, -1, [11], [5, 6]]")})},
        {"five user values", json::array({add, json::parse("[6, [1, 2, 3, 4, 5], []]")})},
        {"seven user values", json::array({add, json::parse("[6, [1, 2, 3, 4, 5, 6, 7], []]")})},
        {"unknown command type", json::array({add, json::parse("[9, 1]")})},
        {"drop counters as a number", json::array({add, json::parse("[3, 0, 31, 12]")})},
        {"unit entry of six fields",
         json::array({json::parse(R"([1, 1, [[1, 10001, 3, 0, 50, 500]], []])")})},
        {"end command before the last", json::array({add, json::parse("[5]"), json::parse("[4, 2]")})},
        {"command not an array", json::array({add, 4})},
    };
    for (const auto& c : cases) {
        // Marks the trace, so that each refusal in the golden file can be matched to its case.
        trace.push_back(std::string("case ") + c.what);
        reply(c.list);
        frames(5);
        EXPECT_FALSE(ctrl->isPlaying()) << c.what;
        EXPECT_TRUE(BattleMng::persons().empty()) << c.what;
    }
    trace.push_back("case empty reply");
    // Here the reply holds no list at all, unlike reply() with an empty one, and must not be taken
    // for the end of a battle.
    BattleMng::updateBattleCmds(json::array());
    EXPECT_EQ(headless().end->ends.size(), 0u);
    expectGolden("malformed");
}

} // namespace
