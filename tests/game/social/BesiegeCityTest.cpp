/*
 * Drives the siege of the seven cities from server replies to what the player sees, through the
 * static BesiegeCityMng and the map screen BesiegeCityUI. The first tests hand payloads straight
 * to the manager and read back its cities, experience and events. The CityMap tests go over the
 * transport: a tap leads to a request that is checked after flush(), and answerLast() returns a
 * list of replies, each led by its number. The events are stored and the cities are not, so some
 * tests sign in again to tell what is kept from what is forgotten.
 */
#include "SocialFixture.h"

#include "engine/display/TextField.h"
#include "game/Session.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Scene.h"
#include "game/common/vo/BesiegeCityRecordVO.h"
#include "game/common/vo/JJCVO.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/smallGames/BesiegeCityRender.h"
#include "game/modules/smallGames/BesiegeCityUI.h"
#include "game/modules/smallGames/SmallGamesChooseUI.h"

namespace {

using nlohmann::json;

class BesiegeCity : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        BesiegeCityMng::init();
        // The link only records the place, so a test can read which battle would have opened. The
        // lambda holds this fixture's pointer and may be called only while the fixture lives.
        ScreenLinks::get().showBattle = [this](const std::string& place) { battles.push_back(place); };
    }
    // Another sign-in on the chosen server.
    void signInAgain() {
        Session::begin();
        signIn();
        // Nothing here touches ShareMng, so events stored before the call are there to be read
        // back; a test that plants stored values has to do so first.
        BesiegeCityMng::signIn();
    }
    // Seven cities, `holder` in city `index` (or none), the rest empty.
    static json cities(int index = -1, const std::string& holder = "晨风") {
        // Of an entry's five values the tests read back the id 77, the holder in second place and
        // the level 20 in fourth. The default index -1 matches no i and leaves seven nulls.
        json list = json::array();
        for (int i = 0; i < 7; ++i)
            list.push_back(i == index ? json::array({77, holder, 150, 20, 9}) : json(nullptr));
        return list;
    }
    std::vector<std::string> battles;
};

TEST_F(BesiegeCity, TheExperienceOfTheCurrentCycle) {
    struct Case {
        const char* what;
        int city;
        std::string holder;
        double held; // ms before now; NaN for -1
        int exp;
    };
    const double none = std::nan("");
    // Experience is whole seconds within a ten-minute cycle times a rate set by the city: 3 for
    // index 6, 2 for index 3, 1 for index 0. Twenty-five minutes are 5 into the third cycle, so
    // 300 * 3 = 900, while 599900 ms is cut to 599. -1 means no usable start: none, one in the
    // future, or one a millisecond past a day. The last row has a usable start but a longer name
    // in the city, which gives 0.
    const Case cases[] = {
        {"the palace for 25 minutes", 6, "晨风", 25 * 60000, 900},
        {"the east city for 9:59.9", 0, "晨风", 599900, 599},
        {"a palace of the second rank for 5 minutes", 3, "晨风", 300000, 600},
        {"no occupation", 6, "晨风", none, -1},
        {"a start in the future", 6, "晨风", -5000, -1},
        {"over a day ago", 6, "晨风", 86400001, -1},
        {"a holder whose name holds ours only partly", 6, "晨风啊", 60000, 0},
    };
    for (const Case& c : cases) {
        // NaN is not equal to itself, so the marker has to be found with isnan.
        const json start = std::isnan(c.held) ? json(-1) : json(static_cast<double>(NOW) - c.held);
        BesiegeCityMng::updateCities(json::array({start, cities(c.city, c.holder)}));
        EXPECT_EQ(BesiegeCityMng::curExp(), c.exp) << c.what;
    }
    // Not a pair: ignored.
    BesiegeCityMng::updateCities(json::array({NOW - 60000.0}));
    BesiegeCityMng::updateCities(json::array({NOW - 60000.0, cities(), 3}));
    // This 0 is the result of the last table row, which has to survive payloads of one and of
    // three values.
    EXPECT_EQ(BesiegeCityMng::curExp(), 0);
}

TEST_F(BesiegeCity, EntriesFillAndEmptyTheCities) {
    BesiegeCityMng::updateCities(json::array({-1, cities(2, "乙")}));
    // Held by reference, so the checks after the second update read the manager's current cities
    // and not a copy.
    const auto& list = BesiegeCityMng::cityInfo();
    EXPECT_EQ(list[2]->id, 77);
    EXPECT_EQ(list[2]->name, "乙");
    EXPECT_EQ(list[2]->level, 20);
    // Null empties the city and keeps the rest; a bad entry is skipped.
    json next = cities();
    next[0] = json::array({"x", 5});
    BesiegeCityMng::updateCities(json::array({-1, next}));
    EXPECT_TRUE(list[2]->empty());
    EXPECT_FALSE(list[2]->name.has_value());
    // Emptying drops the name but leaves the old level, so a level means something only while
    // empty() is false.
    EXPECT_EQ(list[2]->level, 20);
    EXPECT_TRUE(list[0]->empty());
}

// A sign-in forgets the cities and the experience of the one before; the map waits for reply 34.
TEST_F(BesiegeCity, EverySignInForgetsTheCitiesAndTheExperience) {
    BesiegeCityMng::updateCities(json::array({NOW - 300000.0, cities(3)}));
    ASSERT_EQ(BesiegeCityMng::curExp(), 600);
    ASSERT_TRUE(BesiegeCityMng::isOwnCity(3));
    signInAgain();
    // -1 and not 0: the start is forgotten along with the cities, as a usable start without an own
    // city would give 0.
    EXPECT_EQ(BesiegeCityMng::curExp(), -1);
    for (const auto& city : BesiegeCityMng::cityInfo()) {
        EXPECT_TRUE(city->empty());
        EXPECT_FALSE(city->name.has_value());
    }
    EXPECT_FALSE(BesiegeCityMng::isOwnCity(3));
}

struct Event {
    json array;
    std::string text;
};

const std::string RED = "<font color='#ff0000'>";
// Kind 0 is experience gained, 1 a city lost, 2 a city won, 3 one occupied; an unknown kind such
// as 9 reads like 3. For 1 and 2 the content is split at its last underscore, so "a_b_1" is the
// name a_b and city 1, and "乙" without one is all name. A missing index or one past 6 leaves the
// city blank. Names are escaped, so typed angle brackets stay text.
const Event EVENTS[] = {
    {{0, 120}, "你获得了经验值<font color='#9900ff'>120</font><br>"},
    {{1, "乙_6"}, "你被" + RED + "乙</font>击败了，" + RED + "乙</font>占领了" + RED + "皇宫</font><br>"},
    {{2, "a_b_1"}, "你战胜了" + RED + "a_b</font>，抢占了" + RED + "西城</font><br>"},
    {{2, "<b>*_0"}, "你战胜了" + RED + "&lt;b&gt;*</font>，抢占了" + RED + "东城</font><br>"},
    {{3, 4}, "你占领了" + RED + "西宫</font><br>"},
    {{3, "7"}, "你占领了" + RED + "</font><br>"},
    {{9, "x"}, "你占领了" + RED + "</font><br>"},
    {{1, "乙"}, "你被" + RED + "乙</font>击败了，" + RED + "乙</font>占领了" + RED + "</font><br>"},
};

TEST_F(BesiegeCity, EventTexts) {
    for (const Event& e : EVENTS) {
        auto vo = BesiegeCityRecordVO::fromArray(e.array);
        ASSERT_TRUE(vo) << e.array.dump();
        EXPECT_EQ(vo->toString(), e.text) << e.array.dump();
        EXPECT_EQ(vo->toArray(), e.array);
    }
    // The kind has to be a number and the content a number or a string; anything else gives null.
    for (const json& bad :
         {json::array({"0", 1}), json::array({0}), json::array({0, json::array()}), json(3)})
        EXPECT_EQ(BesiegeCityRecordVO::fromArray(bad), nullptr) << bad.dump();
}

TEST_F(BesiegeCity, ATenthEventDropsTheOldestAndTheEventsAreKept) {
    for (int i = 0; i < 10; ++i)
        BesiegeCityMng::updateRecord({0, i});
    BesiegeCityMng::updateRecord("bad");
    // Events 0 to 9 arrive and nine are kept, so 1 is the oldest left. The text "bad" is no pair
    // and takes no place.
    ASSERT_EQ(BesiegeCityMng::records().size(), 9u);
    EXPECT_EQ(BesiegeCityMng::records().front()->content, "1");
    EXPECT_EQ(ShareMng::getGeneral("besiegeCity")->size(), 9u);
    signInAgain();
    // Still nine: signing in replaces the list in memory with the stored one and does not append
    // to it.
    EXPECT_EQ(BesiegeCityMng::records().size(), 9u);
    // Stored entries are checked one by one, so the text is skipped and the pair survives. An
    // object in place of the whole list, as below, counts as no events.
    ShareMng::setGeneral("besiegeCity", json::array({"x", json::array({3, 1})}));
    signInAgain();
    ASSERT_EQ(BesiegeCityMng::records().size(), 1u);
    ShareMng::setGeneral("besiegeCity", json::object());
    signInAgain();
    EXPECT_TRUE(BesiegeCityMng::records().empty());
}

// The map built from "game_wghc.ui".
class CityMap : public BesiegeCity {
protected:
    void SetUp() override {
        BesiegeCity::SetUp();
        // Adding the screen already sends request 45, which is still unanswered when a test body
        // starts. That is why some tests begin with answerLast(), and why checks for silence
        // compare with a count of posts taken beforehand.
        SceneMng::addMidUI(BesiegeCityUI::Myself());
        flush();
    }
    void tap(int index) {
        BesiegeCityUI::Myself()->cities()[static_cast<std::size_t>(index)]->onRenderClick();
    }
};

TEST_F(CityMap, ShowingTheMapAsksForTheCitiesAndDrawsThem) {
    EXPECT_EQ(bodies().back(), json::array({45, "player-1"}));
    // Reply 34 carries the start and the cities, 35 a single event. City 6 held for 61 s at rate 3
    // gives the 183 below.
    answerLast(json::array({json::array({34, NOW - 61000.0, cities(6)}), json::array({35, 3, 6})}));
    auto& ui = *BesiegeCityUI::Myself();
    EXPECT_EQ(ui.expTF()->text(), "183");
    EXPECT_TRUE(ui.cities()[6]->nameTF()->visible());
    EXPECT_EQ(ui.cities()[6]->nameTF()->text(), "晨风");
    EXPECT_FALSE(ui.cities()[6]->outImage()->visible());
    EXPECT_TRUE(ui.cities()[0]->outImage()->visible());
    EXPECT_NE(ui.txt()->htmlText().find("皇宫"), std::string::npos);
    BesiegeCityMng::updateCities(json::array({-1, cities()}));
    // curExp() is -1 without an occupation, but the field shows 0.
    EXPECT_EQ(ui.expTF()->text(), "0");
    // A holder's name is plain text: its markup shows as typed.
    BesiegeCityMng::updateCities(json::array({-1, cities(1, "<font color='#ff0000'>乙</font>")}));
    EXPECT_EQ(ui.cities()[1]->nameTF()->text(), "<font color='#ff0000'>乙</font>");
    EXPECT_FALSE(ui.cities()[1]->nameTF()->format().html);
}

TEST_F(CityMap, TheOwnCityIsRefused) {
    BesiegeCityMng::updateCities(json::array({NOW - 1000.0, cities(2)}));
    const std::size_t before = transport.posts.size();
    tap(2);
    flush();
    EXPECT_EQ(notices, std::vector<std::string>{"不能进攻自己的占领地！"});
    EXPECT_EQ(transport.posts.size(), before);
}

TEST_F(CityMap, AnEmptyCityWithoutOneHeldIsTakenAtOnce) {
    answerLast(json::array({json::array({34, -1, cities()})}));
    tap(4);
    flush();
    EXPECT_FALSE(Alert::isPopUp());
    EXPECT_EQ(bodies().back(), json::array({46, "player-1", 4}));
    // Result 2 in reply 22 means the city was taken without a fight, hence a notice and no battle.
    answerLast(
        json::array({json::array({34, NOW, cities(4)}), json::array({35, 3, 4}), json::array({22, 2})}));
    EXPECT_EQ(notices, std::vector<std::string>{"占领成功！"});
    EXPECT_TRUE(battles.empty());
}

TEST_F(CityMap, AnEmptyCityWhileHoldingAnotherAsksFirst) {
    answerLast(json::array({json::array({34, NOW - 5000.0, cities(0)})}));
    const std::size_t before = transport.posts.size();
    tap(5);
    flush();
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->text(), "成功占领新的点将会清空当前点的累积经验！是否确定？");
    EXPECT_EQ(transport.posts.size(), before);
    Alert::Myself()->answer("yesBtn");
    flush();
    EXPECT_EQ(bodies().back(), json::array({46, "player-1", 5}));
}

TEST_F(CityMap, AHeldCityStartsTheBattleOrTellsWhyNot) {
    answerLast(json::array({json::array({34, -1, cities(3, "乙")})}));
    std::shared_ptr<JJCVO> tipped;
    struct Case {
        int result;
        const char* notice;
        bool battle;
    };
    // Result 1 is state 2, 0 state 3, anything else not 2 state -1.
    const Case cases[] = {{1, nullptr, true},
                          {0, "当前城池正在交战中，请稍后再次尝试!", false},
                          {5, "前后端数据不一致，请重新操作！", false}};
    for (const Case& c : cases) {
        notices.clear();
        battles.clear();
        // Reset in each round, so the 0 expected after a started battle must come from that round.
        BattleMng::myCamp() = -1;
        tap(3);
        flush();
        EXPECT_EQ(bodies().back(), json::array({46, "player-1", 3}));
        // The reply brings no city list, so city 3 stays with 乙 and the next round taps the same
        // situation.
        answerLast(json::array({json::array({22, c.result})}));
        EXPECT_EQ(notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{});
        EXPECT_EQ(battles, c.battle ? std::vector<std::string>{"5998_1"} : std::vector<std::string>{});
        if (c.battle) {
            EXPECT_EQ(BattleMng::myCamp(), 0);
            EXPECT_EQ(UserMng::bindUser()->inPlace, "5998_1");
        }
    }
    // With the opponent tip built, the holder's line-up comes first.
    ScreenLinks::get().besiegeTip = [&](const std::shared_ptr<JJCVO>& holder) { tipped = holder; };
    const std::size_t before = transport.posts.size();
    tap(3);
    flush();
    ASSERT_TRUE(tipped);
    EXPECT_EQ(tipped->cityIndex, 3);
    EXPECT_EQ(transport.posts.size(), before);
}

} // namespace

namespace {

// The formation for a held city, once the side games are connected: its start besieges that city
// and its back leads to the map again.
TEST_F(CityMap, TheFormationForACityBesiegesItAndLeadsBackToTheMap) {
    SmallGamesChooseUI::connect();
    answerLast(json::array({json::array({34, -1, cities(3, "乙")})}));
    // The lookup may give null; a bare Scene with just the bId is then enough for isBesiegeCity()
    // to hold.
    auto city = ItemMng::getItemByBId<Scene>(5998, false);
    if (!city) {
        city = std::make_shared<Scene>();
        city->bId = 5998;
    }
    ASSERT_TRUE(city->isBesiegeCity());
    auto formation = CopyIntoUI::Myself();
    // The formation gets its city index here, before it goes on stage; start() takes no argument
    // and sends this 3.
    formation->show(city, 3);
    SceneMng::addMidUI(formation);
    frames(12, 17);
    ASSERT_TRUE(CopyIntoUI::isPopUp());
    EXPECT_FALSE(BesiegeCityUI::isPopUp());
    const std::size_t before = transport.posts.size();
    formation->start();
    flush();
    ASSERT_EQ(transport.posts.size(), before + 1);
    EXPECT_EQ(bodies().back(), json::array({46, "player-1", 3}));
    // The city is being fought over: the player stays on the formation.
    answerLast(json::array({json::array({22, 0})}));
    EXPECT_TRUE(CopyIntoUI::isPopUp());
    EXPECT_TRUE(formation->onReturn());
    // The change back takes frames as well, so the map counts as open and the formation as closed
    // only after these have run.
    frames(24, 17);
    EXPECT_TRUE(BesiegeCityUI::isPopUp());
    EXPECT_FALSE(CopyIntoUI::isPopUp());
}

} // namespace
