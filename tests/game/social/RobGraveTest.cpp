/*
 * Covers grave robbing: the ten-minute run, the early stop paid in gold, the end when time is up,
 * and the texts of what was found. RobGraveMng keeps the records, the stop price and the stored
 * notes, while RobGraveUI shows the clock and, once time is up, has the end request sent. Many
 * tests sign in with a start time and a stop counter, move the clock with advance() and then count
 * requests by number: 42 starts, 43 stops for gold, 44 ends. Starts are set relative to the fixed
 * NOW, which makes clock figures and dates exact.
 */
#include "SocialFixture.h"

#include "game/Session.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/vo/RobGraveVO.h"
#include "game/manager/RobGraveMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/smallGames/RobGraveUI.h"

namespace {

using nlohmann::json;

class RobGrave : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        RobGraveMng::init();
    }
    // Another sign-in on the chosen server.
    void signInAgain() {
        Session::begin();
        signIn();
        RobGraveMng::signIn();
    }
    // A payload wraps the list of records once more, and the manager stores its records in the
    // same shape.
    static json reply(const json& records) { return json::array({records}); }
    static std::vector<double> starts() {
        std::vector<double> out;
        for (const auto& record : RobGraveMng::records())
            out.push_back(record->startTime);
        return out;
    }
};

struct Outcome {
    json array;
    std::string text;
};

const std::string END = "<br>";
// A record is start, find and amount. A minus on the find or on the amount makes it a loss, and
// the amount is shown without its sign. For find 100002 the limit lies at 1000: that much still
// gives the potsherd text, 1001 the treasure chest, which also serves 100007 and unknown finds. An
// unknown find such as 123456 leaves the item part blank, and -1 stands for an empty grave.
const Outcome OUTCOMES[] = {
    {{1, 100003, 20},
     "在墓穴中发现一只僵尸,把僵尸卖给商人做展览获得<font color='#ff9900'>金子*20</font>" + END},
    // Losses of gold, honour or another find say lost, not obtained.
    {{1, -100003, 5}, "墓穴中窜出一只僵尸,您慌忙逃走,丢失<font color='#ff9900'>金子*5</font>" + END},
    {{1, 100003, -5}, "墓穴中窜出一只僵尸,您慌忙逃走,丢失<font color='#ff9900'>金子*5</font>" + END},
    {{1, -100005, 30}, "盗墓之事被人揭发,您声名扫地,失去<font color='#9900ff'>荣誉*30</font>" + END},
    {{1, -100007, 2}, "墓穴突然塌方,您仓皇逃出,丢失<font color='#00cc00'>墓砖*2</font>" + END},
    {{1, -100001, 3}, "墓穴中鬼气森森,您受到惊吓,减少<font color='#00cc00'>活力*3</font>" + END},
    {{1, 100001, 3}, "在墓穴中闻到万年线香的味道,神清气爽,增加<font color='#00cc00'>活力*3</font>" + END},
    {{1, 100005, 50}, "在墓穴中发现失传的洛阳铲,公布于世后获得<font color='#9900ff'>荣誉*50</font>" + END},
    {{1, 100002, 1000},
     "在墓穴中发现一些碎陶片,卖给考古系学生获得<font color='#ffffff'>银子*1000</font>" + END},
    {{1, 100002, 1001}, "墓穴中有一个宝箱,用土制雷管炸开后获得<font color='#ffffff'>银子*1001</font>" + END},
    // A negative amount turns a gain into a loss.
    {{1, 100002, -500}, "您触发陷阱膝盖中箭,治好花费<font color='#ffffff'>银子*500</font>" + END},
    {{1, 100007, 2}, "墓穴中有一个宝箱,用土制雷管炸开后获得<font color='#00cc00'>墓砖*2</font>" + END},
    {{1, 123456, 2}, "墓穴中有一个宝箱,用土制雷管炸开后获得<font color='#ffffff'></font>" + END},
    {{1, -1, 0},
     "你千辛万苦闯进墓穴,却发现大小盗洞无数,墓穴中已清洁溜溜,你一无所获！<font color='#ffffff'></font>" +
         END},
};

TEST_F(RobGrave, OutcomeTexts) {
    for (const Outcome& o : OUTCOMES) {
        auto vo = RobGraveVO::fromArray(o.array);
        ASSERT_TRUE(vo) << o.array.dump();
        EXPECT_EQ(vo->toString(), o.text) << o.array.dump();
        EXPECT_GE(vo->num, 0);
    }
    // The minus moves from the amount to the find, so num is not negative and the loss survives
    // being written and read again. isDecrease is -1 for a loss and 0 for the empty grave.
    EXPECT_EQ(RobGraveVO::fromArray({1, 100002, -500})->toArray(), json::array({1, -100002, 500}));
    EXPECT_EQ(RobGraveVO::fromArray({1, 100002, -500})->isDecrease, -1);
    EXPECT_EQ(RobGraveVO::fromArray({1, -1, 0})->isDecrease, 0);
    // Turned down are a start that is no number, a missing amount, a find of 1e12 that does not
    // fit an int, and the amount -2147483648, which has no positive counterpart in 32 bits.
    for (const json& bad :
         {json::array({"1", 100002, 5}), json::array({1, 100002}), json::array({1, 1e12, 5}),
          json::array({1, 100002, -2147483648.0}), json::array({nullptr, 1, 1}), json("x")})
        EXPECT_EQ(RobGraveVO::fromArray(bad), nullptr) << bad.dump();
}

TEST_F(RobGrave, RecordsAreDeduplicatedSortedAndTrimmedToTwelve) {
    json list = json::array();
    // Built newest first, so the ascending order below has to be the manager's work.
    for (int i = 12; i >= 1; --i)
        list.push_back({i * 1000.0, 100002, 100});
    RobGraveMng::updateGraveInfo(reply(list));
    ASSERT_EQ(RobGraveMng::records().size(), 12u);
    EXPECT_EQ(starts().front(), 1000);
    // A repeat of a held robbery and a thirteenth: the oldest goes, nothing twice.
    RobGraveMng::updateGraveInfo(reply(json::array({{5000.0, 100003, 9}, {13000.0, -1, 0}, "bad"})));
    // The start time is the key: the second record for 5000 replaces the first, which the gold
    // amount of 9 at the end confirms. 13000 makes thirteen, so 1000 drops out and the list runs
    // from 2000 to 13000. The text "bad" takes no place.
    auto held = starts();
    ASSERT_EQ(held.size(), 12u);
    EXPECT_EQ(held.front(), 2000);
    EXPECT_EQ(held.back(), 13000);
    EXPECT_TRUE(std::is_sorted(held.begin(), held.end()));
    EXPECT_EQ(std::count(held.begin(), held.end(), 5000.0), 1);
    // Stored as a reply's payload, read back the same at the next sign-in.
    const json stored = *ShareMng::getGeneral("robGrave");
    ASSERT_EQ(stored.at(0).size(), 12u);
    signInAgain();
    EXPECT_EQ(starts(), held);
    EXPECT_NE(RobGraveMng::infoText().find("金子*9"), std::string::npos);
}

TEST_F(RobGrave, CorruptStoredValuesCountAsAbsent) {
    ShareMng::setGeneral("robGrave", "text");
    ShareMng::setGeneral("curRobGrave", "12");
    ShareMng::setGeneral("lastRobGraveDate", 14);
    signInAgain();
    EXPECT_TRUE(RobGraveMng::records().empty());
    signIn(12, 2);
    // The stored "12" is text and not the number 12, so it does not mark the robbery started at 12
    // as ended.
    EXPECT_FALSE(RobGraveMng::isLastRobEnded());
    // A day that is no date counts as none: the counter goes on.
    EXPECT_EQ(RobGraveMng::stopCount(), 3);
    // Inside a usable list the check is made record by record: the text goes and the record
    // started at 12 stays.
    ShareMng::setGeneral("robGrave", json::array({json::array({"bad", json::array({12, 100002, 5})})}));
    signInAgain();
    EXPECT_EQ(starts(), std::vector<double>{12});
    EXPECT_TRUE(RobGraveMng::isLastRobEnded());
}

TEST_F(RobGrave, ElevenMinutesAfterTheStartTheScreenEndsTheRobberyOnce) {
    signIn(static_cast<double>(NOW - 11 * 60000));
    SceneMng::addMidUI(RobGraveUI::Myself());
    flush();
    // The start is eleven minutes back and a robbery lasts ten, so it is over. The clock shows the
    // full ten minutes again, and the start button takes the place of the stop button and its
    // price.
    EXPECT_EQ(RobGraveUI::Myself()->timeTF()->text(), "a10b00");
    EXPECT_TRUE(RobGraveUI::Myself()->startBtn()->visible());
    EXPECT_FALSE(RobGraveUI::Myself()->stopBtn()->visible());
    EXPECT_FALSE(RobGraveUI::Myself()->priceTF()->visible());
    ASSERT_EQ(count(44), 1);
    EXPECT_EQ(bodies().back(), json::array({44, "player-1"}));
    // Ticks while it is outstanding send nothing more.
    advance(3000);
    EXPECT_EQ(count(44), 1);
    answerLast(json::array({json::array({22, 1}),
                            json::array({33, json::array({json::array({NOW - 11 * 60000, 100002, 800})})})}));
    // The ended robbery is noted by its start time, and another ten seconds of ticks bring no
    // second 44.
    EXPECT_EQ(ShareMng::getGeneral("curRobGrave"), json(NOW - 11 * 60000));
    advance(10000);
    EXPECT_EQ(count(44), 1);
    EXPECT_NE(RobGraveUI::Myself()->txt()->htmlText().find("银子*800"), std::string::npos);
}

TEST_F(RobGrave, TheEndWaitsWhileADialogIsOpen) {
    signIn(static_cast<double>(NOW - 11 * 60000));
    // Time is already up here, but the open alert holds request 44 back. Once it is answered and
    // has had frames to close, the next ticks send the request.
    Alert::Myself()->showAlert(Alert::OK_ALERT, "别的");
    SceneMng::addMidUI(RobGraveUI::Myself());
    advance(2000);
    EXPECT_EQ(count(44), 0);
    Alert::Myself()->answer("okBtn");
    frames(10);
    advance(2000);
    EXPECT_EQ(count(44), 1);
}

TEST_F(RobGrave, TheClockShowsTheMinutesAndSecondsLeft) {
    // Written as the length less what is left: 303000 ms are 5:03, shown with a before the minutes
    // and b before the seconds.
    signIn(static_cast<double>(NOW - (600000 - 303000)));
    SceneMng::addMidUI(RobGraveUI::Myself());
    flush();
    auto& ui = *RobGraveUI::Myself();
    EXPECT_EQ(ui.timeTF()->text(), "a05b03");
    EXPECT_FALSE(ui.startBtn()->visible());
    EXPECT_TRUE(ui.stopBtn()->visible());
    EXPECT_TRUE(ui.priceTF()->visible());
    EXPECT_EQ(ui.priceTF()->text(), "E20");
    advance(1000);
    EXPECT_EQ(ui.timeTF()->text(), "a05b02");
    EXPECT_EQ(count(44), 0);
    // A start in the future leaves the figures as they were.
    signIn(static_cast<double>(now + 5000));
    advance(1000);
    EXPECT_EQ(ui.timeTF()->text(), "a05b02");
    ui.onReturn();
    frames(20, 17);
    EXPECT_FALSE(RobGraveUI::isPopUp());
}

TEST_F(RobGrave, AStopOnTheSameDayCountsOnAndANewDayStartsAtOne) {
    struct Case {
        const char* what;
        json lastDate;
        int counter;
        int count;
    };
    // On the same day a counter of 2 gives stop 3, which costs 20 * 3 = 60 and leaves 380 - 60 =
    // 320. On a new day the 2 no longer counts: stop 1 costs 20 and leaves 360.
    const Case cases[] = {
        {"first stop ever", nullptr, 2, 3},
        {"same day", "2023-11-14", 2, 3},
        {"new day", "2023-11-13", 2, 1},
        // The day of the month alone would call this the same day.
        {"a month later", "2023-10-14", 4, 1},
    };
    for (const Case& c : cases) {
        if (c.lastDate.is_null())
            ShareMng::setGeneral("lastRobGraveDate", "");
        else
            ShareMng::setGeneral("lastRobGraveDate", c.lastDate);
        // The price depends on both the stored day and the counter given here, so both are in
        // place before it is read.
        auto user = signIn(static_cast<double>(NOW - 1000), c.counter);
        // The price is that of the count sent.
        EXPECT_EQ(RobGraveMng::stopPrice(), 20 * c.count) << c.what;
        const std::size_t before = transport.posts.size();
        RobGraveMng::endRob(true);
        flush();
        ASSERT_EQ(transport.posts.size(), before + 1) << c.what;
        EXPECT_EQ(bodies().back(), json::array({43, "player-1", c.count})) << c.what;
        answerLast(json::array({json::array({22, 1})}));
        EXPECT_EQ(user->goldStopRobGraveCount, c.count) << c.what;
        EXPECT_EQ(user->gold, 380 - 20 * c.count) << c.what;
        // -1 means that no robbery is running.
        EXPECT_EQ(user->curRobGraveTime, -1) << c.what;
        EXPECT_EQ(ShareMng::getGeneral("lastRobGraveDate"), json("2023-11-14")) << c.what;
    }
}

TEST_F(RobGrave, AFailedStopStillNotesTheDayAndChangesNothingElse) {
    ShareMng::setGeneral("lastRobGraveDate", "2023-11-10");
    auto user = signIn(static_cast<double>(NOW - 1000), 3);
    RobGraveMng::endRob(true);
    flush();
    // Result 0 is a refusal. Gold, counter and start time change only on result 1, while the day
    // is noted either way.
    answerLast(json::array({json::array({22, 0})}));
    EXPECT_EQ(user->gold, 380);
    EXPECT_EQ(user->goldStopRobGraveCount, 3);
    EXPECT_EQ(user->curRobGraveTime, NOW - 1000);
    EXPECT_EQ(ShareMng::getGeneral("lastRobGraveDate"), json("2023-11-14"));
    EXPECT_EQ(notices, std::vector<std::string>{"前后端数据不一致，请重新操作！"});
}

TEST_F(RobGrave, TooLittleGoldOpensTheGoldPromptAndSendsNothing) {
    // A counter of 18 makes this stop 19, which costs 20 * 19 = 380, one more than the 379 set
    // below. The shortage is found before anything is sent.
    auto user = signIn(static_cast<double>(NOW - 1000), 18);
    user->gold = 379;
    RobGraveMng::endRob(true);
    flush();
    EXPECT_TRUE(transport.posts.empty());
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->text(), "此次购买需要金子380，您当前的金子不足，是否充值购买金子？");
}

TEST_F(RobGrave, StartingAsksTheServerAndAMismatchIsTold) {
    RobGraveMng::startRob();
    flush();
    EXPECT_EQ(bodies().back(), json::array({42, "player-1"}));
    // The notice comes from the 0 in reply 22, which arrives together with an update in reply 14.
    answerLast(json::array({json::array({14, 31, NOW}), json::array({22, 0})}));
    EXPECT_EQ(notices, std::vector<std::string>{"前后端数据不一致，请重新操作！"});
}

// The screen built from "game_dmcs.ui".
TEST_F(RobGrave, TheScreenShowsTheSixFindsAndItsButtonsWork) {
    ASSERT_EQ(RobGraveMng::showItems().size(), 6u);
    SceneMng::addMidUI(RobGraveUI::Myself());
    flush();
    // With no robbery running there is nothing to end, so opening the screen alone must not send
    // 44.
    EXPECT_EQ(count(44), 0);
    // Dispatched on the button itself, so the request shows that the screen listens to it.
    RobGraveUI::Myself()->startBtn()->dispatchEventWith(MyUIEvent::TRIGGERED, true);
    flush();
    EXPECT_EQ(count(42), 1);
}

} // namespace
