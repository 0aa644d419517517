/*
 * Drives the system dialogs as a player would, with taps at stage positions, the back key and
 * passing frames, then reads popup state, texts, stored settings and the sound log. The base
 * fixture supplies the taps and sound counts; one derived fixture adds a temporary database, the
 * other a user and screen links that only write to a log. Dialogs need frames to settle and to
 * close, so the tests step 12 frames before tapping one and about 5 after closing before they
 * expect it gone.
 */
#include "game/display/ScreenFixture.h"

#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/items/Hero.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/configs/GameConfig.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/PocketFullAlert.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/Alert/SystemSetUI.h"

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

namespace {

// The screen layers on a 1190 x 700 stage with the packaged layouts and a sound log.
class SystemDialogs : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AssetMng::isBaseUIResLoaded() = true;
    }
    // Without a hold the press and release come with no frame between them. A hold is rounded up
    // to whole frames of 17 ms: 300 / 17 is cut to 17, plus one makes 18 frames or 306 ms, so it
    // does not fall short of the time asked for.
    void tapAt(double x, double y, double holdMs = 0) {
        touches.pointerDown(x, y);
        if (holdMs > 0) frames(static_cast<int>(holdMs / 17) + 1);
        touches.pointerUp(x, y);
    }
    // Finds the button by name and taps the middle of its bounds, so the test follows the packaged
    // layout instead of fixed coordinates. A missing button ends only this helper; the calling
    // test goes on with its failure recorded.
    void tap(const std::shared_ptr<BaseUI>& ui, const std::string& button) {
        auto btn = ui->get<MyBtn>(button);
        ASSERT_TRUE(btn) << button;
        const auto b = btn->getBounds(nullptr);
        tapAt(b.x + b.width / 2, b.y + b.height / 2);
    }
    // The log holds full asset paths, so the effect name is expanded to one before counting.
    int played(const char* effect) {
        const std::string path = std::string("assets/mp3/") + effect + ".mp3";
        return static_cast<int>(std::count(effects->played.begin(), effects->played.end(), path));
    }

    PackagedArt art;
};

// The notice of "Sys.ui".
TEST_F(SystemDialogs, NoticeClosesByTapCloseButtonOrBackKey) {
    // The way of closing, and how many times the selection sound is expected: only the short tap
    // outside plays it.
    struct Case {
        const char* how;
        int selectedSounds;
    };
    for (const Case& c : {Case{"outside", 1}, Case{"closeBtn", 0}, Case{"back", 0}, Case{"long", 0}}) {
        // Emptied for each case, since the opening sound is expected exactly once per showing.
        effects->played.clear();
        SystemAlert::Myself()->showAlert(LangMng::BUY_SUCCESS);
        EXPECT_EQ(SystemAlert::Myself()->parent(), SceneMng::topLayer().get());
        frames(12);
        EXPECT_EQ(played(MusicMng::System_Alert), 1) << c.how;
        const std::string how = c.how;
        if (how == "outside")
            tapAt(40, 40);
        else if (how == "closeBtn")
            tap(SystemAlert::Myself(), "closeBtn");
        else if (how == "back")
            EXPECT_EQ(SceneMng::returnUI(), 1);
        else
            tapAt(40, 40, 300);
        EXPECT_EQ(played(MusicMng::SELECTED), c.selectedSounds) << c.how;
        // A press held for 300 ms does not count as a tap, so the notice stays open and silent.
        EXPECT_EQ(SystemAlert::Myself()->isClosing(), how != "long") << c.how;
        frames(5);
        EXPECT_EQ(SystemAlert::isPopUp(), how == "long") << c.how;
        // Only the long press leaves the notice up, so it is closed here by hand.
        if (SystemAlert::isPopUp()) SystemAlert::Myself()->onClose();
    }
}

TEST_F(SystemDialogs, ANoticeShownAgainTakesTheNewText) {
    SystemAlert::Myself()->showAlert("one");
    frames(12);
    SystemAlert::Myself()->showAlert("two");
    EXPECT_EQ(SystemAlert::Myself()->text(), "two");
    // The second call reuses the notice already on the layer instead of stacking another one.
    EXPECT_EQ(SceneMng::topLayer()->numChildren(), 1);
    // The managers' notices reach it once the dialogs are connected.
    Index::connectDialogs();
    Notices::signals().told.emit(LangMng::MAX_POCKET);
    EXPECT_EQ(SystemAlert::Myself()->text(), LangMng::MAX_POCKET);
}

// The alert as the rest of the client shows it: by type, with a kind, the text and what yes and
// no do, the callbacks in any form.
TEST_F(SystemDialogs, TheAlertShownByTypeAsksWithItsKindAndRunsTheAnswer) {
    // The number of callbacks selects which form of show is called, and heard is the answer
    // expected to run; it is empty when no callback was given.
    struct Case {
        int kind;
        int callbacks;
        const char* button;
        const char* heard;
    };
    for (const Case& c :
         {Case{AlertKind::OK, 0, "okBtn", ""}, Case{AlertKind::OK, 1, "okBtn", "yes"},
          Case{AlertKind::RETRY, 1, "retryBtn", "yes"}, Case{AlertKind::YES, 2, "yesBtn", "yes"},
          Case{AlertKind::YES, 2, "returnBtn", "no"}}) {
        std::string heard;
        // One callback is a bare lambda and the other a std::function, so show has to accept both.
        // They write to heard by reference, which is why the frames below run before this pass
        // ends.
        auto yes = [&] { heard = "yes"; };
        const std::function<void()> no = [&] { heard = "no"; };
        if (c.callbacks == 0)
            SceneMng::show<Alert>(c.kind, "asked");
        else if (c.callbacks == 1)
            SceneMng::show<Alert>(c.kind, "asked", yes);
        else
            SceneMng::show<Alert>(c.kind, "asked", yes, no);
        ASSERT_TRUE(Alert::isPopUp()) << c.button;
        EXPECT_EQ(Alert::Myself()->kind(), c.kind) << c.button;
        EXPECT_EQ(Alert::Myself()->text(), "asked") << c.button;
        frames(12);
        Alert::Myself()->answer(c.button);
        frames(12);
        // Read only after more frames, so the check holds whether the callback runs at once or
        // when the alert has closed.
        EXPECT_EQ(heard, c.heard) << c.button;
        EXPECT_FALSE(Alert::isPopUp()) << c.button;
    }
}

// The settings dialog ("Setting.ui") over a temporary local database.
class SettingsDialog : public SystemDialogs {
protected:
    void SetUp() override {
        SystemDialogs::SetUp();
        // Process id and test name keep tests that run at the same time in separate folders. The
        // folder is deleted first in case an earlier process with the same id left one behind.
        dir = std::filesystem::temp_directory_path() /
              ("elm_settings_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        // The path is set before initUDID, because that call loads the stored settings, as the
        // restart test relies on.
        ShareMng::dataFile() = dir / "local.db";
        ShareMng::initUDID();
        ShareMng::UDID("p1");
    }
    void TearDown() override {
        // The database is closed before its folder is deleted.
        ShareMng::close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

TEST_F(SettingsDialog, ConfirmSavesBothSwitchesAndTheyReloadAfterARestart) {
    auto set = SystemSetUI::Myself();
    set->onShow();
    EXPECT_EQ(set->parent(), SceneMng::tipLayer().get());
    frames(12);
    EXPECT_TRUE(set->bgBtn()->selected());
    EXPECT_TRUE(set->effectBtn()->selected());
    tap(set, "bgBtn");
    EXPECT_FALSE(set->bgBtn()->selected());
    tap(set, "okBtn");
    EXPECT_TRUE(set->isClosing());
    // Only the music switch was tapped, so confirming must leave the effects on.
    EXPECT_FALSE(GameConfig::isBgOn());
    EXPECT_TRUE(GameConfig::isEffectOn());
    frames(5);
    EXPECT_FALSE(SystemSetUI::isPopUp());

    // A restart reads what was stored.
    ShareMng::close();
    // Memory is set to the opposite of what was stored, so the false read next can only come from
    // the database.
    GameConfig::isBgOn() = true;
    ShareMng::initUDID();
    EXPECT_FALSE(GameConfig::isBgOn());
    EXPECT_TRUE(GameConfig::isEffectOn());
    set->onShow();
    frames(12);
    EXPECT_FALSE(set->bgBtn()->selected());
    EXPECT_TRUE(set->effectBtn()->selected());

    // Both on again: the default volumes come back.
    GameConfig::musicBgVolumn() = 0.8;
    tap(set, "bgBtn");
    set->confirm();
    EXPECT_TRUE(GameConfig::isBgOn());
    EXPECT_DOUBLE_EQ(GameConfig::musicBgVolumn(), 0.3);
    EXPECT_DOUBLE_EQ(GameConfig::musicEffectVolumn(), 1);
    EXPECT_EQ(ShareMng::getGeneral(ShareMng::GAME_BG, false), nlohmann::json(true));
}

TEST_F(SettingsDialog, BackKeyForgetsUnconfirmedSwitches) {
    auto set = SystemSetUI::Myself();
    set->onShow();
    frames(12);
    tap(set, "bgBtn");
    EXPECT_FALSE(set->bgBtn()->selected());
    EXPECT_EQ(SceneMng::returnUI(), 1);
    frames(5);
    EXPECT_FALSE(SystemSetUI::isPopUp());
    EXPECT_TRUE(GameConfig::isBgOn());
    // No value at all, which differs from a stored true: a tap changes the switch on screen, and
    // only confirming writes it.
    EXPECT_EQ(ShareMng::getGeneral(ShareMng::GAME_BG, false), std::nullopt);
    set->onShow();
    // Checked without any frames in between: onShow itself puts the switches back to the saved
    // settings.
    EXPECT_TRUE(set->bgBtn()->selected());
}

TEST_F(SettingsDialog, QuitAsksFirstAndYesEndsTheApplication) {
    // Counting the signal lets the test see the quit request without ending its own process.
    int quits = 0;
    const engine::Token quit = SystemSetUI::signals().exitApp.connect([&] { ++quits; });
    auto set = SystemSetUI::Myself();
    set->onShow();
    frames(12);
    tap(set, "quitBtn");
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->kind(), Alert::YES_ALERT);
    EXPECT_EQ(Alert::Myself()->text(), LangMng::QUIT_GAME);
    // The settings dialog stays open beneath the question.
    EXPECT_TRUE(SystemSetUI::isPopUp());
    EXPECT_FALSE(set->isClosing());
    frames(12);
    tap(Alert::Myself(), "yesBtn");
    EXPECT_EQ(quits, 1);
}

// The full-bag dialog ("Bag_full.ui") with the bag screens it opens standing in as a log; its expand
// button asks the bag's purchase itself.
class PocketDialog : public SystemDialogs {
protected:
    void SetUp() override {
        SystemDialogs::SetUp();
        auto user = std::make_shared<User>(nlohmann::json());
        UserMng::bindUser(user);
        ScreenLinks& links = ScreenLinks::get();
        links.showSell = [this] { log.push_back("sell"); };
        // Counts the heroes still marked at the moment the screen opens, so the log shows whether
        // the dialog cleared the marks first. It counts heroes, not the values of their marks.
        links.showSwallow = [this] {
            int marked = 0;
            for (const auto& hero : HeroMng::getHerosByType(0))
                marked += hero->swallow != 0;
            log.push_back("swallow " + std::to_string(marked));
        };
        // Reads the member when asked, so a test can change guide between cases without installing
        // the link again.
        links.starGuideDue = [this] { return guide; };
    }
    void open() {
        PocketFullAlert::Myself()->onShow();
        frames(12);
    }
    std::vector<std::string> log;
    bool guide = false;
};

TEST_F(PocketDialog, ExpandStopsAtTheMaximum) {
    // At 10 purchases the button only brings up the notice and the dialog stays; at 9 one more is
    // possible, so the purchase question appears and the dialog closes.
    for (int bought : {10, 9}) {
        log.clear();
        UserMng::bindUser()->buyPocketNum = bought;
        open();
        tap(PocketFullAlert::Myself(), "addBtn");
        if (bought == 10) {
            EXPECT_TRUE(log.empty());
            EXPECT_TRUE(SystemAlert::isPopUp());
            EXPECT_EQ(SystemAlert::Myself()->text(), LangMng::MAX_POCKET);
            EXPECT_FALSE(PocketFullAlert::Myself()->isClosing());
            // The notice lies over the dialog.
            EXPECT_GT(SceneMng::topLayer()->getChildIndex(SystemAlert::Myself().get()),
                      SceneMng::topLayer()->getChildIndex(PocketFullAlert::Myself().get()));
            // Removed so that it does not lie over the dialog when the second pass taps it.
            SystemAlert::Myself()->onClose();
        } else {
            EXPECT_TRUE(log.empty());
            // The bag purchase's own confirmation.
            ASSERT_TRUE(Alert::isPopUp());
            EXPECT_EQ(Alert::Myself()->text(), LangMng::POCKET_BUY_TIP);
            EXPECT_TRUE(PocketFullAlert::Myself()->isClosing());
            frames(5);
            EXPECT_FALSE(PocketFullAlert::isPopUp());
        }
    }
}

TEST_F(PocketDialog, SellSwallowCloseAndBackKey) {
    auto hero = std::make_shared<Hero>();
    hero->id = 501;
    HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array()}));
    HeroMng::update(std::vector<std::shared_ptr<Hero>>{hero});
    // The button or key used, whether the guide is due, and the screens expected to open, in
    // order.
    struct Case {
        const char* button;
        bool guide;
        std::vector<std::string> log;
    };
    for (const Case& c :
         {Case{"sellBtn", false, {"sell"}}, Case{"swallowBtn", false, {"swallow 1"}},
          Case{"swallowBtn", true, {"swallow 0"}}, Case{"closeBtn", false, {}}, Case{"back", false, {}}}) {
        log.clear();
        guide = c.guide;
        // Marked anew for each case, because the case with the guide due clears the mark. With a
        // mark of 2 the log says "swallow 1", for one marked hero; with the guide it says "swallow
        // 0".
        hero->swallow = 2;
        open();
        if (std::string(c.button) == "back")
            EXPECT_EQ(SceneMng::returnUI(), 1);
        else
            tap(PocketFullAlert::Myself(), c.button);
        EXPECT_EQ(log, c.log) << c.button;
        EXPECT_TRUE(PocketFullAlert::Myself()->isClosing()) << c.button;
        frames(5);
        EXPECT_FALSE(PocketFullAlert::isPopUp()) << c.button;
    }
    // Clearing the mark did not remove the hero from the list.
    ASSERT_EQ(HeroMng::getHerosByType(0).size(), 1u);
    // Screens not built yet: the dialog still closes.
    ScreenLinks::get() = {};
    open();
    tap(PocketFullAlert::Myself(), "sellBtn");
    EXPECT_TRUE(PocketFullAlert::Myself()->isClosing());
}

} // namespace
