/*
 * Drives the shared dialogs (alert, loading bar, busy spinner) through real frames, touches and
 * the back key, and checks what they show and when they close. Dialogs are reached through their
 * Myself() accessor, so a test that shows one twice works on the same object and also checks that
 * nothing is left over from the first showing. Opening and closing are animated, so the tests run
 * 10 frames to let an alert finish opening and 4 to let it finish closing. Checks made between
 * those points look at the dialog in mid-animation.
 */
#include "SceneFixture.h"

#include "engine/display/Quad.h"
#include "engine/display/TouchProcessor.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyImage.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/LoadingUI.h"
#include "game/modules/Alert/NetBusyUI.h"

namespace {

using DialogTest = SceneTest;

// A button missing from the layout is recorded as a failure and then reported as hidden, so a case
// that expects it hidden still fails.
bool shown(const std::string& button) {
    auto btn = Alert::Myself()->find<MyBtn>(button);
    EXPECT_TRUE(btn) << button;
    return btn && btn->visible();
}

TEST_F(DialogTest, AlertKindsShowTheirButtons) {
    struct Case {
        int kind;
        std::vector<std::string> visible;
    };
    // Every button is checked for each kind, the hidden ones too. The alert is not closed between
    // cases, so a button left visible by the kind before is caught: okBtn from kind 1 must be gone
    // when kind 2 shows.
    const std::vector<std::string> all{"okBtn", "yesBtn", "returnBtn", "retryBtn", "cancleBtn"};
    for (const Case& c : std::vector<Case>{{1, {"okBtn"}},
                                           {2, {"yesBtn", "returnBtn"}},
                                           {3, {"retryBtn", "cancleBtn"}},
                                           {5, {"yesBtn", "returnBtn"}}}) {
        Alert::Myself()->showAlert(c.kind, "text");
        for (const auto& name : all) {
            bool expected = std::find(c.visible.begin(), c.visible.end(), name) != c.visible.end();
            EXPECT_EQ(shown(name), expected) << "kind " << c.kind << " " << name;
        }
    }
    EXPECT_EQ(Alert::Myself()->parent(), SceneMng::topLayer().get());
}

TEST_F(DialogTest, BackKeyClosesTheAlertAndAnswersNo) {
    int yes = 0, no = 0;
    Alert::Myself()->showAlert(
        Alert::YES_ALERT, "quit?", [&] { ++yes; }, [&] { ++no; });
    frames(10);
    // returnUI gives 1 when a screen took the key and 2 when none did. The no callback has already
    // run when it returns, while the alert itself needs the frames below to go.
    EXPECT_EQ(SceneMng::returnUI(), 1);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
    frames(4);
    EXPECT_FALSE(Alert::isPopUp());
    EXPECT_EQ(SceneMng::returnUI(), 2);
    // Without callbacks it only closes.
    Alert::Myself()->showAlert(Alert::OK_ALERT, "note");
    // No frames have run since showAlert, so the key is taken even while the alert is still
    // opening.
    EXPECT_EQ(SceneMng::returnUI(), 1);
    frames(4);
    EXPECT_FALSE(Alert::isPopUp());
}

// The callback shows the same alert that is being answered. The new showing must win over the
// close that an answer brings, or the second message would vanish with the first. Scale 1 after
// ten frames shows that no zoom-out is left running on it.
TEST_F(DialogTest, YesCallbackThatShowsAgainKeepsTheAlertUp) {
    Alert::Myself()->showAlert(Alert::YES_ALERT, "first",
                               [] { Alert::Myself()->showAlert(Alert::OK_ALERT, "second"); });
    frames(10);
    Alert::Myself()->answer("yesBtn");
    frames(10);
    EXPECT_TRUE(Alert::isPopUp());
    EXPECT_DOUBLE_EQ(Alert::Myself()->scaleX(), 1);
    EXPECT_EQ(Alert::Myself()->text(), "second");
    EXPECT_TRUE(shown("okBtn"));
    EXPECT_FALSE(shown("yesBtn"));
}

TEST_F(DialogTest, TappingAButtonAnswersOnceAndClosesWithTheZoomOut) {
    root->setPosition(0, 0);
    engine::StagePtr stage = engine::Stage::create(1190, 700);
    stage->addChild(root);
    engine::TouchProcessor touches{*stage};
    int yes = 0, no = 0, behind = 0;
    // Listens on the root for the same event the button sends. A tap that bubbled up past the
    // alert would be counted here as a tap on the screen behind.
    auto screenTap = root->addEventListener(MyUIEvent::TRIGGERED, [&](engine::Event&) { ++behind; });
    Alert::Myself()->showAlert(
        Alert::YES_ALERT, "quit?", [&] { ++yes; }, [&] { ++no; });
    frames(10);
    auto btn = Alert::Myself()->get<MyBtn>("yesBtn");
    ASSERT_TRUE(btn);
    // Bounds taken against null serve directly as pointer coordinates, so the press and release
    // land on the middle of the button as it is drawn.
    const auto b = btn->getBounds(nullptr);
    touches.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    touches.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    // The answer stops the event at the alert.
    EXPECT_EQ(behind, 0);
    // The callback runs within the release, but the alert is only marked as closing then and stays
    // up until the zoom-out has run.
    EXPECT_TRUE(Alert::Myself()->isClosing());
    frames(4);
    EXPECT_FALSE(Alert::isPopUp());
}

// One answer a showing: a second tap or the back key while the zoom-out runs neither calls a
// callback again nor holds the close back.
TEST_F(DialogTest, ASecondAnswerDuringTheZoomOutDoesNothing) {
    root->setPosition(0, 0);
    engine::StagePtr stage = engine::Stage::create(1190, 700);
    stage->addChild(root);
    engine::TouchProcessor touches{*stage};
    // Reads the bounds afresh for each tap, because the zoom-out changes where the button is drawn
    // between the first tap and the second.
    auto tap = [&](const std::string& name) {
        const auto b = Alert::Myself()->get<MyBtn>(name)->getBounds(nullptr);
        touches.pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        touches.pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    };
    for (const std::string second : {"yesBtn", "returnBtn", "back"}) {
        int yes = 0, no = 0;
        Alert::Myself()->showAlert(
            Alert::YES_ALERT, "buy?", [&] { ++yes; }, [&] { ++no; });
        frames(10);
        tap("yesBtn");
        // Two frames are half of the four-frame close, so the second answer arrives while the
        // alert is still shrinking.
        frames(2);
        // The key still counts as taken (1) during the close, so it does not pass to a screen
        // below, yet no callback runs for it.
        if (second == "back")
            EXPECT_EQ(SceneMng::returnUI(), 1) << second;
        else
            tap(second);
        EXPECT_EQ(yes, 1) << second;
        EXPECT_EQ(no, 0) << second;
        // Two more frames make four since the first tap. Were the close started again by the
        // second answer, the alert would still be up here.
        frames(2);
        EXPECT_FALSE(Alert::isPopUp()) << second;
    }
}

// rate 0.5: half of the 650 px bar, the cursor at bar.x + 325 - 46.
TEST_F(DialogTest, LoadingBarFollowsTheRateAndGoesAtOne) {
    auto loading = LoadingUI::Myself();
    loading->onShow();
    auto bar = loading->bar();
    auto cusor = loading->cusor();
    ASSERT_TRUE(bar);
    ASSERT_TRUE(cusor);
    EXPECT_EQ(bar, loading->find<MyImage>("bar"));
    EXPECT_DOUBLE_EQ(bar->fraction(), 0);
    // At rate 0 the bar draws no quads at all, rather than one of zero width.
    EXPECT_EQ(bar->numQuads(), 0u);
    loading->setRate(0.5);
    EXPECT_DOUBLE_EQ(bar->fraction(), 0.5);
    EXPECT_NEAR(bar->width(), 325, 1e-4);
    EXPECT_DOUBLE_EQ(cusor->x(), bar->x() + 279);
    // Reaching 1 closes the dialog within the call: no frames run before the next check.
    loading->setRate(1);
    EXPECT_FALSE(LoadingUI::isPopUp());
    loading->onShow();
    EXPECT_TRUE(LoadingUI::isPopUp());
    EXPECT_DOUBLE_EQ(bar->fraction(), 0);
    // With nothing filled the cursor sits at bar.x + 0 - 46, so the reset moves the cursor as well
    // as the bar.
    EXPECT_DOUBLE_EQ(cusor->x(), bar->x() - 46);
    EXPECT_FALSE(loading->touchable());
    loading->setRate(1);
}

TEST_F(DialogTest, SpinnerTurnsInPlaceAndStopsWhenClosed) {
    auto busy = NetBusyUI::Myself();
    auto circle = busy->circle();
    ASSERT_TRUE(circle);
    EXPECT_EQ(circle, busy->find<MyImage>("circle"));
    // 68 is half of the 136 px width checked below. With the pivot in the middle the picture turns
    // about its own centre instead of swinging round a corner.
    EXPECT_DOUBLE_EQ(circle->pivotX(), 68);
    auto centre = circle->getBounds(busy.get());
    EXPECT_NEAR(centre.width, 136, 1e-4);
    busy->onShow();
    frames(10, 30);
    // Ten frames of 30 ms turn it by 1.5, which is 0.15 a frame.
    EXPECT_NEAR(circle->rotation(), 1.5, 1e-9);
    auto turned = circle->getBounds(busy.get());
    // The box around a turned square is larger than the upright one, so only the centres are
    // compared, not the sizes.
    EXPECT_NEAR(turned.x + turned.width / 2, centre.x + centre.width / 2, 1e-4);
    EXPECT_NEAR(turned.y + turned.height / 2, centre.y + centre.height / 2, 1e-4);
    busy->onDelayClose();
    frames(10, 30);
    EXPECT_FALSE(NetBusyUI::isPopUp());
    // Taken once the dialog is gone; a turn that kept running after the close would change the
    // angle over the next five frames.
    double stopped = circle->rotation();
    frames(5, 30);
    EXPECT_DOUBLE_EQ(circle->rotation(), stopped);
}

// Shows the difference between the two lookups: find returns null quietly, for an unknown name as
// well as for a known name of another type, while get also reports a failure. The reports are
// collected in a list, so their number and wording can be checked.
TEST_F(DialogTest, TypedLookupsFindByNameAndType) {
    auto alert = Alert::Myself();
    std::vector<std::string> failures;
    auto caught = engine::catchVerifyFailures([&](const std::string& m) { failures.push_back(m); });
    // The buttons sit inside the layout's button group: found depth first, by name and type.
    auto ok = alert->get<MyBtn>("okBtn");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->name(), "okBtn");
    EXPECT_NE(ok->parent(), alert.get());
    EXPECT_FALSE(alert->find<engine::Quad>("okBtn"));
    EXPECT_FALSE(alert->find("noSuchButton"));
    EXPECT_TRUE(failures.empty());
    // A required element that is missing is a layout error naming it and its type.
    EXPECT_FALSE(alert->get<engine::Quad>("okBtn"));
    EXPECT_FALSE(alert->get<engine::Sprite>("noSuchButton"));
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "LAYOUT: no okBtn of type engine::Quad");
    EXPECT_EQ(failures[1], "LAYOUT: no noSuchButton of type engine::Sprite");
    // Looking up never adds anything.
    const int before = alert->numChildren();
    alert->find("other");
    EXPECT_EQ(alert->numChildren(), before);
}

} // namespace
