/*
 * Checks how a Copy works out its state text from the player's level, the progress hooks and the
 * clock, and how scenes collect their bosses and drops. Records are loaded from a text config and
 * looked up by id, with the references between them resolved by the items. Time zone and wall
 * clock are pinned, so the schedules give the same result on any machine. State is worked out on
 * reset, not on reading, so a test changes its inputs first, then resets, then reads.
 */
#include "ItemTestSupport.h"

#include <chrono>

#include "engine/core/Clock.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Monster.h"
#include "game/common/items/Scene.h"

namespace {
constexpr std::int64_t TZ = 8 * 3600000LL; // the device's zone: UTC+8

// Milliseconds of a local time in the device's zone.
std::int64_t localTime(int year, unsigned month, unsigned day, int hour, int minute = 0) {
    using namespace std::chrono;
    // The date is first taken as if it were UTC, and the zone is subtracted below: 20:00 local
    // time is 12:00 UTC.
    sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month{month}, std::chrono::day{day}};
    auto ms = duration_cast<milliseconds>(d.time_since_epoch()).count();
    return ms + (hour * 60LL + minute) * 60000 - TZ;
}

// Blank lines separate the records. The odd ones are deliberate test data: 4001 lists its scenes
// against their sort order, 5001 names monster 6001 twice, 5002 separates monsters by a bar
// instead of a comma, 5003 names a monster without a record, and 5005 belongs to no copy. An
// opening time such as 1|20 is a rule and an hour: 1 for odd dates, 2 for even dates, 3 for
// weekends.
const char* CONFIG = "4001_4:#名称:山道##等级:3##场景:5002,5001##类型:1##排序:2#\n\n"
                     "4002_4:#名称:要塞##等级:1##场景:5003##类型:2##排序:1#\n\n"
                     "4003_4:#名称:奇数##等级:1##场景:5004##类型:3##开放时间:1|20#\n\n"
                     "4004_4:#名称:偶数##等级:1##场景:5004##类型:3##开放时间:2|20#\n\n"
                     "4005_4:#名称:周末##等级:1##场景:5004##类型:3##开放时间:3|10#\n\n"
                     "4006_4:#名称:空##等级:1##类型:3##开放时间:1|0#\n\n"
                     "4007_4:#名称:小游戏##等级:1##类型:4##开放时间:0#\n\n"
                     "5001_5:#名称:一##排序:1##怪物:6001,6002,6001##活力:6##波数:3##地图:map1#\n\n"
                     "5002_5:#名称:二##排序:2##怪物:6002|6003#\n\n"
                     "5003_5:#名称:三##怪物:6004#\n\n"
                     "5004_5:#名称:四#\n\n"
                     "5005_5:#名称:孤#\n\n"
                     "6001_6:#名称:兵##掉落装备ID，几率:30001,1|30002,1#\n\n"
                     "6002_6:#名称:王##是否BOSS:2##掉落装备ID，几率:30002,1|30003,1#\n\n"
                     "6003_6:#名称:后王##是否BOSS:2#\n\n"
                     "30001_3:#名称:a#\n\n30002_3:#名称:b#\n\n30003_3:#名称:c#";
} // namespace

class CopyTest : public ItemConfigTest {
protected:
    void SetUp() override {
        ItemConfigTest::SetUp();
        load(CONFIG);
        // The offset hook outlives the test, so its old value is kept for TearDown to put back.
        saved = Copy::localOffset();
        Copy::localOffset() = [](double) { return TZ; };
        // The clock reads the fixture's now, so assigning to now moves time. TearDown must remove
        // the clock before the fixture is gone.
        engine::setWallClock([this] { return now; });
    }
    void TearDown() override {
        Copy::localOffset() = saved;
        engine::setWallClock({});
        ItemConfigTest::TearDown();
    }
    // Passing false yields the shared instance, not a fresh one. The tests depend on it: they
    // change scene 5004 and then expect copy 4003 to react.
    std::shared_ptr<Copy> copy(int bid) { return required<Copy>(bid, false); }
    std::shared_ptr<Scene> scene(int bid) { return required<Scene>(bid, false); }
    std::string stateAt(int bid, std::int64_t t) {
        now = t;
        auto c = copy(bid);
        c->reset();
        return c->state();
    }

    std::function<std::int64_t(double)> saved;
    std::int64_t now = 0;
};

TEST_F(CopyTest, StoryAndEliteStates) {
    playerLevel = 1;
    auto story = copy(4001);
    story->reset();
    // Below the required level the state is that level followed by I.
    EXPECT_EQ(story->state(), "3I");
    EXPECT_EQ(story->stateLabColor(), 0);
    EXPECT_FALSE(story->enable());

    playerLevel = 5;
    const Copy* last = nullptr;
    // The hook captures last by reference, so assigning to last changes the answer without
    // installing it again.
    Copy::isTheLastOne().install([&](const Copy& c, int) { return &c == last; });
    last = story.get();
    story->reset();
    EXPECT_EQ(story->state(), "K");
    EXPECT_EQ(story->stateLabColor(), 5);
    last = nullptr;
    story->reset();
    EXPECT_EQ(story->state(), "Q");

    auto elite = copy(4002);
    last = elite.get();
    lastCopyPassed = 1;
    story->reset();
    elite->reset();
    EXPECT_EQ(story->state(), "Q");
    EXPECT_EQ(elite->state(), "K");
    // For the elite copy, being the last one is not enough: the value of lastCopyPassed also
    // decides between K and Q.
    lastCopyPassed = 3;
    elite->reset();
    EXPECT_EQ(elite->state(), "Q");
    EXPECT_EQ(stateAt(4007, 0), "K");
}

TEST_F(CopyTest, OddDateSchedule) {
    struct Case {
        unsigned day;
        int hour, minute;
        const char* state;
        int activeType;
    };
    // The copy opens at 20:00 on odd dates and stays open to the end of the day. On the 4th at
    // 21:00 the next opening is 23 hours off, hence L23M0N. At 10:00 it is 34 hours off, too far
    // for a countdown, hence J.
    const Case cases[] = {
        {3, 19, 30, "L30N", 1}, {3, 20, 0, "O3", 0},  {4, 21, 0, "L23M0N", 1},
        {4, 10, 0, "J", 2},     {3, 23, 59, "O3", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(stateAt(4003, localTime(2026, 3, c.day, c.hour, c.minute)), c.state)
            << c.day << " " << c.hour;
        EXPECT_EQ(copy(4003)->activeType, c.activeType);
    }
    // The digit after O is 3 less the scene's num: 2 gives O1. At 3 nothing is left and the state
    // falls back to J, even within opening hours.
    scene(5004)->num = 2;
    EXPECT_EQ(stateAt(4003, localTime(2026, 3, 3, 20)), "O1");
    scene(5004)->num = 3;
    EXPECT_EQ(stateAt(4003, localTime(2026, 3, 3, 20)), "J");
    EXPECT_EQ(copy(4003)->stateLabColor(), 0);
}

TEST_F(CopyTest, EvenDateAndWeekendSchedules) {
    // The 31st is followed by the 1st, so two odd dates come in a row. Adding one day to an odd
    // date would give the wrong opening.
    EXPECT_EQ(stateAt(4004, localTime(2026, 1, 31, 21)), "J"); // the next even date is the 2nd
    EXPECT_EQ(stateAt(4004, localTime(2026, 2, 1, 19)), "J");
    // Exactly 24 hours still counts down, while the 25 hours of the line before give J.
    EXPECT_EQ(stateAt(4004, localTime(2026, 2, 1, 20)), "L24M0N");
    EXPECT_EQ(stateAt(4004, localTime(2026, 2, 1, 20, 1)), "L23M59N");
    EXPECT_EQ(stateAt(4004, localTime(2026, 2, 2, 19)), "L1M0N");
    EXPECT_EQ(stateAt(4004, localTime(2026, 2, 2, 20)), "O3");
    // 2 January 2026 is a Friday.
    EXPECT_EQ(stateAt(4005, localTime(2026, 1, 2, 9)), "J");
    EXPECT_EQ(stateAt(4005, localTime(2026, 1, 2, 12)), "L22M0N");
    EXPECT_EQ(stateAt(4005, localTime(2026, 1, 3, 9, 15)), "L45N");
    EXPECT_EQ(stateAt(4005, localTime(2026, 1, 4, 11)), "O3");
    EXPECT_EQ(stateAt(4005, localTime(2026, 1, 5, 11)), "J");
}

TEST_F(CopyTest, ActivityEdges) {
    EXPECT_EQ(stateAt(4006, localTime(2026, 3, 3, 5)), "J"); // no scenes: closed
    playerLevel = 0;
    // The level check comes before the schedule: this is an hour at which the copy would be open.
    EXPECT_EQ(stateAt(4003, localTime(2026, 3, 3, 20)), "1I");
    EXPECT_EQ(copy(4003)->activeType, 3);
    auto c = copy(4003);
    EXPECT_FALSE(c->isOpen());
    // isOpen goes by these two fields and the clock, without a reset. The opening time is included
    // and the end time is not; an end of 0 means no end.
    c->openTime = 100;
    c->endTime = 0;
    now = 100;
    EXPECT_TRUE(c->isOpen());
    c->endTime = 100;
    EXPECT_FALSE(c->isOpen());
    now = 99;
    c->endTime = 0;
    EXPECT_FALSE(c->isOpen());
}

TEST_F(CopyTest, ScenesInOrder) {
    auto c = copy(4001);
    ASSERT_EQ(c->scenes().size(), 2u);
    // Sorted by the scenes' own order numbers, not by the order in the copy's list.
    EXPECT_EQ(c->scenes()[0]->bId, 5001);
    EXPECT_TRUE(c->hasScene(5002));
    EXPECT_FALSE(c->hasScene(5003));
    EXPECT_EQ(c->renderRole(), "FB_card_");
    EXPECT_EQ(scene(5001)->copy(), c);
    // A scene that no copy lists has no copy, so callers have to expect null.
    EXPECT_FALSE(scene(5005)->copy());
}

TEST_F(CopyTest, BossAndDropsInEitherOrder) {
    auto one = scene(5001);
    const auto drops = one->drops();
    // The two monsters offer 30001, 30002 and 30002, 30003. The repeated one is kept once, in the
    // order first met.
    ASSERT_EQ(drops.size(), 3u);
    EXPECT_EQ(drops[0]->bId, 30001);
    EXPECT_EQ(drops[2]->bId, 30003);
    EXPECT_EQ(one->boss()->bId, 6002);
    EXPECT_EQ(one->drops(), drops);
    auto two = scene(5002);
    // Here boss() is asked before drops(), the other way round from the scene above; neither may
    // depend on the other having run.
    EXPECT_EQ(two->boss()->bId, 6003); // a later boss replaces an earlier one
    EXPECT_EQ(two->drops().size(), 2u);
    EXPECT_FALSE(scene(5003)->boss()); // unknown monster
    EXPECT_TRUE(scene(5003)->drops().empty());
    auto clone = std::dynamic_pointer_cast<Scene>(one->clone());
    EXPECT_EQ(clone->map, "map1");
    // The clone takes over the configured map but not the boss worked out from the monsters.
    EXPECT_FALSE(clone->boss());
}

TEST_F(CopyTest, DropsStopAtFifteen) {
    std::string config = "5001_5:#怪物:6001,6002#\n\n";
    std::string dropsA, dropsB;
    for (int i = 1; i <= 20; ++i) {
        config += std::to_string(30000 + i) + "_3:#名称:p" + std::to_string(i) + "#\n\n";
        // Ten drops go to each monster, so the limit of 15 falls inside the second one's list and
        // has to count across monsters.
        std::string& drops = i <= 10 ? dropsA : dropsB;
        if (!drops.empty()) drops += "|";
        drops += std::to_string(30000 + i) + ",1";
    }
    reload(config + "6001_6:#掉落装备ID，几率:" + dropsA + "#\n\n6002_6:#掉落装备ID，几率:" + dropsB + "#");
    const auto drops = scene(5001)->drops();
    ASSERT_EQ(drops.size(), 15u);
    EXPECT_EQ(drops.back()->bId, 30015);
}

TEST_F(CopyTest, SceneProgress) {
    auto act = scene(5004);
    // The row is the config id, the server's id and the count.
    act->update(nlohmann::json::array({5004, 12, 2}));
    EXPECT_EQ(act->id, 12);
    EXPECT_EQ(act->num, 2);
    EXPECT_FALSE(act->locked());
    auto story = scene(5001);
    story->update(nlohmann::json::array({5001, 7, 2}));
    // For a story scene the count in the row is ignored; only the activity scene above takes it.
    EXPECT_EQ(story->num, 0);
    auto lone = scene(5005);
    // Without a copy there is no type to go by, and the update must still store the id.
    lone->update(nlohmann::json::array({5005, 3, 1}));
    EXPECT_EQ(lone->id, 3);
    act->reset();
    EXPECT_TRUE(act->locked());
    EXPECT_EQ(act->num, 0);
}

// Enabling and state writing are separate passes because the list is sorted in between, and the
// last place is known only after the sort. Writing the state in the first pass would mark K by the
// old order.
TEST_F(CopyTest, StateIsMarkedInTheOrderTheListHasWhenStatesAreWritten) {
    playerLevel = 5;
    std::vector<Copy*> order;
    // The empty check comes first, since back() on an empty vector is undefined.
    Copy::isTheLastOne().install([&](const Copy& c, int) { return !order.empty() && order.back() == &c; });
    auto a = copy(4001), b = copy(4002);
    a->type = b->type = Copy::NORMAL_STORY;
    a->resetEnable();
    b->resetEnable();
    EXPECT_TRUE(a->enable());
    EXPECT_EQ(a->state(), "");
    order = {b.get(), a.get()}; // the sort puts a last
    a->resetState();
    b->resetState();
    EXPECT_EQ(a->state(), "K");
    EXPECT_EQ(b->state(), "Q");
}
