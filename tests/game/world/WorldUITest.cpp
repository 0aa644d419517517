/*
 * Drives the hub screen `WorldUI` the way a player would and reads back what it displays. `signIn`
 * binds a player record, `showHub` puts the hub up from that record, and `tap`, `touches` and
 * `frames` then produce touches and passing time. Screens the hub can open are reached through
 * `ScreenLinks`, where a test plants probes whose openings land in `opened`; a link left empty is
 * logged in `notes`. The managers, the scene layers and the hub are reached through static calls,
 * so a test that shows the hub several times clears layers and logs between rounds.
 */
#include "WorldFixture.h"

#include "engine/core/Verify.h"

#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Vip.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/Alert/SystemSetUI.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/tips/UserTips.h"

namespace {

// The expected texts are those of the default `signIn` record. The countdown is split into minutes
// and padded seconds: 150 s gives 2 whole minutes and 30 s, so "02" and "30".
TEST_F(WorldTest, TopBarShowsThePlayerRecord) {
    signIn();
    auto hub = showHub();
    // The hub lives on the base layer; feature screens go to the mid layer, which `midShown`
    // reads. Keeping them apart lets a feature screen come and go without taking the hub down.
    EXPECT_EQ(hub->parent(), SceneMng::baseLayer().get());
    EXPECT_EQ(hub->scaleX(), 1); // no zoom-in
    EXPECT_EQ(hub->nameLabel()->text(), "晨风");
    EXPECT_EQ(hub->levelTF()->text(), "lv24");
    EXPECT_EQ(hub->silverTF()->text(), "52000");
    EXPECT_EQ(hub->goldTF()->text(), "380");
    EXPECT_EQ(hub->vigourTF()->text(), "50/100");
    // The next point is 150 s away.
    EXPECT_EQ(hub->minTF()->text(), "02");
    EXPECT_EQ(hub->secTF()->text(), "30");
    EXPECT_TRUE(WorldUI::isPopUp());
    // The numbers and the vigour take no touches.
    for (const auto& tf : {hub->levelTF(), hub->silverTF(), hub->vigourTF(), hub->minTF()})
        EXPECT_FALSE(tf->parent()->touchable());
}

// Silver is held as a double and has to be printed without exponent, fraction or sign. 3000000000
// is above 2147483647, the largest signed 32-bit integer, so a conversion through `int` would fail
// the first case.
TEST_F(WorldTest, CurrenciesShowAsWholeDigitsBeyondThirtyTwoBits) {
    auto user = signIn();
    auto hub = showHub();
    struct Case {
        double silver;
        const char* shown;
    };
    // The fraction is cut, not rounded: 52000.9 shows 52000. For -0.4 the cut must also lose the
    // sign, as "-0" would fail the comparison.
    for (const Case c :
         {Case{3000000000, "3000000000"}, Case{52000.9, "52000"}, Case{0.4, "0"}, Case{-0.4, "0"}}) {
        user->silver = c.silver;
        // Writing the field draws nothing by itself, so the numbers are redrawn by hand here
        // instead of waiting for the one-second refresh.
        hub->setNumSp();
        EXPECT_EQ(hub->silverTF()->text(), c.shown) << c.silver;
    }
}

TEST_F(WorldTest, EachShowWritesTheTopBarOnStderr) {
    signIn();
    // The capture has to start before the hub is shown, because the line is written during the
    // showing. The check searches for the line within the captured text, so other output around it
    // does no harm.
    testing::internal::CaptureStderr();
    showHub();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("elmstride: hub shows 晨风 lv24 silver 52000 gold 380 vigour 50/100 next 02:30\n"),
              std::string::npos)
        << said;
}

TEST_F(WorldTest, OnceASecondRefreshRedrawsNumbersVigourAndCountdown) {
    // The last argument is the moment the next vigour point is due, here two seconds ahead, so
    // that the test passes through one countdown step and then the point itself.
    auto user = signIn(userArray(24, 50, 100, NOW + 2000));
    auto hub = showHub();
    // `update` takes a pair of field index and new value: 1 is silver, 2 gold, 7 the level and,
    // further down, 4 the vigour ceiling. It changes the record at once, while the hub's text
    // waits for the refresh.
    UserMng::update({1, 60000});
    UserMng::update({2, 500});
    UserMng::update({7, 25});
    EXPECT_EQ(hub->silverTF()->text(), "52000"); // until the tick
    // The time of day is moved by hand and the sixty frames bring the refresh round. One of the
    // two seconds is used up, which leaves "01".
    now += 1000;
    frames(60);
    EXPECT_EQ(hub->silverTF()->text(), "60000");
    EXPECT_EQ(hub->goldTF()->text(), "500");
    EXPECT_EQ(hub->levelTF()->text(), "lv25");
    EXPECT_EQ(hub->secTF()->text(), "01");
    // The point comes: one more vigour, the countdown starts again from five minutes.
    now += 1000;
    frames(60);
    EXPECT_EQ(hub->vigourTF()->text(), "51/100");
    EXPECT_EQ(hub->minTF()->text(), "05");
    EXPECT_EQ(hub->secTF()->text(), "00");
    // A new ceiling from the server.
    UserMng::update({4, 120});
    frames(60);
    EXPECT_EQ(hub->vigourTF()->text(), "51/120");
}

TEST_F(WorldTest, VigourIsRedrawnOnlyWhenItChanges) {
    signIn();
    auto hub = showHub();
    // Scribble over the shown text: a redraw would replace it.
    hub->vigourTF()->setText("0");
    // The same pair as already shown, so the scribbled "0" must survive. The next calls change the
    // ceiling alone and then the value alone: either one is enough for a redraw.
    hub->setVigour(50, 100);
    EXPECT_EQ(hub->vigourTF()->text(), "0");
    hub->setVigour(50, 101);
    EXPECT_EQ(hub->vigourTF()->text(), "50/101");
    hub->setVigour(49, 101);
    EXPECT_EQ(hub->vigourTF()->text(), "49/101");
    hub->vigourTF()->setText("0");
    hub->setVigour(49, 101);
    EXPECT_EQ(hub->vigourTF()->text(), "0");
    hub->setVigourTime("04", "59");
    EXPECT_EQ(hub->minTF()->text() + ":" + hub->secTF()->text(), "04:59");
}

TEST_F(WorldTest, ArenaOpensFromLevelThirty) {
    link(&ScreenLinks::jjcUI, "arena");
    // Levels 29 and 30 are the two sides of the limit, so an off-by-one in the comparison fails
    // one of the rounds.
    for (int level : {29, 30}) {
        signIn(userArray(level));
        showHub();
        tap("jjcBtn");
        if (level < WorldUI::ARENA_LEVEL) {
            ASSERT_TRUE(SystemAlert::isPopUp());
            EXPECT_EQ(SystemAlert::Myself()->text(), "该功能30级开放！");
            EXPECT_EQ(midShown(), "");
            EXPECT_TRUE(opened.empty());
            // The alert has to be closed here, otherwise it would still be up in the level 30
            // round, which expects none.
            SystemAlert::Myself()->onClose();
        } else {
            EXPECT_EQ(midShown(), "arena");
            EXPECT_FALSE(SystemAlert::isPopUp());
        }
    }
}

TEST_F(WorldTest, AuctionNeedsVipOneOrLevelThirtyFive) {
    link(&ScreenLinks::auctionUI, "auction");
    int payments = 0;
    ScreenLinks::get().unipay = [&payments] { ++payments; };
    struct Case {
        int level;
        int vipExp;
        bool opens;
    };
    // Either condition opens the auction on its own: level 35 without VIP experience, or 10 points
    // of experience at level 1. Level 34 with 9 points falls just short of both and gets the
    // prompt.
    for (const Case c : {Case{34, 0, false}, Case{1, 10, true}, Case{35, 0, true}, Case{34, 9, false}}) {
        // Screens and the log of openings from the previous case would otherwise be counted in
        // this one.
        SceneMng::clearAll();
        opened.clear();
        auto user = signIn(userArray(c.level));
        user->setVipNum(c.vipExp);
        showHub();
        tap("auctionBtn");
        const std::string where = "level " + std::to_string(c.level) + " vip exp " + std::to_string(c.vipExp);
        if (c.opens) {
            EXPECT_EQ(opened, std::vector<std::string>{"auction"}) << where;
            EXPECT_FALSE(Alert::isPopUp()) << where;
            continue;
        }
        EXPECT_TRUE(opened.empty()) << where;
        ASSERT_TRUE(Alert::isPopUp()) << where;
        EXPECT_EQ(Alert::Myself()->text(), "充值任意金额或35级开启拍卖行功能！") << where;
        frames(12);
        // Agreeing to the prompt leads to the payment link. It must be called exactly once, so the
        // counter goes back to 0 after each refused case.
        tap(Alert::Myself(), "yesBtn");
        frames(12);
        EXPECT_EQ(payments, 1) << where;
        payments = 0;
    }
}

// What the managers tell reaches the hub: the top bar and the auction badge while it is up, the
// free-split and arena badges while it is built.
TEST_F(WorldTest, TheManagersSignalsRedrawTheHub) {
    // `change` alters the player or sends a signal, `read` fetches the one text or count
    // concerned, and `after` is its expected value. `evenHidden` marks a signal that is drawn even
    // while the hub is off the stage.
    struct Case {
        const char* what;
        std::function<void(User&)> change;
        std::function<std::string(const WorldUI&)> read;
        std::string after;
        bool evenHidden;
    };
    const auto badge = [](std::size_t i) {
        // The index is captured by value because the returned function is called long after
        // `badge` has returned.
        return [i](const WorldUI& hub) { return std::to_string(hub.badgeCounts()[i]); };
    };
    const Case cases[] = {
        {"numbers",
         [](User& user) {
             user.gold = 7;
             UserMng::signals().numbersChanged.emit();
         },
         [](const WorldUI& hub) { return hub.goldTF()->text(); }, "7", false},
        {"vigour", [](User&) { UserMng::signals().vigourChanged.emit(7, 9); },
         [](const WorldUI& hub) { return hub.vigourTF()->text(); }, "7/9", false},
        {"countdown", [](User&) { UserMng::signals().vigourTimeChanged.emit("04", "05"); },
         [](const WorldUI& hub) { return hub.minTF()->text() + ":" + hub.secTF()->text(); }, "04:05", false},
        {"auction records",
         [](User&) {
             AuctionMng::update(nlohmann::json::array(
                 {1, {{0, 1, "北风", 10, 5, 0, 30101}, {1, 2, "北风", 10, 5, 0, 30101}}}));
         },
         badge(1), "2", false},
        {"rewards",
         [](User& user) {
             // Last rank 3 with the reward not yet taken is worth one arena badge. The round
             // starts with the reward marked as taken, so the badge goes from 0 to 1.
             user.lastJJCRank = 3;
             user.isJJCRewardGotten = 0;
             UserMng::signals().rewardsChanged.emit();
         },
         badge(2), "1", true},
    };
    for (const Case& c : cases)
        for (bool hidden : {false, true}) {
            auto user = signIn();
            // With the reward taken and no auction records, both badges start at 0 and a signal
            // has something to change.
            user->isJJCRewardGotten = 1;
            AuctionMng::setMyAuctionInfo(nlohmann::json::array({nlohmann::json::array()}));
            auto hub = showHub();
            const std::string before = c.read(*hub);
            // If the value already matched, the later check would pass without any redraw, so such
            // a case stops the test.
            ASSERT_NE(before, c.after) << c.what;
            // Removing the hub from its parent only hides it: the object stays built and can still
            // be reached by the signals.
            if (hidden) hub->removeFromParent();
            c.change(*user);
            // The old value is expected only when the hub is hidden and the signal is not drawn
            // while hidden. Hidden, the vigour signal leaves the old text and the reward signal
            // still gives "1"; on the stage they give "7/9" and "1".
            EXPECT_EQ(c.read(*hub), hidden && !c.evenHidden ? before : c.after)
                << c.what << " hidden " << hidden;
            // The next showing reads the player afresh.
            hub->removeFromParent();
        }
}

TEST_F(WorldTest, BadgesCountFreeDrawsAuctionRecordsAndTheArenaReward) {
    struct Case {
        int freeDrawsUsed;
        nlohmann::json auctions;
        int lastRank;
        int rewardGotten;
        std::vector<int> counts;
    };
    // Whole auction records (state, id, seller, buy-out, price, end, item); the last two are none.
    const nlohmann::json three = {{0, 1, "北风", 10, 5, 0, 30101},
                                  {1, 2, "北风", 10, 5, 0, 30101},
                                  {2, 3, "北风", 10, 5, 0, 30101},
                                  {"x"},
                                  5};
    // The counts are free draws, auction records and arena reward, in that order. A free draw
    // counts while none is used. Of the five auction entries two count: the record in state 2 and
    // the two malformed ones do not. The arena reward needs a last rank from 1 to 100 and must not
    // have been taken, so 100 gives 1, while 101, 0 and a taken reward give 0.
    const Case cases[] = {
        {0, nlohmann::json::array(), 100, 0, {1, 0, 1}},
        {1, three, 101, 0, {0, 2, 0}},
        {0, three, 0, 0, {1, 2, 0}},
        {1, nlohmann::json::array(), 1, 1, {0, 0, 0}},
        {0, nlohmann::json::array(), 1, 0, {1, 0, 1}},
    };
    for (const Case& c : cases) {
        auto user = signIn();
        user->freeBarathrumNum = c.freeDrawsUsed;
        user->lastJJCRank = c.lastRank;
        user->isJJCRewardGotten = c.rewardGotten;
        // The record list is wrapped in one more array, the shape `setMyAuctionInfo` is given
        // throughout these tests.
        AuctionMng::setMyAuctionInfo(nlohmann::json::array({c.auctions}));
        auto hub = showHub();
        hub->resetAlertShow();
        EXPECT_EQ(hub->badgeCounts(), c.counts) << "rank " << c.lastRank;
        // Backgrounds first, then the numbers: a badge shows only for a count above 0.
        for (int i = 0; i < WorldUI::BADGES; ++i) {
            EXPECT_EQ(hub->badges()->childAt(i)->visible(), c.counts[i] > 0) << i;
            EXPECT_EQ(hub->badges()->childAt(i + WorldUI::BADGES)->visible(), c.counts[i] > 0) << i;
        }
    }
    // The VIP experience tick recomputes them.
    auto hub = WorldUI::Myself();
    UserMng::bindUser()->lastJJCRank = 50;
    UserMng::bindUser()->isJJCRewardGotten = 0;
    UserMng::update({8, 0});
    frames(60);
    EXPECT_EQ(hub->badgeCounts()[2], 1);
}

TEST_F(WorldTest, ShowOpensTheTeamScreenOnlyOnAnEmptyMidLayer) {
    link(&ScreenLinks::groupUI, "team");
    signIn();
    showHub();
    EXPECT_EQ(midShown(), ""); // one millisecond later
    // The team screen is asked for after a delay, not inside the showing itself, so one frame has
    // to run before it appears.
    frames(1);
    EXPECT_EQ(midShown(), "team");

    SceneMng::clearAll();
    // A screen already on the mid layer must be left alone: the hub may not put the team screen
    // over it, nor even ask for it, which `opened` shows.
    SceneMng::addMidUI(FeatureProbe::make("bag"));
    opened.clear();
    showHub();
    frames(3);
    EXPECT_EQ(midShown(), "bag");
    EXPECT_TRUE(opened.empty());

    // Without a team screen the hub logs it and shows nothing else.
    ScreenLinks::get().groupUI = nullptr;
    SceneMng::clearAll();
    showHub();
    frames(3);
    EXPECT_EQ(midShown(), "");
    EXPECT_EQ(notes, std::vector<std::string>{"team screen: not built yet"});
}

TEST_F(WorldTest, EachShowReadsThePlayerAgain) {
    signIn();
    showHub();
    SceneMng::clearAll();
    auto user = signIn(userArray(31, 70, 120));
    // The name is changed after sign-in and before the showing, so it can only appear if the hub
    // reads the bound record when shown.
    user->name = "夜行者";
    auto hub = showHub();
    EXPECT_EQ(hub->nameLabel()->text(), "夜行者");
    EXPECT_EQ(hub->levelTF()->text(), "lv31");
    EXPECT_EQ(hub->vigourTF()->text(), "70/120");
}

TEST_F(WorldTest, FeatureButtonsShowTheirScreensOrLogThatNoneIsBuilt) {
    signIn();
    showHub();
    // These frames let the showing's own request for the team screen run out. Its note is then
    // cleared at the start of the first case and cannot be mistaken for that of a button.
    frames(2);
    struct Case {
        const char* button;
        // A pointer to the link's member lets one table serve both halves of the test: first with
        // the links empty, then with a probe planted in each.
        std::function<std::shared_ptr<BaseUI>()> ScreenLinks::*link;
        const char* missing;
    };
    const Case cases[] = {
        {"vipBtn", &ScreenLinks::vipUI, "VIP screen: not built yet"},
        {"mainBtn", &ScreenLinks::groupUI, "team screen: not built yet"},
        {"baraBtn", &ScreenLinks::baraUI, "soul splitting: not built yet"},
        {"pocketBtn", &ScreenLinks::pocketUI, "bag: not built yet"},
        {"copyBtn", &ScreenLinks::copyUI, "dungeon chooser: not built yet"},
    };
    for (const Case& c : cases) {
        notes.clear();
        tap(c.button);
        frames(6);
        EXPECT_EQ(notes, std::vector<std::string>{c.missing}) << c.button;
    }
    EXPECT_EQ(midShown(), "");
    // One close of the tutorial overlay for each of the five taps, even though no screen was there
    // to open.
    EXPECT_EQ(guideCloses, 5);
    // The tutorial overlay goes before the screen is asked for.
    ScreenLinks::get().closeGuide = [this] { opened.push_back("guide closed"); };
    for (const Case& c : cases) {
        link(c.link, c.button);
        opened.clear();
        tap(c.button);
        EXPECT_EQ(opened, (std::vector<std::string>{"guide closed", c.button}));
        frames(10); // the previous screen's close
        EXPECT_EQ(midShown(), c.button);
    }
    // Five buttons tapped in each of the two loops make ten click sounds, whether or not a screen
    // opened.
    EXPECT_EQ(played(MusicMng::BTN), 10);
}

TEST_F(WorldTest, TopBarButtons) {
    // The player starts at the ceiling, 100 of 100, so the first tap on the vigour button must be
    // refused. The record is lowered to 20 later for the second tap.
    auto user = signIn(userArray(24, 100, 100, -1));
    showHub();
    int silverShop = 0;
    std::vector<std::string> notices;
    const engine::Token told =
        Notices::signals().told.connect([&notices](const std::string& text) { notices.push_back(text); });

    tap("silverAddBtn");
    EXPECT_EQ(notes, std::vector<std::string>{"silver purchase: not built yet"});
    ScreenLinks::get().showBuySilver = [&silverShop] { ++silverShop; };
    tap("silverAddBtn");
    EXPECT_EQ(silverShop, 1);

    // Gold has no shop of its own here: nothing happens but the sound.
    notes.clear();
    tap("goldAddBtn");
    EXPECT_TRUE(notes.empty());
    EXPECT_FALSE(Alert::isPopUp());

    // Full vigour refuses to sell any; below the ceiling the price is asked.
    tap("vigAddBtn");
    EXPECT_EQ(notices, std::vector<std::string>{LangMng::BUY_VIGOUR_FORBIDDEN});
    user->curVigour = 20;
    user->buyVigourNum = 0;
    tap("vigAddBtn");
    EXPECT_TRUE(Alert::isPopUp());
    Alert::Myself()->onClose();

    tap("systemBtn");
    EXPECT_TRUE(SystemSetUI::isPopUp());
    // Six taps so far: silver twice, gold once, vigour twice and settings once. Each closes the
    // tutorial overlay, including those that were refused or did nothing.
    EXPECT_EQ(guideCloses, 6);
}

TEST_F(WorldTest, TutorialTargets) {
    signIn();
    auto hub = showHub();
    EXPECT_EQ(hub->getBtnByType(0), hub->get<MyBtn>("copyBtn"));
    EXPECT_EQ(hub->getBtnByType(1), hub->get<MyBtn>("mainBtn"));
    EXPECT_EQ(hub->getBtnByType(2), hub->get<MyBtn>("pocketBtn"));
    // 0 and 1 have buttons of their own; any other number tried here, negative ones too, falls
    // back to the bag button.
    EXPECT_EQ(hub->getBtnByType(-7), hub->get<MyBtn>("pocketBtn"));
}

TEST_F(WorldTest, LongPressOnTheTopBandShowsThePlayer) {
    signIn();
    showHub();
    frames(2);
    // Held on the name: the tips stay while the finger does.
    touches.pointerDown(120, 40);
    frames(20);
    EXPECT_TRUE(UserTips::isPopUp());
    touches.pointerUp(120, 40);
    frames(10);
    EXPECT_FALSE(UserTips::isPopUp());
    // The right half and the line at 250.
    tapAt(900, 240, 300);
    frames(10);
    EXPECT_FALSE(UserTips::isPopUp());
    // The band ends just above 250: a finger held at y 249 brings up the tips, one held at exactly
    // 250 does not. The x of 900 shows that the right half of the band counts as well.
    touches.pointerDown(900, 249);
    frames(20);
    EXPECT_TRUE(UserTips::isPopUp());
    touches.pointerUp(900, 249);
    frames(10);
    touches.pointerDown(600, 250);
    frames(20);
    EXPECT_FALSE(UserTips::isPopUp());
    touches.pointerUp(600, 250);
    // A tap on the ground does nothing, not even a sound.
    effects->played.clear();
    tapAt(600, 400);
    frames(5);
    EXPECT_TRUE(effects->played.empty());
    EXPECT_FALSE(UserTips::isPopUp());
}

TEST_F(WorldTest, BackKeyGoesPastTheHub) {
    signIn();
    auto hub = showHub();
    // The hub does not take the back key for itself, so it must still be up after `returnUI` has
    // run.
    EXPECT_FALSE(hub->onReturn());
    // Nothing but the hub: the back key is left to the quit question.
    EXPECT_EQ(SceneMng::returnUI(), 2);
    EXPECT_TRUE(WorldUI::isPopUp());
}

// "Main.ui": every button of the table, the numbers and badges untouchable.
TEST_F(WorldTest, MainLayoutGivesEveryButtonAndKeepsNumbersUntouchable) {
    signIn();
    auto hub = showHub();
    for (const char* name : {"silverAddBtn", "goldAddBtn", "vigAddBtn", "vipBtn", "mainBtn", "jjcBtn",
                             "baraBtn", "auctionBtn", "pocketBtn", "copyBtn", "systemBtn"}) {
        // `find` gives null for a name that is absent, so a missing button stops the test with its
        // name before it is used below.
        auto btn = hub->find<MyBtn>(name);
        ASSERT_TRUE(btn) << name;
        EXPECT_TRUE(btn->parent()->touchable()) << name;
        // Whole on the canvas.
        const auto b = btn->getBounds(hub.get());
        EXPECT_GE(b.x, 0) << name;
        EXPECT_GE(b.y, 0) << name;
        EXPECT_LE(b.x + b.width, SceneMng::stageWidth) << name;
        EXPECT_LE(b.y + b.height, SceneMng::stageHeight) << name;
    }
    EXPECT_TRUE(hub->bg->isFlattened());
    EXPECT_TRUE(hub->btns0 == nullptr && hub->btns1 == nullptr);
    EXPECT_FALSE(hub->badges()->touchable());
    // No frame has run since the showing, so the delayed request for the unlinked team screen has
    // not logged anything yet. A note here would come from building the layout.
    EXPECT_TRUE(notes.empty());
}

// With the team screen over it, as after every sign-in, each hub button still takes its own touch,
// and the settings open from the hub.
TEST_F(WorldTest, EveryButtonIsReachableOverTheTeamScreen) {
    // The real team screen is used instead of a probe, because its actual touch areas are what
    // could cover the hub's buttons.
    ScreenLinks::get().groupUI = [] { return GroupUI::Myself(); };
    signIn();
    auto hub = showHub();
    frames(60);
    ASSERT_TRUE(GroupUI::isPopUp());
    for (const char* name : {"silverAddBtn", "goldAddBtn", "vigAddBtn", "vipBtn", "mainBtn", "jjcBtn",
                             "baraBtn", "auctionBtn", "pocketBtn", "copyBtn", "systemBtn"}) {
        auto btn = hub->get<MyBtn>(name);
        const auto b = btn->getBounds(nullptr);
        // The hit test may return a child of the button, so the search climbs the parents. It ends
        // at the button, or at null when the touch went to something else, and null fails the
        // check.
        const engine::DisplayObject* hit = frames_.stage().hitTest({b.x + b.width / 2, b.y + b.height / 2});
        while (hit && hit != btn.get())
            hit = hit->parent();
        EXPECT_EQ(hit, btn.get()) << name;
    }
    tap("systemBtn");
    EXPECT_TRUE(SystemSetUI::isPopUp());
    EXPECT_FALSE(Alert::isPopUp()) << "no VIP prompt of the team screen's sixth card";
}

TEST_F(WorldTest, MissingPictureStopsTheLayoutWithANote) {
    std::vector<std::string> failures, errors;
    // Failed checks are gathered in a list, so the hub can finish building and every missing
    // button can be counted.
    auto caught = engine::catchVerifyFailures([&failures](const std::string& m) { failures.push_back(m); });
    DebugMng::sink() = [&errors](const std::string& msg, const std::string& source, int level) {
        if (level == DebugMng::ERROR) errors.push_back(source + ": " + msg);
    };
    // The hub's atlas stays from the packaged configuration; the layout is replaced.
    AssetMng::loadTmpTextureAtlas("main");
    // Three entries: a known background, an unknown picture, then a button whose picture is known.
    // The button shows whether anything after the bad entry is still built.
    ItemMng::loadClientConfig(R"(<root><config name="pictures.config"><pic>
        <p f="main_bg" w="1190" h="700" t="0"/></pic></config>
        <config name="Main.ui"><u><e f="main_bg" l="0" x="0" y="0" w="1190" h="700"/>
        <e f="nosuch" l="1" x="0" y="0" w="10" h="10"/>
        <e f="main_bg" l="11" x="0" y="0" w="10" h="10" n="copyBtn"/></u></config></root>)");
    signIn();
    auto hub = showHub();
    // A single error, as the layout stops at the unknown picture. The background before it stays
    // as the only child and is left unflattened, and the button after it is never made.
    EXPECT_EQ(errors, std::vector<std::string>{"Main.ui: Picture:nosuch未找到"});
    EXPECT_EQ(hub->bg->numChildren(), 1);
    EXPECT_FALSE(hub->bg->isFlattened());
    EXPECT_FALSE(hub->find("copyBtn"));
    // Each button the hub binds is reported missing; the top bar still shows the player.
    EXPECT_EQ(failures.size(), 11u);
    // The silver button is the first one the hub binds, so its report leads the list.
    EXPECT_NE(failures.front().find("LAYOUT: no silverAddBtn of type MyBtn"), std::string::npos)
        << failures.front();
    EXPECT_EQ(hub->silverTF()->text(), "52000");
    // With no buttons built, the lookup for the tutorial has to give null.
    EXPECT_EQ(hub->getBtnByType(0), nullptr);
}

TEST_F(WorldTest, DestroyReleasesTheHub) {
    signIn();
    showHub();
    WorldUI::Myself()->destroy();
    EXPECT_FALSE(WorldUI::isInited());
    EXPECT_FALSE(ScreenLinks::ask(ScreenLinks::get().hubShown));
    // The managers' refresh finds no hub and draws nothing.
    UserMng::update({1, 10});
    frames(60);
    EXPECT_FALSE(WorldUI::isInited());
}

} // namespace
