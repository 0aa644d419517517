/*
 * Checks what the tutorial decides, apart from where it is drawn: a player state is built with the
 * fixture's helpers, GuideMng is asked, and the answer and the progress left in ShareMng are
 * compared. The stored progress is input and output at once, because a check may write it, so the
 * order of setting, asking and reading matters. Tests that loop over a table inside one fixture
 * must reset what an earlier row left behind. The last test starts from the plain road fixture so
 * that it can ask before the tutorial is connected.
 */
#include "GuideFixture.h"

#include "game/modules/copy/CopyUI.h"
#include "game/modules/group/GroupUI.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Having no award and having one that cannot be claimed differ: without it the road skips ahead,
// as from 1 to 4 in no_award_to_box, while an unclaimable one holds it at 3.
constexpr int NO_AWARD = 0;
constexpr int UNCLAIMABLE = 1;
constexpr int CLAIMABLE = 2;

struct FunctionCase {
    const char* name;
    int level;
    std::optional<nlohmann::json> progress;
    int deployed;
    int award90000; // NO_AWARD, UNCLAIMABLE or CLAIMABLE
    bool box140007;
    bool fedHero;   // some hero with experience
    bool inlaid;    // some hero with a soul
    bool worn;      // equipment worn by the player
    bool idleHero;  // an idle, unlocked hero
    bool freeSoul;  // an unworn, unlocked soul
    bool freeEquip; // unworn, unlocked equipment
    int storedAfter;
    // The answer is a step index, not the progress: 0 answers 0, then 3 answers 1, 4 answers 2 and
    // so on to 7 answering 5. It is -1 when the step's material or level is missing or the road
    // has ended.
    int due;
};

// One call can pass several steps. In no_box_to_feed it starts at 1, five deployed heroes complete
// the line-up, and with neither award nor box it goes on to 5, where the idle hero makes the
// answer 3. In all_done_by_other_means it runs from 0 to 8 in the same way.
const FunctionCase FUNCTION_CASES[] = {
    // name                     lv  progress              dep award box  exp  inl  worn idle soul equip  after
    // due
    {"absent_stored_as_0", 1, std::nullopt, 0, CLAIMABLE, true, false, false, false, false, false, false, 0,
     -1},
    {"line_up_due", 2, 0, 4, CLAIMABLE, true, false, false, false, false, false, false, 0, 0},
    {"line_up_needs_four", 2, 0, 3, CLAIMABLE, true, false, false, false, false, false, false, 0, -1},
    {"line_up_needs_level_2", 3, 1, 4, CLAIMABLE, true, false, false, false, false, false, false, 1, -1},
    {"five_deployed_saves_2", 2, 1, 5, CLAIMABLE, true, false, false, false, false, false, false, 2, -1},
    {"level_4_to_awards", 4, 1, 5, CLAIMABLE, true, false, false, false, false, false, false, 3, 1},
    // An award that cannot be claimed yet is no step and is not taken either.
    {"unclaimable_award_no_step", 4, 3, 5, UNCLAIMABLE, true, false, false, false, false, false, false, 3,
     -1},
    {"no_award_to_box", 4, 1, 5, NO_AWARD, true, false, false, false, false, false, false, 4, 2},
    {"no_box_to_feed", 4, 1, 5, NO_AWARD, false, false, false, false, true, false, false, 5, 3},
    {"feed_needs_idle_hero", 4, 5, 5, NO_AWARD, false, false, false, false, false, false, false, 5, -1},
    {"experience_to_inlay", 4, 5, 5, NO_AWARD, false, true, false, false, false, true, false, 6, 4},
    {"inlay_needs_free_soul", 4, 6, 5, NO_AWARD, false, false, false, false, false, false, false, 6, -1},
    {"inlaid_to_equip", 4, 6, 5, NO_AWARD, false, true, true, false, false, false, true, 7, 5},
    {"worn_ends_the_road", 4, 7, 5, NO_AWARD, false, true, true, true, true, true, true, 8, -1},
    {"all_done_by_other_means", 4, 0, 5, NO_AWARD, false, true, true, true, true, true, true, 8, -1},
    {"level_5_advances_but_nothing_due", 5, 3, 5, CLAIMABLE, true, false, false, false, false, false, false,
     3, -1},
    {"finished_road_stays", 4, 8, 5, CLAIMABLE, true, false, false, false, true, true, true, 8, -1},
    {"text_reads_0", 4, "3", 5, CLAIMABLE, true, false, false, false, false, false, false, 3, 1},
    {"real_reads_0", 2, 2.5, 4, CLAIMABLE, true, false, false, false, false, false, false, 0, 0},
    {"whole_real_reads_as_number", 4, 4.0, 5, CLAIMABLE, true, false, false, false, false, false, false, 4,
     2},
    {"large_clamps_to_8", 4, 99, 5, CLAIMABLE, true, false, false, false, true, true, true, 8, -1},
    {"negative_clamps_to_0", 2, -3, 4, CLAIMABLE, true, false, false, false, false, false, false, 0, 0},
    {"huge_real_clamps_to_8", 4, 1e300, 5, CLAIMABLE, true, false, false, false, true, true, true, 8, -1},
};

class GuideFunctionCheck : public GuideTest, public ::testing::WithParamInterface<FunctionCase> {};

TEST_P(GuideFunctionCheck, AdvancesThenNamesTheDueStep) {
    const FunctionCase& c = GetParam();
    level(c.level);
    store(GuideMng::GUIDE_KEY, c.progress);
    for (int i = 0; i < c.deployed; ++i)
        addHero(OTHER_HERO, i + 1, 1, 0, c.fedHero && i == 0 ? 120 : 0);
    if (c.idleHero) addHero(OTHER_HERO, 0);
    // A locked idle hero is no feeding step's material.
    addHero(OTHER_HERO, 0, 1, 0, 0, true);
    if (c.award90000 != NO_AWARD) addAward(GuideMng::NEW_PLAYER_AWARD, c.award90000 == CLAIMABLE ? 1 : 0);
    if (c.box140007) addBoxes(GuideMng::NEW_PLAYER_BOX, 1);
    // A soul is inlaid by naming a deployed hero as its owner, so the heroes must exist before it;
    // with none deployed the flag has no effect.
    auto owner = HeroMng::getOutHeros().empty() ? nullptr : HeroMng::getOutHeros().front();
    if (c.inlaid && owner) addProp(SOUL, owner->id);
    if (c.worn) addProp(EQUIPMENT, PropMng::PLAYER);
    if (c.freeSoul) addProp(SOUL, PropMng::FREE);
    if (c.freeEquip) addProp(EQUIPMENT, PropMng::FREE);
    // A locked free soul and equipment count for nothing.
    addProp(SOUL, PropMng::FREE)->isLocked = true;
    addProp(EQUIPMENT, PropMng::FREE)->isLocked = true;

    // The check comes before the reading because it is the call that moves the progress: in
    // five_deployed_saves_2 the stored 1 becomes 2 although the answer is -1.
    EXPECT_EQ(GuideMng::checkFunctionGuide(), c.due);
    EXPECT_EQ(GuideMng::guideStep(), c.storedAfter);
    // An odd stored value is only read, never rewritten, until progress is made.
    const bool odd = c.progress && !(c.progress->is_number_integer() && *c.progress >= 0 && *c.progress <= 8);
    // Absent progress is not odd, so there the check must have written a 0. Rows with text, a
    // fraction, 4.0 or a number outside 0 to 8 skip the raw comparison, and guideStep above covers
    // how they read.
    if (!odd) {
        EXPECT_EQ(stored(GuideMng::GUIDE_KEY), nlohmann::json(c.storedAfter));
    }
    // Asked again, nothing moves.
    EXPECT_EQ(GuideMng::checkFunctionGuide(), c.due);
    EXPECT_EQ(GuideMng::guideStep(), c.storedAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, GuideFunctionCheck, ::testing::ValuesIn(FUNCTION_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GuideTest, ProgressIsStoredAsTheGreaterOfOldAndNew) {
    GuideMng::saveGuideStep(5);
    GuideMng::saveGuideStep(3);
    EXPECT_EQ(stored(GuideMng::GUIDE_KEY), nlohmann::json(5));
    GuideMng::saveGuideStep(40);
    EXPECT_EQ(stored(GuideMng::GUIDE_KEY), nlohmann::json(8));
    // A stored text counts as no progress, so any step replaces it.
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, "x");
    GuideMng::saveGuideStep(2);
    EXPECT_EQ(stored(GuideMng::GUIDE_KEY), nlohmann::json(2));
    // A lower step leaves it.
    GuideMng::saveGuideStep(1);
    EXPECT_EQ(GuideMng::guideStep(), 2);
}

// Expected answers for one level and stored progress, where -1 stands for no hint. At level 1 the
// progress makes no difference, at level 2 it does, and at level 4 nothing is due even with
// progress 0.
struct CopyCase {
    int level;
    int progress;
    int copyGuideOther; // checkCopyGuide with a screen other than the dungeon screens
    int choose;
    int battleChoose;
    int into;
};

TEST_F(GuideTest, DungeonScreenChecksOverLevelAndProgress) {
    const CopyCase cases[] = {
        {1, 0, 0, 1, 0, 0},  {1, 2, 0, 1, 0, 0},  {2, 1, -1, 2, 2, 1},    {2, 2, 1, 1, 1, 1},
        {2, 3, -1, 2, 2, 1}, {3, 2, 1, 1, 1, -1}, {4, 4, -1, -1, -1, -1}, {4, 0, -1, -1, -1, -1},
    };
    // Any main screen but the three dungeon screens.
    auto other = GroupUI::Myself();
    for (const CopyCase& c : cases) {
        // Written directly, as saveGuideStep keeps the greater value and the rows also go down,
        // for instance from 2 to 1.
        ShareMng::setGeneral(GuideMng::GUIDE_KEY, c.progress);
        level(c.level);
        const std::string at = "level " + std::to_string(c.level) + " progress " + std::to_string(c.progress);
        EXPECT_EQ(GuideMng::checkCopyGuide(other.get()), c.copyGuideOther) << at;
        EXPECT_EQ(GuideMng::checkCopyGuide(CopyUI::Myself().get()), -1) << at;
        EXPECT_EQ(GuideMng::checkCopyChoose(), c.choose) << at;
        EXPECT_EQ(GuideMng::checkCopyBattleChoose(), c.battleChoose) << at;
        EXPECT_EQ(GuideMng::checkCopyInto(), c.into) << at;
    }
}

struct SellCase {
    const char* name;
    std::optional<nlohmann::json> sellkey;
    int level;
    bool full;
    bool due;
    std::optional<nlohmann::json> storedAfter;
};

TEST_F(GuideTest, SellCheck) {
    const SellCase cases[] = {
        {"full bag", std::nullopt, 10, true, true, std::nullopt},
        {"room left", std::nullopt, 10, false, false, std::nullopt},
        {"level 15 still due", std::nullopt, 15, true, true, std::nullopt},
        {"level 16 ends it", std::nullopt, 16, true, false, 1},
        {"done", 1, 10, true, false, 1},
        {"other value is not done", 0, 10, true, true, 0},
        {"text is not done", "1", 10, true, true, "1"},
    };
    for (const SellCase& c : cases) {
        // The rows share one stored key, so an absent value is written as null to wipe what the
        // row before left; skipping the write would let an earlier value carry over.
        ShareMng::setGeneral(GuideMng::SELL_KEY, c.sellkey.value_or(nullptr));
        level(c.level);
        addBoxes(140007, user->maxPocketNum() - (c.full ? 0 : 1));
        // Level 15 is the last one with the hint. At 16 the check itself stores 1, which is why
        // the key is read after it.
        EXPECT_EQ(GuideMng::checkSellGuide(), c.due) << c.name;
        const auto after = stored(GuideMng::SELL_KEY);
        if (c.storedAfter)
            EXPECT_EQ(after, *c.storedAfter) << c.name;
        else
            EXPECT_TRUE(!after || after->is_null()) << c.name;
    }
}

struct StarCase {
    const char* name;
    double silver;
    int level;
    int mainSlot, mainStar, mainHoles; // slot 0: none deployed
    int fedStar, fedHoles;             // star 0: no idle Taverel
    bool fedLocked;
    bool due;
};

TEST_F(GuideTest, StarCheckNeedsBothTaverelCards) {
    const StarCase cases[] = {
        {"both cards", 5000, 20, 1, 1, 1, 1, 3, false, true},
        {"silver just below", 4999, 20, 1, 1, 1, 1, 3, false, false},
        {"no idle card", 5000, 20, 1, 1, 1, 0, 0, false, false},
        {"no deployed card", 5000, 20, 0, 1, 1, 1, 3, false, false},
        {"deployed card without a hole", 5000, 20, 1, 1, 0, 1, 3, false, false},
        {"deployed card of two stars", 5000, 20, 1, 2, 1, 1, 3, false, false},
        {"idle card with four holes", 5000, 20, 1, 1, 1, 1, 4, false, false},
        {"idle card locked", 5000, 20, 1, 1, 1, 1, 3, true, false},
        {"idle card of two stars", 5000, 20, 1, 1, 1, 2, 3, false, false},
        {"level 30 still due", 5000, 30, 1, 1, 1, 1, 3, false, true},
    };
    for (const StarCase& c : cases) {
        // Cards of an earlier row would otherwise stay and could fill the role that this row
        // leaves empty.
        HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array()}));
        user->silver = c.silver;
        level(c.level);
        std::shared_ptr<Hero> main, fed;
        if (c.mainSlot > 0) main = addHero(TAVEREL, c.mainSlot, c.mainStar, c.mainHoles);
        // Another card that is not Taverel never counts.
        addHero(OTHER_HERO, 2, 1, 2);
        // One star and two holes fit the limits of both roles, at least one hole for the deployed
        // card and at most three for the idle one, so only the configuration rules these two out.
        addHero(OTHER_HERO, 0, 1, 2);
        if (c.fedStar > 0) fed = addHero(TAVEREL, 0, c.fedStar, c.fedHoles, 0, c.fedLocked);
        EXPECT_EQ(GuideMng::checkStarGuide(), c.due) << c.name;
        if (c.due) {
            EXPECT_EQ(GuideMng::starMainCard(), main) << c.name;
            EXPECT_EQ(GuideMng::starFedCard(), fed) << c.name;
        }
    }
    // A check that fails for want of silver or a card does not end the tutorial; no row here goes
    // above level 30, so nothing is stored.
    EXPECT_FALSE(stored(GuideMng::STAR_KEY));
}

TEST_F(GuideTest, StarCheckEndsAboveLevel30AndOnceDone) {
    user->silver = 9000;
    addHero(TAVEREL, 1, 1, 1);
    addHero(TAVEREL, 0, 1, 3);
    level(31);
    // This call stores 1, and that value, not the level, keeps the answer false once the level
    // drops to 20.
    EXPECT_FALSE(GuideMng::checkStarGuide());
    EXPECT_EQ(stored(GuideMng::STAR_KEY), nlohmann::json(1));
    level(20);
    EXPECT_FALSE(GuideMng::checkStarGuide());
    ShareMng::setGeneral(GuideMng::STAR_KEY, 0);
    EXPECT_TRUE(GuideMng::checkStarGuide());
    // The bag-full dialog asks the same.
    EXPECT_TRUE(ScreenLinks::ask(ScreenLinks::get().starGuideDue));
    GuideMng::saveStarDone();
    EXPECT_FALSE(GuideMng::checkStarGuide());
}

// Until the client connects it the tutorial is off: nothing is due, the progress reads 0 and nothing
// is stored, whatever the player's state; connected, the same state answers.
using TutorialOff = RoadTest;

TEST_F(TutorialOff, NothingIsDueAndNothingIsStored) {
    user->setLevel(1);
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 2);
    const auto answers = [] {
        return std::vector<int>{GuideMng::checkCopyGuide(nullptr), GuideMng::checkCopyChoose(),
                                GuideMng::checkCopyBattleChoose(), GuideMng::checkCopyInto(),
                                GuideMng::guideStep()};
    };
    EXPECT_EQ(answers(), (std::vector<int>{-1, -1, -1, -1, 0}));
    EXPECT_EQ(GuideMng::checkFunctionGuide(), -1);
    GuideMng::saveGuideStep(5);
    GuideMng::saveSellDone();
    GuideMng::saveStarDone();
    // Level 40 lies above both limits, 15 for selling and 30 for the star-up, where a connected
    // check would store 1; the keys must still be absent below.
    user->setLevel(40);
    EXPECT_FALSE(GuideMng::checkSellGuide());
    EXPECT_FALSE(GuideMng::checkStarGuide());
    EXPECT_EQ(ShareMng::getGeneral(GuideMng::GUIDE_KEY), nlohmann::json(2));
    EXPECT_FALSE(ShareMng::getGeneral(GuideMng::SELL_KEY));
    EXPECT_FALSE(ShareMng::getGeneral(GuideMng::STAR_KEY));

    GuideMng::connect();
    user->setLevel(1);
    // These are the level 1 answers of the dungeon table, with the null screen counting as one
    // outside the dungeon. The final 2 is the progress stored at the start, which saveGuideStep(5)
    // left alone while the tutorial was off.
    EXPECT_EQ(answers(), (std::vector<int>{0, 1, 0, 0, 2}));
}

} // namespace
