/*
 * Runs paging, frame-by-frame effects, request results, check and confirm chains, number text,
 * attribute rows, the tutorial lock and slot looks through their public calls, with no game screen
 * built around them. Fixtures supply what a part leans on: headless frames move the stepper, a
 * listener records the notices told, and packaged art backs the rows and slots. Table tests send
 * several inputs through one body, and where an object is reused between cases, a later case also
 * proves that earlier state was cleared. Callbacks write to fixture members or locals, so their
 * order and count are read from there afterwards.
 */
#include "engine/core/Verify.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "game/EffectLog.h"
#include "game/FrameFixture.h"
#include "game/GuideOverlay.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/common/components/AttributeRows.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/CheckChain.h"
#include "game/common/display/ConfirmChain.h"
#include "game/common/display/DevSlotRender.h"
#include "game/common/display/EffectStepper.h"
#include "game/common/display/PagedGrid.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/display/TutorialHook.h"
#include "game/common/items/Prop.h"
#include "game/configs/AssetMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/SceneMng.h"
#include "game/net/NetState.h"
#include "game/utils/NumUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Ids start at 1, so an id is also the record's one-based position: the first cell of page 3 must
// hold 17. A count of 0 gives an empty list.
std::vector<int> ids(int count) {
    std::vector<int> out;
    for (int i = 1; i <= count; ++i)
        out.push_back(i);
    return out;
}

} // namespace

// Page counts, the clamped remembered page and what the page shows.
TEST(PagedGrid, PagesAndRememberedPage) {
    // firstId 0 means that the first cell is not compared. filled counts unlock cells as well as
    // records, since both are non-empty.
    struct Case {
        int records;
        int unlock;
        int remembered;
        int pages;
        int page;
        int firstId;
        int filled;
    };
    // Pages are records plus unlock cells over 8, rounded up, and at least 1. With 17 records
    // there are 3 pages, so a remembered 5 becomes 3 and that page holds only id 17. With 7
    // records and 2 unlock cells, the ninth cell falls alone on page 2. Remembered pages of 0 or
    // below become 1.
    const Case cases[] = {
        {0, 0, 1, 1, 1, 0, 0},   {0, 0, 4, 1, 1, 0, 0}, {8, 0, 1, 1, 1, 1, 8},  {9, 0, 2, 2, 2, 9, 1},
        {17, 0, 5, 3, 3, 17, 1}, {9, 0, 0, 2, 1, 1, 8}, {9, 0, -3, 2, 1, 1, 8}, {7, 2, 2, 2, 2, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.records << " records, remembered " << c.remembered);
        PagedGrid grid;
        grid.setIds(ids(c.records), c.unlock);
        int remembered = c.remembered;
        // reopen takes the remembered page by reference and writes the clamped value back, so the
        // caller's copy is corrected too.
        EXPECT_EQ(grid.reopen(remembered), c.page);
        EXPECT_EQ(remembered, c.page);
        EXPECT_EQ(grid.pageCount(), c.pages);
        const auto cells = grid.pageCells();
        // A page has 8 cells even when the list is empty; the rest are padded with empty ones. The
        // assertion is fatal because cells[0] is read below.
        ASSERT_EQ(cells.size(), 8u);
        int filled = 0;
        for (const auto& cell : cells)
            filled += cell.isEmpty() ? 0 : 1;
        EXPECT_EQ(filled, c.filled);
        if (c.firstId > 0) {
            EXPECT_EQ(cells[0], GridCell::record(c.firstId));
        }
        EXPECT_EQ(grid.hasPrev(), c.page > 1);
        EXPECT_EQ(grid.hasNext(), c.page < c.pages);
    }
}

TEST(PagedGrid, UnlockCellsFollowTheRecordsAndAShrinkingListClampsThePage) {
    PagedGrid grid;
    grid.setIds(ids(7), 2);
    grid.setPage(1);
    // Seven records take cells 0 to 6, so the first unlock cell closes page 1 and the second opens
    // page 2.
    EXPECT_EQ(grid.pageCells()[6], GridCell::record(7));
    EXPECT_TRUE(grid.pageCells()[7].isUnlock());
    grid.setPage(2);
    EXPECT_TRUE(grid.pageCells()[0].isUnlock());
    // On page 2, cell 0 is index (2 - 1) x 8 + 0 = 8, the last of the 9 entries. Cell 1 would be
    // index 9, past the end, hence -1.
    EXPECT_EQ(grid.indexOf(0), 8);
    EXPECT_EQ(grid.indexOf(1), -1);
    // Three records fit on one page, so the current page 2 must drop to 1 without a setPage call.
    grid.setIds(ids(3));
    EXPECT_EQ(grid.page(), 1);
    // pageOf works from the index alone: 8 / 8 + 1 = 2, although the list now has a single page.
    EXPECT_EQ(grid.pageOf(8), 2);
}

// The owner is put on the stage before each test, because the stepper advances with the frames and
// ends when its owner leaves.
class Stepper : public ::testing::Test {
protected:
    HeadlessFrames frames{1000};
    std::shared_ptr<engine::Sprite> owner = engine::Sprite::create();
    EffectStepper stepper;
    std::vector<int> ticks;
    int finished = 0;

    void SetUp() override { frames.stage().addChild(owner); }
    // Both callbacks capture the fixture, so scripts started one after another add to the same
    // ticks and finished.
    EffectStepper::Script script(int last, bool atOnce = false) {
        return {8, last, atOnce, [this](int n) { ticks.push_back(n); }, [this] { ++finished; }};
    }
};

// Ten frames for five ticks leave room for a surplus tick to show up. The late stop then checks
// that a script that ended by itself is not finished a second time.
TEST_F(Stepper, TicksOncePerFrameAndFinishesOnceAtTheLastTick) {
    stepper.start(*owner, "fx", script(5));
    frames.run(10);
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(stepper.running());
    stepper.stop();
    EXPECT_EQ(finished, 1);
}

TEST_F(Stepper, FirstTickAtOnce) {
    // Tick 1 comes from inside start, before a frame has run. Two of the next five frames give
    // ticks 2 and 3, and the others must add nothing.
    stepper.start(*owner, "fx", script(3, true));
    EXPECT_EQ(ticks, (std::vector<int>{1}));
    frames.run(5);
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(finished, 1);
}

// A stop by the screen (tab, back) or by leaving the stage finishes the effect once and stops the ticks.
TEST_F(Stepper, StopAndLeavingTheStageFinishOnce) {
    for (bool leave : {false, true}) {
        SCOPED_TRACE(leave ? "leaving the stage" : "stop");
        ticks.clear();
        finished = 0;
        frames.stage().addChild(owner);
        // With 90 as the last tick, three frames cannot end the script, so the single finish must
        // come from the stop or the removal.
        stepper.start(*owner, "fx", script(90));
        frames.run(3);
        if (leave)
            owner->removeFromParent();
        else
            stepper.stop();
        // In both passes the effect has already ended here, so this stop must do nothing.
        stepper.stop();
        frames.run(5);
        EXPECT_EQ(ticks, (std::vector<int>{1, 2, 3}));
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(stepper.running());
    }
}

// Both callbacks call back into the stepper that is running them. Tick 2 stops the script, its
// finish starts a one-tick script, and that one ticks 1 and ends through the plain finish from
// script(). This gives ticks 1, 2, 1 and two finishes.
TEST_F(Stepper, ATickMayStopAndAFinishMayStartAgain) {
    int starts = 0;
    EffectStepper::Script s = script(10);
    s.onTick = [this](int n) {
        ticks.push_back(n);
        if (n == 2) stepper.stop();
    };
    s.finish = [this, &starts] {
        ++finished;
        // Only the first finish starts again; without the counter, a repeated finish would restart
        // the effect each time.
        if (starts++ == 0) stepper.start(*owner, "fx", script(1));
    };
    stepper.start(*owner, "fx", std::move(s));
    frames.run(6);
    EXPECT_EQ(ticks, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(finished, 2);
}

// Ticks count from 1, so tick n reads entry n - 1. Tick 0 and ticks past the table give no value
// instead of the nearest entry.
TEST(StepperFrames, TableEntriesFromOne) {
    constexpr std::array<int, 4> shake{4, -4, 2, -2};
    EXPECT_EQ(EffectStepper::frame(shake, 1), 4);
    EXPECT_EQ(EffectStepper::frame(shake, 4), -2);
    EXPECT_EQ(EffectStepper::frame(shake, 0), std::nullopt);
    EXPECT_EQ(EffectStepper::frame(shake, 5), std::nullopt);
}

// Collects each notice told during a test. The connection token is declared after notices, so it
// is destroyed before the vector its handler writes to.
class Outcomes : public ::testing::Test {
protected:
    GameTestContext context;
    std::vector<std::string> notices;
    engine::Token told;
    void SetUp() override {
        told = Notices::signals().told.connect([this](const std::string& text) { notices.push_back(text); });
    }
};

TEST_F(Outcomes, TwoAppliesThreeTellsTheMismatchOthersChangeNothing) {
    struct Case {
        int state;
        int applied;
        int overridden;
        std::size_t notices;
    };
    // Success runs only the apply callback, and a failed set only tells the mismatch. NET_ILLEGAL
    // reaches the handler registered for it, and the other states must leave all three counts at
    // zero.
    const Case cases[] = {{NetState::SET_SUCCESS, 1, 0, 0},         {NetState::SET_FAILED, 0, 0, 1},
                          {NetState::NET_ILLEGAL, 0, 1, 0},         {NetState::NET_CONNECT_FAILED, 0, 0, 0},
                          {NetState::NET_CONNECT_SUCCESS, 0, 0, 0}, {NetState::OCCUPY_CITY, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        notices.clear();
        int applied = 0, overridden = 0;
        RequestOutcome outcome{[&] { ++applied; }, {}};
        outcome.on(NetState::NET_ILLEGAL, [&] { ++overridden; });
        outcome(c.state);
        EXPECT_EQ(applied, c.applied);
        EXPECT_EQ(overridden, c.overridden);
        ASSERT_EQ(notices.size(), c.notices);
        if (c.notices) {
            EXPECT_EQ(notices[0], LangMng::NET_DIFFER);
        }
    }
}

TEST_F(Outcomes, AnOverrideReplacesTheMismatchNotice) {
    int prompts = 0;
    // No apply callback is given here: a handler for the failed state works without one, and takes
    // the place of the default notice.
    RequestOutcome outcome;
    outcome.on(NetState::SET_FAILED, [&] { ++prompts; });
    outcome(NetState::SET_FAILED);
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(notices.empty());
}

// A condition that returns true refuses. The lambdas read the locals by reference, so the same
// chain gives a new answer after b or c changes.
TEST_F(Outcomes, ChecksTellTheFirstRefusalOnly) {
    bool a = false, b = true, c = true;
    std::vector<std::string> prompted;
    CheckChain checks;
    checks.check([&] { return a; }, "A")
        .check([&] { return b; }, "B", [&](const std::string& text) { prompted.push_back(text); })
        .check([&] { return c; }, "C");
    // firstRefusal only looks: after it and pass() together, B has been prompted once. B has its
    // own prompt, so the general notices stay empty, and C is not told although it would refuse
    // too.
    EXPECT_EQ(checks.firstRefusal(), "B");
    EXPECT_FALSE(checks.pass());
    EXPECT_EQ(prompted, (std::vector<std::string>{"B"}));
    EXPECT_TRUE(notices.empty());
    b = false;
    EXPECT_FALSE(checks.pass());
    EXPECT_EQ(notices, (std::vector<std::string>{"C"}));
    c = false;
    EXPECT_EQ(checks.firstRefusal(), std::nullopt);
    EXPECT_TRUE(checks.pass());
}

// Each yes asks the next due question; the action runs after the last yes, a return ends it all.
TEST_F(Outcomes, ConfirmsAskUpToThreeInOrder) {
    struct Case {
        std::vector<bool> answers;
        std::size_t asked;
        bool acted;
    };
    // A row needs one answer for each question it expects to be put. {true, false} gets to the
    // second question and stops there, so asked is 2 but the action does not run.
    const Case cases[] = {{{true, true}, 2, true}, {{false}, 1, false}, {{true, false}, 2, false}};
    for (const Case& c : cases) {
        std::vector<std::string> asked;
        bool acted = false;
        ConfirmChain chain;
        // A question whose condition is false is left out when it is added, so it neither appears
        // in questions() nor uses up an answer.
        chain.ask("one").ask("skipped", false).ask("two");
        EXPECT_EQ(chain.questions(), (std::vector<std::string>{"one", "two"}));
        chain.run([&] { acted = true; },
                  [&](const std::string& text, std::function<void()> yes, std::function<void()> no) {
                      const bool answer = c.answers[asked.size()];
                      // The text is recorded before the answer is given, because yes() may ask the
                      // next question from inside this call, and that one picks its answer by
                      // asked.size().
                      asked.push_back(text);
                      answer ? yes() : no();
                  });
        EXPECT_EQ(asked.size(), c.asked);
        EXPECT_EQ(acted, c.acted);
    }
    // With nothing to ask, the action runs straight away and the asking callback must not be
    // touched.
    ConfirmChain none;
    bool acted = false;
    none.run([&] { acted = true; }, [](const std::string&, std::function<void()>,
                                       std::function<void()>) { ADD_FAILURE() << "nothing to ask"; });
    EXPECT_TRUE(acted);
}

TEST_F(Outcomes, AFourthQuestionIsAProgrammerError) {
    ConfirmChain chain;
    std::vector<std::string> failures;
    auto caught =
        engine::catchVerifyFailures([&](const std::string& message) { failures.push_back(message); });
    // The fourth ask reports one verify failure and is dropped, leaving the list at three.
    chain.ask("1").ask("2").ask("3").ask("4");
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_EQ(chain.questions().size(), 3u);
}

// Fractions are cut towards zero, so -2.7 gives -2 and not -3. NaN becomes 0, and infinity is held
// at 2 to the power 53, up to which a double can represent each whole number exactly.
TEST(WholeText, DigitsNeverExponents) {
    EXPECT_EQ(NumUtil::wholeText(1000000), "1000000");
    EXPECT_EQ(NumUtil::wholeText(123456789012.0), "123456789012");
    EXPECT_EQ(NumUtil::wholeText(-2.7), "-2");
    EXPECT_EQ(NumUtil::wholeText(std::numeric_limits<double>::quiet_NaN()), "0");
    EXPECT_EQ(NumUtil::wholeText(std::numeric_limits<double>::infinity()), "9007199254740992");
}

// Members are initialised in the order declared, so the art and the parent exist before the rows
// are built on them. pluses[i] belongs to row i.
class Rows : public ::testing::Test {
protected:
    HeadlessFrames frames;
    PackagedArt art;
    std::shared_ptr<engine::Sprite> parent = engine::Sprite::create();
    AttributeRows rows = AttributeRows::build(parent.get(), 3, 100, 100, 30, 80, true, -40);
    std::vector<std::shared_ptr<engine::DisplayObject>> pluses;

    void SetUp() override {
        for (int i = 0; i < 3; ++i)
            pluses.push_back(engine::Sprite::create());
        rows.setPluses(pluses);
    }
};

TEST_F(Rows, BaseGainAndPlusOnlyAboveZero) {
    struct Case {
        double value, gain;
        bool gainShown;
        std::string valueText;
        bool shown;
    };
    // A gain counts by its whole part: 7.9 shows as 7, while 0.4 becomes 0 and is hidden like 0
    // and -3. The last case hides a gain of 5 because gainShown is false.
    const Case cases[] = {{120, 7.9, true, "120", true},
                          {120, 0, true, "120", false},
                          {120, -3, true, "120", false},
                          {120, 0.4, true, "120", false},
                          {1000000, 5, false, "1000000", false}};
    for (const Case& c : cases) {
        // Every case writes to row 0, so the second must hide the gain and plus that the first one
        // showed.
        rows.setBase(0, c.value, c.gain, c.gainShown);
        EXPECT_EQ(rows.rows[0].value->text(), c.valueText);
        EXPECT_EQ(rows.rows[0].gain->visible(), c.shown);
        EXPECT_EQ(pluses[0]->visible(), c.shown);
        EXPECT_FALSE(rows.rows[0].name->visible());
        if (c.shown) {
            EXPECT_EQ(rows.rows[0].gain->text(), "7");
        }
    }
}

TEST_F(Rows, SpecialRowsAsTheSoulsWriteThem) {
    // Unlike a base row, a special row shows a zero gain and its plus. Attribute 10 is written as
    // a percentage, 0.015 becoming 1.50%.
    rows.setSpecial(0, 10, 0.015, 0.0);
    EXPECT_EQ(rows.rows[0].name->text(), "W");
    EXPECT_EQ(rows.rows[0].value->text(), "1.50%");
    EXPECT_EQ(rows.rows[0].gain->text(), "0.00%");
    EXPECT_TRUE(pluses[0]->visible());
    std::array<double, 12> sums{};
    sums[5] = 0;
    sums[7] = 12.5;
    sums[10] = 0.015;
    // Zero sums take no row, so attributes 7 and 10 move up into rows 0 and 1, and the result is
    // the number of rows used. Attribute 7 is a plain number, 12.50. Row 2 is left over and hides
    // together with its plus.
    EXPECT_EQ(rows.fillSpecialGains(0, sums), 2u);
    EXPECT_EQ(rows.rows[0].name->text(), "T");
    EXPECT_EQ(rows.rows[0].gain->text(), "12.50");
    EXPECT_FALSE(rows.rows[0].value->visible());
    EXPECT_EQ(rows.rows[1].gain->text(), "1.50%");
    EXPECT_FALSE(rows.rowShown(2));
    EXPECT_FALSE(pluses[2]->visible());
}

// The target starts without a parent, so a test can first try it off the stage.
class Tutorial : public ::testing::Test {
protected:
    HeadlessFrames frames;
    PackagedArt art;
    std::shared_ptr<engine::Sprite> root = engine::Sprite::create();
    std::shared_ptr<engine::Sprite> target = engine::Sprite::create();
    void SetUp() override {
        frames.stage().addChild(root);
        SceneMng::init(root);
    }
};

// Locked on arrival; unlocked when no word can be shown; left to the overlay when it shows.
TEST_F(Tutorial, LockShowOrUnlock) {
    TutorialHook::lockIfDue(false);
    EXPECT_FALSE(SceneMng::isLocked());
    TutorialHook::lockIfDue(true);
    EXPECT_TRUE(SceneMng::isLocked());
    // Without a target no overlay can appear to release the lock, so show has to do it, or the
    // scene would stay locked.
    TutorialHook::show(nullptr, 18);
    EXPECT_FALSE(SceneMng::isLocked());

    // Off the stage: the overlay does not come up.
    TutorialHook::lockIfDue(true);
    TutorialHook::show(target.get(), 18);
    EXPECT_FALSE(GuideUI::isPopUp());
    EXPECT_FALSE(SceneMng::isLocked()) << "no overlay to unlock it";

    // Now the target is on the stage, so the overlay comes up and the lock must outlast show. Word
    // 21 differs from the earlier 18, which ties the result to this call.
    SceneMng::midLayer()->addChild(target);
    TutorialHook::lockIfDue(true);
    TutorialHook::show(target.get(), 21);
    EXPECT_EQ(guideOverlay::word(), 21);
    EXPECT_TRUE(SceneMng::isLocked()) << "the overlay releases it";
}

namespace {

// The constructor is protected and BaseSprite is a friend, so the slot is made through
// BaseSprite::create like other sprites.
class TestSlot : public DevSlotRender {
public:
    int taps = 0;
    void onRenderClick() override { ++taps; }

protected:
    TestSlot()
        : DevSlotRender(Face::icon, 0.5, {{"Main_Icon_frame", 0, 0, 188, 190}},
                        {{"Main_Fuben_Suo", 45, 50, 98, 106}}) {}

private:
    friend class BaseSprite;
};

} // namespace

// A record shows its face, an empty cell its empty look, an unlock cell its locked look and takes no
// tap; a record that is gone shows the empty look rather than anything held.
TEST_F(Rows, SlotCellsAndLooks) {
    loadSampleItemConfig();
    AssetMng::loadTmpTextureAtlas("dungeon", true);
    auto slot = BaseSprite::create<TestSlot>();
    auto soul = std::make_shared<Prop>();
    soul->id = 7;
    slot->showCell(GridCell::record(7), soul);
    EXPECT_TRUE(slot->icon()->visible());
    EXPECT_TRUE(slot->enable);
    slot->showCell(GridCell::unlock(), nullptr);
    EXPECT_FALSE(slot->icon()->visible());
    EXPECT_TRUE(slot->locked());
    EXPECT_FALSE(slot->enable);
    // Enabling does not override the lock: the slot stays off until it shows another kind of cell.
    slot->setEnabled(true);
    EXPECT_FALSE(slot->enable) << "a locked slot stays untouchable";
    // Record 8 comes without an item, so the slot stores an empty cell instead of the id. This
    // also ends the locked look, which is why setEnabled works again below.
    slot->showCell(GridCell::record(8), nullptr);
    EXPECT_TRUE(slot->cell().isEmpty());
    slot->setEnabled(false);
    EXPECT_FALSE(slot->enable);
    slot->setEnabled(true);
    EXPECT_TRUE(slot->enable);
    EXPECT_DOUBLE_EQ(slot->scaleX(), 0.5);
}
