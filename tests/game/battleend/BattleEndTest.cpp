#include "game/road/RoadFixture.h"

#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyList.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Box.h"
#include "game/common/items/Prop.h"
#include "game/common/items/System.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/Notices.h"
#include "game/modules/battle/BattleEndUI.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleViews.h"
#include "game/modules/battle/BoutCmd.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyUI.h"
#include "game/modules/jjc/JJCUI.h"
#include "game/modules/smallGames/BesiegeCityUI.h"
#include "game/net/DebugMng.h"

#include <algorithm>
#include <cmath>

namespace {

using json = nlohmann::json;
using F = BattleEndUI::Field;

struct Notice {
    std::string name;
    int quality;
    int count;
    bool operator==(const Notice&) const = default;
};

// The end screen ("War_End.ui") over the road's screens: the gain notices and the hub's presence recorded, a
// battle of the headless battle screen, the player's item lists built (empty).
class BattleEnd : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        BattleMng::init();
        // The controller the end screen asks which battle it ends.
        ctrl = BoutCtrl::create();
        heroes({});
        PropMng::setMyProps(json::array({json::array()}));
        BoxMng::setMyBoxes(json::array({json::array()}));
        gained = Notices::signals().gained.connect([this](const std::string& name, int quality, int count) {
            notices.push_back({name, quality, count});
        });
        ScreenLinks& links = ScreenLinks::get();
        links.hubExists = [this] { return hubExists; };
        links.showHub = [this] { ++hubShown; };
        DebugMng::sink() = [this](const std::string& msg, const std::string&, int level) {
            if (level == DebugMng::ERROR) errors.push_back(msg);
        };
        next = user->nextExp;
        ASSERT_GT(next, 0);
    }
    BattleEndUI& end() { return *BattleEndUI::Myself(); }
    std::string text(F f) { return end().field(f).text(); }
    bool shown(F f) { return end().field(f).visible(); }
    // Frames of 25 ms until the count-up has fired n more times (a frame may pass without a firing:
    // the timer lets a unit wait a frame when another one leaves during the pass).
    void counts(int n) {
        const int target = end().count() + n;
        for (int i = 0; i < 4 * n && end().count() < target; ++i)
            frames(1, 25);
        ASSERT_EQ(end().count(), target);
    }
    void fight(int sceneId, int camp = 0) {
        ctrl->headless().scene->fought = ItemMng::getItemByBId<Scene>(sceneId);
        BattleMng::myCamp() = camp;
        user->inPlace = std::to_string(sceneId) + "_1";
    }
    void finishCount() {
        for (int i = 0; i < 200 && end().counting(); ++i)
            frames(1, 25);
        ASSERT_FALSE(end().counting());
    }
    std::vector<int> listed() {
        std::vector<int> ids;
        for (const auto& any : end().list()->dataProvider())
            ids.push_back(MyBaseListRender::itemOf(any)->bId);
        return ids;
    }

    // Decoded as the controller hands them over, a plain form completed from the player.
    BoutCmd::VictoryValues decoded(const json& list) {
        auto values = BoutCmd::decodeVictoryValues(list);
        EXPECT_TRUE(values) << list.dump();
        BoutCmd::VictoryValues v = values.value_or(BoutCmd::VictoryValues{});
        BoutCtrl::completeFromPlayer(v, user.get());
        return v;
    }
    BoutCmd::VictoryValues sixValues(double silverAfter, double silverBefore, double expAfter,
                                     double expBefore) {
        return decoded({silverAfter, 60, -1, expAfter, expBefore, silverBefore});
    }
    // The level-up form: silver 52000 → 53000, vigour 60 of 110, experience crossing the old level's
    // need by 200, level 30 → 31, the attributes rising.
    BoutCmd::VictoryValues levelUpValues(double expBefore) {
        return decoded({53000, 60, 110, -1, 200, 31, 40, 41, 42, 43, expBefore, 30, 35, 28, 31, 24, 52000});
    }

    std::shared_ptr<BoutCtrl> ctrl;
    std::vector<Notice> notices;
    engine::Token gained;
    std::vector<std::string> errors;
    bool hubExists = true;
    int hubShown = 0;
    double next = 0;
};

TEST_F(BattleEnd, LossShowsThePlayerAsHeIsAndTakesTouchesAtOnce) {
    fight(50001);
    end().showEnd(BattleEndUI::LOSE, user, sixValues(0, 0, 0, 0), json::array());
    EXPECT_EQ(played("7"), 1);
    EXPECT_EQ(played("6"), 0);
    EXPECT_TRUE(end().get<MyImage>("loseImg")->visible());
    EXPECT_FALSE(end().get<MyImage>("vicImg")->visible());
    EXPECT_FALSE(end().counting());
    EXPECT_TRUE(end().touchable());
    EXPECT_FALSE(end().victoryClip()->isRunning);
    EXPECT_EQ(text(F::LEVEL_BEFORE), "lv30");
    EXPECT_EQ(text(F::STRENGTH_BEFORE), std::to_string(user->strength));
    EXPECT_EQ(text(F::SILVER), "0");
    EXPECT_EQ(text(F::EXP),
              std::to_string(static_cast<int>(user->curExp)) + "/" + std::to_string(static_cast<int>(next)));
    EXPECT_EQ(text(F::VIGOUR), std::to_string(user->curVigour) + "/" + std::to_string(user->totalVigour));
    for (F f : {F::LEVEL_AFTER, F::STRENGTH_AFTER, F::INTELLIGENCE_AFTER, F::NIMBLY_AFTER, F::AGILITY_AFTER})
        EXPECT_FALSE(shown(f));
    for (const char* mark : {"a1", "a2", "a3", "a4", "a5"})
        EXPECT_FALSE(end().get<MyImage>(mark)->visible()) << mark;
    EXPECT_TRUE(end().list()->dataProvider().empty());
    EXPECT_TRUE(notices.empty());
}

// A win counts silver, experience and vigour up in 30 steps of 25 ms, the first at once; touches
// wait for the end, when the player record takes the final values.
TEST_F(BattleEnd, WinCountsUpThenTheRecordTakesTheValues) {
    struct Case {
        double silverBefore;
        std::vector<std::string> silverShown; // after counts 1, 15 and 30
        std::vector<Notice> notices;
    };
    const Case cases[] = {
        {52000, {"20", "300", "600"}, {{"银子", 1, 600}}},
        // Silver before and after equal: no notice, 0 throughout.
        {52600, {"0", "0", "0"}, {}},
    };
    for (const Case& c : cases) {
        notices.clear();
        user = std::make_shared<User>(userArray());
        UserMng::bindUser(user);
        fight(50001);
        const int vigour = user->curVigour;
        end().showEnd(BattleEndUI::WIN, user, sixValues(52600, c.silverBefore, 900, 300), json::array());
        EXPECT_EQ(notices, c.notices);
        EXPECT_TRUE(end().victoryClip()->isRunning);
        EXPECT_TRUE(end().counting());
        EXPECT_FALSE(end().touchable());
        EXPECT_EQ(text(F::SILVER), c.silverShown[0]);
        EXPECT_EQ(text(F::EXP), "320/" + std::to_string(static_cast<int>(next)));
        EXPECT_DOUBLE_EQ(end().expBar()->fraction(), 320 / next);
        counts(14);
        EXPECT_EQ(text(F::SILVER), c.silverShown[1]);
        EXPECT_EQ(text(F::VIGOUR),
                  std::to_string(vigour + (60 - vigour) / 2) + "/" + std::to_string(user->totalVigour));
        counts(15);
        EXPECT_EQ(text(F::SILVER), c.silverShown[2]);
        EXPECT_EQ(text(F::EXP), "900/" + std::to_string(static_cast<int>(next)));
        EXPECT_TRUE(end().counting());
        EXPECT_EQ(user->silver, 52000);
        counts(1);
        EXPECT_FALSE(end().counting());
        EXPECT_TRUE(end().touchable());
        EXPECT_EQ(user->silver, 52600);
        EXPECT_EQ(user->curVigour, 60);
        EXPECT_EQ(user->nextVigourTime, -1);
        EXPECT_EQ(user->curExp, 900);
        EXPECT_EQ(user->level(), 30);
        EXPECT_EQ(played("6"), &c == cases ? 1 : 2);
        EXPECT_EQ(played("47"), 0);
        end().back();
    }
}

// The experience crosses the old level's need at count 13: "47" plays then and only then; the bar
// goes on over the new level's need; the record takes the new level and attributes.
TEST_F(BattleEnd, LevelUpPlaysItsSoundOnceWhereTheCountCrossesTheNeed) {
    fight(50001);
    end().showEnd(BattleEndUI::LEVEL_UP, user, levelUpValues(next - 150), json::array());
    EXPECT_EQ(text(F::LEVEL_BEFORE), "lv30");
    EXPECT_EQ(text(F::LEVEL_AFTER), "lv31");
    EXPECT_EQ(text(F::STRENGTH_BEFORE), "35");
    EXPECT_EQ(text(F::INTELLIGENCE_BEFORE), "28");
    EXPECT_EQ(text(F::AGILITY_BEFORE), "31");
    EXPECT_EQ(text(F::NIMBLY_BEFORE), "24");
    EXPECT_EQ(text(F::STRENGTH_AFTER), "40");
    EXPECT_EQ(text(F::INTELLIGENCE_AFTER), "41");
    EXPECT_EQ(text(F::AGILITY_AFTER), "42");
    EXPECT_EQ(text(F::NIMBLY_AFTER), "43");
    for (F f : {F::LEVEL_AFTER, F::STRENGTH_AFTER, F::INTELLIGENCE_AFTER, F::NIMBLY_AFTER, F::AGILITY_AFTER})
        EXPECT_TRUE(shown(f));
    for (const char* mark : {"a1", "a2", "a3", "a4", "a5"})
        EXPECT_TRUE(end().get<MyImage>(mark)->visible()) << mark;
    EXPECT_EQ(notices, (std::vector<Notice>{{"银子", 1, 1000}}));
    counts(11);
    EXPECT_EQ(played("47"), 0);
    EXPECT_LT(end().expBar()->fraction(), 1);
    counts(1);
    EXPECT_EQ(played("47"), 1);
    const double need = ConfigMng::getCurLevelExp(31);
    const double e = next - 150 + 350.0 * 13 / 30;
    EXPECT_DOUBLE_EQ(end().expBar()->fraction(), (e - next) / need);
    EXPECT_EQ(text(F::VIGOUR).substr(text(F::VIGOUR).find('/')), "/110");
    counts(17);
    EXPECT_EQ(played("47"), 1);
    EXPECT_EQ(text(F::SILVER), "1000");
    EXPECT_EQ(text(F::EXP), "200/" + std::to_string(static_cast<int>(need)));
    EXPECT_EQ(user->level(), 30);
    counts(1);
    EXPECT_FALSE(end().counting());
    EXPECT_EQ(played("47"), 1);
    EXPECT_EQ(user->level(), 31);
    EXPECT_EQ(user->nextExp, need);
    EXPECT_EQ(user->silver, 53000);
    EXPECT_EQ(user->curVigour, 60);
    EXPECT_EQ(user->totalVigour, 110);
    EXPECT_EQ(user->curExp, 200);
    EXPECT_EQ((std::array{user->strength, user->intelligence, user->agility, user->nimbly}),
              (std::array{40, 41, 42, 43}));
}

// A player record without a known need: the bars stay within 0..1 and never NaN.
TEST_F(BattleEnd, UnknownNeedsStayInRange) {
    fight(50001);
    user->nextExp = 0;
    end().showEnd(BattleEndUI::LEVEL_UP, user, levelUpValues(1240), json::array());
    while (end().counting()) {
        counts(1);
        EXPECT_GE(end().expBar()->fraction(), 0);
        EXPECT_LE(end().expBar()->fraction(), 1);
        EXPECT_FALSE(std::isnan(end().expBar()->fraction()));
    }
    EXPECT_EQ(user->level(), 31);
    EXPECT_EQ(user->silver, 53000);
}

// Twenty-five drops (and one unknown, skipped and logged): the heroes, props and boxes go to their
// managers with their instance ids and no experience; the list shows the first twenty in the order
// heroes, props, currencies, boxes.
TEST_F(BattleEnd, TwentyFiveDropsAreAllAddedAndTheFirstTwentyListed) {
    fight(50001);
    json drops = json::array();
    for (int i = 0; i < 7; ++i)
        drops.push_back({140001 + i, 700 + i});
    for (int i = 0; i < 6; ++i)
        drops.push_back({30001 + i, 600 + i});
    drops.push_back({100002, 250});
    drops.push_back({99999, 1});
    for (int i = 0; i < 10; ++i)
        drops.push_back({10001 + i, 500 + i});
    drops.push_back({100005, 3});
    end().showEnd(BattleEndUI::WIN, user, sixValues(52000, 52000, 1240, 1240), drops);
    std::vector<int> expected;
    for (int i = 0; i < 10; ++i)
        expected.push_back(10001 + i);
    for (int i = 0; i < 6; ++i)
        expected.push_back(30001 + i);
    expected.insert(expected.end(), {100002, 100005, 140001, 140002});
    EXPECT_EQ(listed(), expected);
    for (int i = 0; i < 10; ++i) {
        auto hero = HeroMng::getHeroById(500 + i);
        ASSERT_TRUE(hero) << i;
        EXPECT_EQ(hero->bId, 10001 + i);
        EXPECT_EQ(hero->totalExp(), 0);
    }
    for (int i = 0; i < 6; ++i) {
        auto prop = PropMng::getPropById(600 + i);
        ASSERT_TRUE(prop) << i;
        EXPECT_EQ(prop->totalExp(), 0);
    }
    EXPECT_EQ(BoxMng::getBoxesByType().size(), 7u);
    const auto& data = end().list()->dataProvider();
    auto honour = std::dynamic_pointer_cast<System>(MyBaseListRender::itemOf(data[17]));
    ASSERT_TRUE(honour);
    EXPECT_EQ(honour->num, 3);
    // Honour has its notice here; every new hero, prop and box its own from its manager.
    EXPECT_EQ(std::count(notices.begin(), notices.end(), Notice{"荣誉", 4, 3}), 1);
    EXPECT_EQ(notices.size(), 1u + 10 + 6 + 7);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("99999") != std::string::npos; }));
}

// A drop whose item or count is no whole number of the 32-bit range is logged and skipped, never cut
// or wrapped round into another item or count; a whole number written as a real is taken.
TEST_F(BattleEnd, ADropThatIsNoWholeNumberIsSkipped) {
    fight(50001);
    const json drops =
        json::parse("[[10001.5, 500], [10002, 5000000000], [4294977297, 501], [10003.0, 502.0]]");
    end().showEnd(BattleEndUI::WIN, user, sixValues(52000, 52000, 1240, 1240), drops);
    EXPECT_EQ(listed(), std::vector<int>{10003});
    EXPECT_TRUE(HeroMng::getHeroById(502));
    EXPECT_FALSE(HeroMng::getHeroById(500));
    EXPECT_FALSE(HeroMng::getHeroById(501));
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) { return e.find("掉落格式非法") != std::string::npos; }),
              3);
}

// The list starts empty at every showing: a live arena loss shows its one honour (with its notice),
// a win its three, a replay nothing, never what an earlier battle dropped.
TEST_F(BattleEnd, ArenaHonourIsListedFreshEachTime) {
    struct Case {
        int result;
        json drops;
        std::vector<int> honour;
    };
    const Case cases[] = {
        {BattleEndUI::WIN, json::array({{100005, 3}}), {3}},
        {BattleEndUI::LOSE, json::array({{100005, 1}}), {1}},
        {BattleEndUI::WIN, json::array(), {}},
    };
    for (const Case& c : cases) {
        notices.clear();
        fight(5999);
        end().showEnd(c.result, user, sixValues(52000, 52000, 1240, 1240), c.drops);
        std::vector<int> shown;
        for (const auto& any : end().list()->dataProvider())
            shown.push_back(MyBaseListRender::itemOf(any)->num);
        EXPECT_EQ(shown, c.honour) << c.result;
        EXPECT_EQ(notices.size(), c.honour.size());
        finishCount();
        end().back();
    }
}

// The back key is consumed during the count-up and changes nothing; afterwards it returns like a
// tap. A tap on the backdrop during the count-up does nothing either.
TEST_F(BattleEnd, BackKeyIsConsumedDuringTheCountUpThenReturns) {
    fight(50001);
    end().showEnd(BattleEndUI::WIN, user, sixValues(52600, 52000, 900, 300), json::array());
    settle();
    EXPECT_EQ(SceneMng::returnUI(), 1);
    tapNode(*end().backdrop());
    EXPECT_TRUE(BattleEndUI::isPopUp());
    EXPECT_EQ(user->inPlace, "50001_1");
    finishCount();
    EXPECT_FALSE(end().counting());
    EXPECT_EQ(SceneMng::returnUI(), 1);
    EXPECT_FALSE(BattleEndUI::isPopUp());
    EXPECT_EQ(user->inPlace, "");
    EXPECT_EQ(played("44"), 1);
    // A tap on the backdrop returns the same way.
    fight(50001);
    end().showEnd(BattleEndUI::LOSE, user, {}, json::array());
    settle();
    tapNode(*end().backdrop());
    EXPECT_FALSE(BattleEndUI::isPopUp());
    EXPECT_EQ(user->inPlace, "");
    EXPECT_EQ(played("44"), 2);
}

// Where the return leads: the place is cleared (every layer emptied, the hub shown) and then the
// screen the battle was entered from is shown.
TEST_F(BattleEnd, ReturnLeadsBackToWhereTheBattleWasEntered) {
    enum Screen { NONE, ARENA, SCENES, DUNGEONS, CITY };
    struct Case {
        const char* what;
        int scene;
        int camp;
        bool hubExisted;
        Screen mid;
        int arenaState;
    };
    const Case cases[] = {
        {"arena, live", 5999, 0, true, ARENA, JJCUI::CHALLENGE},
        {"arena, replay", 5999, -1, true, ARENA, JJCUI::RECORDS},
        {"besieged city", 5998, 0, true, CITY, 0},
        {"story dungeon", 50001, 0, true, SCENES, 0},
        {"elite dungeon", 50013, 0, true, SCENES, 0},
        {"activity dungeon", 50019, 0, true, DUNGEONS, 0},
        {"resumed at sign-in", 50001, 0, false, NONE, 0},
        {"activity, resumed at sign-in", 50019, 0, false, NONE, 0},
    };
    for (const Case& c : cases) {
        hubExists = c.hubExisted;
        hubShown = 0;
        fight(c.scene, c.camp);
        end().showEnd(BattleEndUI::LOSE, user, {}, json::array());
        settle();
        end().back();
        settle();
        EXPECT_EQ(user->inPlace, "") << c.what;
        EXPECT_EQ(hubShown, 1) << c.what;
        EXPECT_FALSE(BattleEndUI::isPopUp()) << c.what;
        EXPECT_EQ(JJCUI::isPopUp(), c.mid == ARENA) << c.what;
        if (c.mid == ARENA) {
            EXPECT_EQ(JJCUI::Myself()->UIState(), c.arenaState) << c.what;
        }
        EXPECT_EQ(CopyChooseUI::isPopUp(), c.mid == SCENES) << c.what;
        EXPECT_EQ(CopyUI::isPopUp(), c.mid == DUNGEONS) << c.what;
        EXPECT_EQ(BesiegeCityUI::isPopUp(), c.mid == CITY) << c.what;
        EXPECT_EQ(SceneMng::midLayer()->numChildren(), c.mid == NONE ? 0 : 1) << c.what;
        SceneMng::clearAll();
    }
}

} // namespace
