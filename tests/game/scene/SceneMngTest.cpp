/*
 * Checks the scene manager's rules for the layers: who is asked for the back key, how one
 * mid-layer screen replaces another, what clearAll removes, and how native text fields give way to
 * dialogs. Probe screens stand in for real ones and are placed on the layers directly or through
 * addMidUI. A switch spans several frames, since the old screen must finish closing before the new
 * one appears, so many tests stop partway and step in with another call. The number of frames run
 * before each check is therefore part of the test.
 */
#include "SceneFixture.h"

#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"

namespace {

using BackKeyTest = SceneTest;

// All four probes would take the key, so a log of one name proves both the order and the stop.
// Within the top layer the dialog shown last is asked first.
TEST_F(BackKeyTest, TopMostScreenIsAskedFirstAndEndsTheWalk) {
    std::vector<std::string> log;
    auto screen = ProbeUI::make(BaseUI::MID_LAYER, "mid", &log, true);
    auto tip = ProbeUI::make(BaseUI::TIP_LAYER, "tip", &log, true);
    auto lower = ProbeUI::make(BaseUI::TOP_LAYER, "lowerDialog", &log, true);
    auto upper = ProbeUI::make(BaseUI::TOP_LAYER, "upperDialog", &log, true);
    for (auto& ui : {screen, tip, lower, upper})
        ui->onShow();
    EXPECT_EQ(SceneMng::returnUI(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"upperDialog"}));
}

TEST_F(BackKeyTest, WalksTopThenTipThenMidAndSkipsOtherChildren) {
    std::vector<std::string> log;
    auto base = ProbeUI::make(BaseUI::BASE_LAYER, "base", &log, true);
    auto screen = ProbeUI::make(BaseUI::MID_LAYER, "mid", &log, true);
    // Made without the consuming flag, as is the dialog below, so both decline and the walk goes
    // on to the mid layer.
    auto tip = ProbeUI::make(BaseUI::TIP_LAYER, "tip", &log);
    auto dialog = ProbeUI::make(BaseUI::TOP_LAYER, "top", &log);
    for (auto& ui : {base, screen, tip, dialog})
        ui->onShow();
    // A plain quad, not a screen, lies above the dialog in the same layer. The walk must pass over
    // it and still reach the dialog.
    SceneMng::topLayer()->addChild(engine::Quad::create(10, 10));
    EXPECT_EQ(SceneMng::returnUI(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"top", "tip", "mid"}));
}

// Both probes would take the key if asked. The empty log shows that the base and super layers are
// no part of the walk, and 2 tells the caller that nobody took it.
TEST_F(BackKeyTest, NothingTakesItWithOnlyTheBaseScreen) {
    std::vector<std::string> log;
    auto hub = ProbeUI::make(BaseUI::BASE_LAYER, "hub", &log, true);
    auto notice = ProbeUI::make(BaseUI::SUPER_LAYER, "notice", &log, true);
    hub->onShow();
    notice->onShow();
    EXPECT_EQ(SceneMng::returnUI(), 2);
    EXPECT_TRUE(log.empty());
}

TEST_F(BackKeyTest, LockedScreenAsksNobody) {
    std::vector<std::string> log;
    auto dialog = ProbeUI::make(BaseUI::TOP_LAYER, "top", &log, true);
    dialog->onShow();
    SceneMng::lockScreen(true);
    // 0 differs from the 2 of an unclaimed key, so a caller can tell a locked screen from one with
    // nothing to close.
    EXPECT_EQ(SceneMng::returnUI(), 0);
    EXPECT_TRUE(log.empty());
    SceneMng::lockScreen(false);
    EXPECT_EQ(SceneMng::returnUI(), 1);
}

using SwitchTest = SceneTest;

TEST_F(SwitchTest, OldScreenClosesWithItsEffectBeforeTheNewOneShows) {
    auto a = ProbeUI::make(BaseUI::MID_LAYER, "a", nullptr);
    auto b = ProbeUI::make(BaseUI::MID_LAYER, "b", nullptr);
    auto tip = ProbeUI::make(BaseUI::TIP_LAYER, "tip", nullptr);
    SceneMng::addMidUI(a);
    frames(10);
    EXPECT_DOUBLE_EQ(a->scaleX(), 1);
    tip->onShow();
    SceneMng::addMidUI(b);
    // The tip goes within the call, without an effect to wait for, while the old screen is still
    // up and the new one is not.
    EXPECT_FALSE(tip->isPopUp());
    EXPECT_TRUE(a->isPopUp());
    EXPECT_FALSE(b->isPopUp());
    frames(3);
    // Closing shrinks from 1 to 0.05. Three of its four frames cover three quarters of that: 1 -
    // 0.75 x 0.95 = 0.2875.
    EXPECT_DOUBLE_EQ(a->scaleX(), 0.2875);
    EXPECT_FALSE(b->isPopUp());
    frames(1);
    EXPECT_FALSE(a->isPopUp());
    EXPECT_NEAR(a->scaleX(), 0.05, 1e-12);
    // The new screen appears in the same frame that ends the close, starting from 0.05, so the
    // layer holds just one child at the handover.
    ASSERT_TRUE(b->isPopUp());
    EXPECT_EQ(SceneMng::midLayer()->numChildren(), 1);
    EXPECT_NEAR(b->scaleX(), 0.05, 1e-12);
    frames(10);
    EXPECT_DOUBLE_EQ(b->scaleX(), 1);
}

TEST_F(SwitchTest, SecondSwitchDuringTheCloseWins) {
    auto a = ProbeUI::make(BaseUI::MID_LAYER, "a", nullptr);
    auto b = ProbeUI::make(BaseUI::MID_LAYER, "b", nullptr);
    auto c = ProbeUI::make(BaseUI::MID_LAYER, "c", nullptr);
    SceneMng::addMidUI(a);
    frames(10);
    SceneMng::addMidUI(b);
    frames(2);
    // The close of a is half done and b is waiting. The later request replaces the waiting one, so
    // b is never put up and c follows a directly.
    SceneMng::addMidUI(c);
    frames(10);
    EXPECT_FALSE(a->isPopUp());
    EXPECT_FALSE(b->isPopUp());
    EXPECT_TRUE(c->isPopUp());
    EXPECT_EQ(SceneMng::midLayer()->numChildren(), 1);
}

TEST_F(SwitchTest, SwitchingBackToTheClosingScreenKeepsIt) {
    auto a = ProbeUI::make(BaseUI::MID_LAYER, "a", nullptr);
    auto b = ProbeUI::make(BaseUI::MID_LAYER, "b", nullptr);
    SceneMng::addMidUI(a);
    frames(10);
    SceneMng::addMidUI(b);
    frames(2);
    SceneMng::addMidUI(a);
    // Full size returns at once, without frames. The later checks show that the cancelled close
    // neither removes a nor brings up b.
    EXPECT_DOUBLE_EQ(a->scaleX(), 1);
    frames(10);
    EXPECT_TRUE(a->isPopUp());
    EXPECT_DOUBLE_EQ(a->scaleX(), 1);
    EXPECT_FALSE(b->isPopUp());
}

TEST_F(SwitchTest, ClearAllCancelsASwitchInProgress) {
    auto a = ProbeUI::make(BaseUI::MID_LAYER, "a", nullptr);
    auto b = ProbeUI::make(BaseUI::MID_LAYER, "b", nullptr);
    auto battle = ProbeUI::make(BaseUI::BASE_LAYER, "battle", nullptr);
    SceneMng::addMidUI(a);
    frames(10);
    SceneMng::addMidUI(b);
    frames(2);
    ASSERT_TRUE(a->isClosing());
    // A battle starts while a is still zooming out: nothing may pop up over it afterwards.
    SceneMng::clearAll();
    battle->onShow();
    // Far more than the two frames the close had left, so a leftover end-of-close step would have
    // had time to put b up.
    frames(20);
    EXPECT_FALSE(a->isPopUp());
    EXPECT_FALSE(a->isClosing());
    EXPECT_FALSE(b->isPopUp());
    EXPECT_EQ(SceneMng::midLayer()->numChildren(), 0);
    EXPECT_TRUE(battle->isPopUp());
}

// The second request must not start a close and reopen: the screen ends up shown and at full size.
TEST_F(SwitchTest, SameScreenAgainIsLeftAlone) {
    auto a = ProbeUI::make(BaseUI::MID_LAYER, "a", nullptr);
    SceneMng::addMidUI(a);
    frames(10);
    SceneMng::addMidUI(a);
    frames(10);
    EXPECT_TRUE(a->isPopUp());
    EXPECT_DOUBLE_EQ(a->scaleX(), 1);
}

// Every switch empties the tip layer, the same screen's too: the tutorial's hint is built again
// after each, never lost.
TEST_F(SwitchTest, TheTutorialHookRunsAfterEverySwitch) {
    auto a = ProbeUI::make(BaseUI::MID_LAYER, "a", nullptr);
    auto b = ProbeUI::make(BaseUI::MID_LAYER, "b", nullptr);
    auto hint = ProbeUI::make(BaseUI::TIP_LAYER, "hint", nullptr);
    std::vector<BaseUI*> asked;
    const engine::Token heard = SceneMng::signals().afterMidSwitch.connect([&](BaseUI* shown) {
        // Notes which screen the signal names, then puts the hint up from inside the handler. This
        // works only if the tip layer has been emptied before the signal is sent; otherwise the
        // hint would be removed again.
        asked.push_back(shown);
        hint->onShow();
    });
    // Each screen comes twice in a row, so the list covers a first show, two repeats and one real
    // change from a to b.
    const std::vector<std::shared_ptr<ProbeUI>> switches = {a, a, b, b};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        SceneMng::addMidUI(switches[i]);
        // Checked before any frames run: the signal comes within addMidUI, naming the requested
        // screen, even when the old one has still to close.
        ASSERT_EQ(asked.size(), i + 1);
        EXPECT_EQ(asked.back(), switches[i].get());
        EXPECT_TRUE(hint->isPopUp()) << i;
        frames(10);
    }
    EXPECT_EQ(SceneMng::tipLayer()->numChildren(), 1);
}

TEST_F(SceneTest, ClearAllTakesTheNativeInputsAway) {
    engine::NativeOverlay overlay;
    // The accessor gives a reference to the manager's pointer, which here points at an object
    // local to the test. It is set back to null at the end so that it does not outlive the
    // overlay.
    SceneMng::nativeStage() = &overlay;
    auto field = std::make_shared<engine::TextInput>();
    overlay.attach(field);
    auto fields = std::make_shared<SceneMng::NativeFields>(SceneMng::NativeFields{field});
    auto copies =
        std::make_shared<SceneMng::FieldCopies>(SceneMng::FieldCopies{engine::TextField::create(10, 10)});
    SceneMng::regiserTFs(fields, copies);
    SceneMng::clearAll();
    // The field leaves the overlay and the shared list is emptied in place, which the test can see
    // because it holds the same list.
    EXPECT_EQ(overlay.size(), 0u);
    EXPECT_TRUE(fields->empty());
    SceneMng::nativeStage() = nullptr;
}

TEST_F(SceneTest, ClearAllLeavesGainNotices) {
    auto hub = ProbeUI::make(BaseUI::BASE_LAYER, "hub", nullptr);
    auto screen = ProbeUI::make(BaseUI::MID_LAYER, "mid", nullptr);
    auto notice = ProbeUI::make(BaseUI::SUPER_LAYER, "notice", nullptr);
    for (auto& ui : {hub, screen, notice})
        ui->onShow();
    // Unlike a switch, clearAll closes screens at once: no frames run before the checks. The super
    // layer is spared.
    SceneMng::clearAll();
    EXPECT_FALSE(hub->isPopUp());
    EXPECT_FALSE(screen->isPopUp());
    EXPECT_TRUE(notice->isPopUp());
}

TEST_F(SceneTest, NativeFieldsHideUnderADialogAndComeBack) {
    auto field = std::make_shared<engine::TextInput>();
    field->setText("名字");
    field->setColor(0x00FF00);
    auto copy = engine::TextField::create(100, 20);
    auto fields = std::make_shared<SceneMng::NativeFields>(SceneMng::NativeFields{field});
    auto copies = std::make_shared<SceneMng::FieldCopies>(SceneMng::FieldCopies{copy});
    SceneMng::regiserTFs(fields, copies);
    auto dialog = ProbeUI::make(BaseUI::TOP_LAYER, "top", nullptr);
    dialog->onShow();
    // While the dialog is up a drawn copy takes the field's place, with its text and colour
    // carried over at that moment. The copy was created with neither, so the values below can only
    // come from the field.
    EXPECT_FALSE(field->visible());
    EXPECT_TRUE(copy->visible());
    EXPECT_EQ(copy->text(), "名字");
    EXPECT_EQ(copy->color(), 0x00FF00u);
    dialog->onDelayClose();
    // Four frames let the dialog's closing effect finish; after that the field is shown again and
    // the copy hidden.
    frames(4);
    EXPECT_TRUE(field->visible());
    EXPECT_FALSE(copy->visible());
    // Unregistering empties both lists the caller passed in, not a private copy of them, so a
    // caller that still needs the fields must hold them elsewhere.
    SceneMng::unRegisterTFs();
    EXPECT_TRUE(fields->empty());
    EXPECT_TRUE(copies->empty());
}

} // namespace
