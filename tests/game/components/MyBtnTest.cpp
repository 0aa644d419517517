/*
 * Drives real buttons with a simulated pointer and checks how they look, where they stand, and
 * what events and sounds they give off. The Buttons fixture hangs a group on the test stage and
 * puts the buttons in it, so events bubbling out of a button reach the two counters on the group.
 * A test makes a button, sends touches or calls its setters, and then reads its state, its bounds,
 * its drawn quads or the counters. GoogleTest builds a new fixture for each test, so the counters
 * start at zero, but several tests zero them again once the button is set up, to leave its setup
 * out of the count.
 */
#include "game/common/components/MyBtn.h"
#include "ComponentsFixture.h"
#include "engine/app/Cursor.h"
#include "engine/display/Gesture.h"
#include "engine/display/Quad.h"
#include "engine/display/RecordingSupport.h"
#include "engine/display/Texture.h"
#include "engine/display/TouchProcessor.h"
#include "engine/io/PackagedFiles.h"
#include "game/EffectLog.h"
#include "game/FrameFixture.h"
#include "game/common/components/MyQuad.h"
#include "game/common/events/MyUIEvent.h"
#include "game/common/vo/Picture.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/PoolMng.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A stage with touches and a log of what the buttons bubble. "btn_ok" is 220 x 80 with up, over,
// down and a label.
class Buttons : public Components {
protected:
    // The base set-up runs first because the picture lookup needs its assets. If the record is
    // missing, the fatal assertion keeps the test body from running.
    void SetUp() override {
        Components::SetUp();
        ASSERT_TRUE(AssetMng::getPicture("btn_ok"));
        MusicMng::setBackend(sounds);
        frames.stage().addChild(group);
        // The listeners sit on the group, so a button placed under another parent is not counted
        // here.
        tokens.push_back(
            group->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event&) { ++triggered; }));
        tokens.push_back(
            group->addEventListener(MyUIEvent::IMG_BTN_CHANGED, [this](engine::Event&) { ++changed; }));
    }

    // At corner 100, 100 the 220 x 80 button covers 100..320 x 100..180, which is why the tests
    // tap at 150, 150 to hit it and move to 400 or 600 to leave it.
    std::shared_ptr<MyBtn> button(const std::string& record = "btn_ok") {
        return MyBtn::getMyBtn(AssetMng::getPicture(record), group.get(), 100, 100);
    }
    // Press and release share one point, with no move and no frame between them.
    void tap(double x, double y) {
        touches.pointerDown(x, y);
        touches.pointerUp(x, y);
    }
    // The picture whose texture the button's first quad shows, among `names`.
    static std::string drawn(MyBtn& btn, std::size_t quad, const std::vector<std::string>& names) {
        engine::RecordingSupport support;
        btn.render(support, engine::RenderState{});
        // Quad 0 is the base picture and quad 1 the label. An index beyond what was drawn gives
        // "nothing" instead of reading past the end.
        if (support.quads.size() <= quad) return "nothing";
        // Pictures are told apart by the texture coordinates of their first corner, so a name is
        // matched without looking at pixels. The result is "other" when a quad is drawn but none
        // of the given names fits.
        const SDL_FPoint uv = support.quads[quad].v[0].tex_coord;
        for (const auto& name : names) {
            auto texture = AssetMng::getTexture(name);
            if (texture && std::abs(texture->u0() - uv.x) < 1e-6 && std::abs(texture->v0() - uv.y) < 1e-6)
                return name;
        }
        return "other";
    }

    // Members are destroyed in reverse order, so the tokens go before the group they were taken
    // from.
    std::shared_ptr<EffectLog> sounds = std::make_shared<EffectLog>();
    engine::TouchProcessor touches{frames.stage()};
    engine::SpritePtr group = engine::Sprite::create();
    std::vector<engine::Token> tokens;
    int triggered = 0;
    int changed = 0;
};

TEST_F(Buttons, EachStateDrawsItsPictureUnderTheLabel) {
    auto btn = button();
    const std::vector<std::string> looks{"btn_ok_up", "btn_ok_down", "btn_ok_over", "btn_ok_lab"};
    struct Case {
        int state;
        const char* base;
    };
    // State 0 comes again at the end, to show that the pressed and over pictures give way to the
    // up picture.
    for (const Case& c : {Case{0, "btn_ok_up"}, {1, "btn_ok_down"}, {2, "btn_ok_over"}, {0, "btn_ok_up"}}) {
        btn->setState(c.state);
        EXPECT_EQ(drawn(*btn, 0, looks), c.base) << c.state;
        EXPECT_EQ(drawn(*btn, 1, looks), "btn_ok_lab") << c.state;
        // Own pictures keep the full size.
        EXPECT_DOUBLE_EQ(btn->width(), 220) << c.state;
        EXPECT_DOUBLE_EQ(btn->height(), 80) << c.state;
    }
    EXPECT_TRUE(btn->selected() == false);
    // The selected flag and the state are two views of one thing: setting the flag must show in
    // state().
    btn->setSelected(true);
    EXPECT_EQ(btn->state(), MyBtn::SELECTED);
}

TEST_F(Buttons, PositionIsTheCornerAndThePivotIsTheCentre) {
    auto btn = button();
    // The pivot is half of 220 x 80, so x is the corner plus the pivot: 100 + 110 = 210. Code that
    // places a button by its corner has to go through setCorner, not x.
    EXPECT_DOUBLE_EQ(btn->pivotX(), 110);
    EXPECT_DOUBLE_EQ(btn->pivotY(), 40);
    EXPECT_DOUBLE_EQ(btn->cornerX(), 100);
    EXPECT_DOUBLE_EQ(btn->x(), 210);
    const auto bounds = btn->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(bounds.x, 100);
    EXPECT_DOUBLE_EQ(bounds.y, 100);
    changed = 0;
    btn->setCorner(300, 50);
    EXPECT_EQ(changed, 1);
    EXPECT_DOUBLE_EQ(btn->x(), 410);
    EXPECT_DOUBLE_EQ(btn->cornerY(), 50);
    // Setting the corner it already has raises no second event.
    btn->setCorner(300, 50);
    EXPECT_EQ(changed, 1);
}

// A layout may draw a button at another size than its picture's: it still covers its layout box.
TEST_F(Buttons, ADrawnSizeOtherThanThePicturesKeepsTheCorner) {
    struct Case {
        int w, h;
    };
    // The sizes stretch the two axes differently: 330 x 40 is 1.5 times the width and half the
    // height. A corner worked out from the unscaled pivot would miss 100, 60.
    for (const Case& c : {Case{248, 80}, {330, 40}, {110, 120}}) {
        auto btn = MyBtn::getMyBtn(AssetMng::getPicture("btn_ok"), group.get(), 100, 60, c.w, c.h);
        auto b = btn->getBounds(nullptr);
        EXPECT_NEAR(b.x, 100, 1e-9) << c.w;
        EXPECT_NEAR(b.y, 60, 1e-9) << c.w;
        EXPECT_NEAR(b.width, c.w, 1e-9) << c.w;
        EXPECT_NEAR(b.height, c.h, 1e-9) << c.w;
        EXPECT_NEAR(btn->cornerX(), 100, 1e-9) << c.w;
        btn->setCorner(20, 30);
        b = btn->getBounds(nullptr);
        EXPECT_NEAR(b.x, 20, 1e-9) << c.w;
        EXPECT_NEAR(b.y, 30, 1e-9) << c.w;
        // A new width keeps the corner.
        btn->setBtnWidth(c.w + 40);
        b = btn->getBounds(nullptr);
        EXPECT_NEAR(b.x, 20, 1e-9) << c.w;
        EXPECT_NEAR(b.width, c.w + 40, 1e-9) << c.w;
        // Taken off again so that the next size starts with an empty group.
        group->removeChild(btn.get());
    }
}

TEST_F(Buttons, OnlyAnUpPictureShrinksAboutTheCentreWhenPressedOrSelected) {
    auto record = std::make_shared<Picture>("btn_plain", 220, 80, 5);
    record->up = AssetMng::getPicture("btn_ok_up");
    auto btn = MyBtn::getMyBtn(record, group.get(), 100, 100);
    // The states follow each other without a return to UP, so the shrink has to be set and not
    // multiplied: 220 * 0.9 = 198 both times, where shrinking twice would give 178.2. The centre
    // stays at 100 + 110 = 210 and 100 + 40 = 140.
    for (int state : {MyBtn::PRESSED, MyBtn::SELECTED}) {
        btn->setState(state);
        const auto b = btn->getBounds(nullptr);
        EXPECT_NEAR(b.width, 198, 1e-9) << state;
        EXPECT_NEAR(b.height, 72, 1e-9) << state;
        EXPECT_NEAR(b.x + b.width / 2, 210, 1e-9) << state;
        EXPECT_NEAR(b.y + b.height / 2, 140, 1e-9) << state;
        EXPECT_EQ(drawn(*btn, 0, {"btn_ok_up"}), "btn_ok_up");
    }
    btn->setState(MyBtn::UP);
    EXPECT_NEAR(btn->width(), 220, 1e-9);
}

TEST_F(Buttons, ARecordWithoutAnUpPictureDrawsNothing) {
    auto record = std::make_shared<Picture>("btn_empty", 220, 80, 5);
    // The label alone is not enough: without an up picture it is not drawn either. Taps and state
    // changes must still pass through such a button.
    record->lab = AssetMng::getPicture("btn_ok_lab");
    auto btn = MyBtn::getMyBtn(record, group.get(), 100, 100);
    EXPECT_EQ(btn->numQuads(), 0u);
    tap(150, 150);
    btn->setState(MyBtn::PRESSED);
    EXPECT_EQ(btn->numQuads(), 0u);
    // A null record is accepted too and gives a button with no quads.
    auto none = MyBtn::create(nullptr);
    EXPECT_EQ(none->numQuads(), 0u);
}

TEST_F(Buttons, ATapPressesReleasesSoundsAndTriggers) {
    auto btn = button();
    touches.pointerDown(150, 150);
    EXPECT_EQ(btn->state(), MyBtn::PRESSED);
    EXPECT_TRUE(btn->isDown());
    touches.pointerUp(150, 150);
    EXPECT_EQ(btn->state(), MyBtn::UP);
    EXPECT_FALSE(btn->isDown());
    EXPECT_EQ(triggered, 1);
    // The whole list is compared, so the sound must have played exactly once for the press and
    // release together.
    EXPECT_EQ(sounds->played, std::vector<std::string>{"assets/mp3/44.mp3"});

    // Muting stops the sound but not the event: triggered goes on to 2 while the list stays at one
    // entry.
    btn->sndOn = false;
    tap(150, 150);
    EXPECT_EQ(triggered, 2);
    EXPECT_EQ(sounds->played.size(), 1u);
}

// Bounds 100..320 x 100..180: a press strays at 20 px outside them on any side.
TEST_F(Buttons, APressStraysTwentyPixelsOutside) {
    struct Case {
        double x, y;
        bool strays;
    };
    // Each side has a pair one pixel apart: right edge 320 + 20 = 340 strays and 339 does not,
    // left edge 100 - 20 = 80 strays and 81 does not. Exactly 20 therefore counts as strayed.
    const Case cases[] = {{339, 140, false}, {340, 140, true}, {81, 140, false},  {80, 140, true},
                          {200, 81, false},  {200, 80, true},  {200, 199, false}, {200, 200, true}};
    auto btn = button();
    for (const Case& c : cases) {
        // One button serves all the cases, so what the case before left in the counters must go.
        triggered = 0;
        sounds->played.clear();
        touches.pointerDown(200, 140);
        touches.pointerMove(c.x, c.y);
        EXPECT_EQ(btn->state(), c.strays ? MyBtn::UP : MyBtn::PRESSED) << c.x << "," << c.y;
        // Coming back does not re-arm it.
        touches.pointerMove(200, 140);
        EXPECT_EQ(btn->state(), c.strays ? MyBtn::UP : MyBtn::PRESSED) << c.x << "," << c.y;
        // The release is inside the button in every case. A strayed press must be remembered as
        // lost, not judged by where it ends.
        touches.pointerUp(200, 140);
        EXPECT_EQ(btn->state(), MyBtn::UP);
        EXPECT_EQ(triggered, c.strays ? 0 : 1) << c.x << "," << c.y;
        EXPECT_EQ(sounds->played.size(), c.strays ? 0u : 1u) << c.x << "," << c.y;
    }
}

TEST_F(Buttons, ACancelledPressIsNoTap) {
    auto btn = button();
    touches.pointerDown(150, 150);
    touches.cancelTouches();
    EXPECT_EQ(btn->state(), MyBtn::UP);
    EXPECT_FALSE(btn->isDown());
    // The release that follows a cancelled touch must not be taken for the end of the press.
    touches.pointerUp(150, 150);
    EXPECT_EQ(triggered, 0);
    EXPECT_TRUE(sounds->played.empty());
}

TEST_F(Buttons, AToggleFlipsOnEachTapWithoutAPressedLook) {
    auto btn = button();
    btn->isToggled = true;
    // The state is compared before and after the press, since a toggle flips on the release. Three
    // taps leave it SELECTED, which the stray check below starts from.
    for (int expected : {MyBtn::SELECTED, MyBtn::UP, MyBtn::SELECTED}) {
        const int before = btn->state();
        touches.pointerDown(150, 150);
        EXPECT_EQ(btn->state(), before);
        touches.pointerUp(150, 150);
        EXPECT_EQ(btn->state(), expected);
    }
    EXPECT_EQ(triggered, 3);
    // A toggle that strays keeps its state.
    touches.pointerDown(150, 150);
    touches.pointerMove(600, 150);
    touches.pointerUp(600, 150);
    EXPECT_EQ(btn->state(), MyBtn::SELECTED);
    EXPECT_EQ(triggered, 3);
}

TEST_F(Buttons, DisablingGreysIgnoresTouchesAndNotifiesSevenTimes) {
    auto btn = button();
    // Starts from SELECTED to show that disabling and a tap on the disabled button leave the state
    // alone.
    btn->setState(MyBtn::SELECTED);
    changed = 0;
    btn->setEnable(false);
    EXPECT_EQ(btn->filter(), engine::ColorFilter::grey);
    // One event comes at once and six more over the following frames, 7 in all.
    EXPECT_EQ(changed, 1);
    frames.run(10, 100);
    EXPECT_EQ(changed, 7);
    tap(150, 150);
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(btn->state(), MyBtn::SELECTED);

    // The same value again changes nothing.
    btn->setEnable(false);
    frames.run(10, 100);
    EXPECT_EQ(changed, 7);

    // Shown again while disabled: the notice runs again.
    btn->setVisible(false);
    btn->setVisible(true);
    // Hiding and showing add two events at once, 7 + 2 = 9, and the six later ones bring it to 15.
    EXPECT_EQ(changed, 9);
    frames.run(10, 100);
    EXPECT_EQ(changed, 15);

    btn->setEnable(true);
    EXPECT_EQ(btn->filter(), engine::ColorFilter::none);
    // Enabling goes back to UP and does not bring back the SELECTED state from before.
    EXPECT_EQ(btn->state(), MyBtn::UP);
    tap(150, 150);
    EXPECT_EQ(triggered, 1);
}

TEST_F(Buttons, ANoticeRestartsItsCount) {
    auto btn = button();
    btn->setEnable(false);
    frames.run(3, 100);
    // Zeroed after three frames, so anything the first notice still sent would come on top of the
    // seven expected below.
    changed = 0;
    btn->setEnable(true);
    frames.run(10, 100);
    // One at once (plus the state change), then six.
    EXPECT_EQ(changed, 7);
}

TEST_F(Buttons, ANewLabelBelongsToItsButton) {
    auto first = button();
    auto second = button();
    const std::vector<std::string> labels{"btn_ok_lab", "btn_yes_lab"};
    changed = 0;
    // Both buttons come from the same record. The new label must be kept on the button, because
    // writing it into the record would change the second button and later ones as well.
    first->setLabPictureTxtName("btn_yes_lab");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(drawn(*first, 1, labels), "btn_yes_lab");
    EXPECT_EQ(drawn(*second, 1, labels), "btn_ok_lab");
    EXPECT_EQ(AssetMng::getPicture("btn_ok")->lab->txtName, "btn_ok_lab");
    // A fresh button of the record has the record's label.
    EXPECT_EQ(drawn(*button(), 1, labels), "btn_ok_lab");
    // Its label keeps through state changes.
    first->setState(MyBtn::PRESSED);
    EXPECT_EQ(drawn(*first, 1, labels), "btn_yes_lab");
}

TEST_F(Buttons, ATapOnAButtonIsNoTapOfTheScreenBehind) {
    auto screen = engine::Sprite::create();
    frames.stage().addChild(screen);
    // Gives the screen an area to be hit outside the button. The button is added after it and so
    // lies on top.
    screen->addChild(MyQuad::getMyQuad(1190, 700));
    auto btn = MyBtn::getMyBtn(AssetMng::getPicture("btn_ok"), screen.get(), 100, 100);
    int screenTaps = 0;
    engine::Gesture whole(*screen, {});
    whole.onEnd = [&](engine::GestureEnd end, const engine::Touch&) {
        if (end == engine::GestureEnd::tap) ++screenTaps;
    };
    int buttonTaps = 0;
    // Listens on the screen because this button is its child and not the group's.
    auto token = screen->addEventListener(MyUIEvent::TRIGGERED, [&](engine::Event&) { ++buttonTaps; });
    tap(150, 150);
    EXPECT_EQ(buttonTaps, 1);
    EXPECT_EQ(screenTaps, 0);
    // Shows that the gesture does work, without which the zero above would prove nothing.
    tap(600, 400);
    EXPECT_EQ(screenTaps, 1);
}

// The pointer is the hand while it is over an enabled button, the usual arrow elsewhere.
TEST_F(Buttons, TheHandCursorShowsOverAnEnabledButton) {
    auto btn = button(); // 100..320 x 100..180
    const auto shape = [] { return engine::Cursor::shape(); };
    // The cursor shape is shared by the whole program, so it is set to a known value here and put
    // back at the end for the tests that follow.
    engine::Cursor::set(engine::CursorShape::automatic);
    touches.pointerMove(150, 150);
    EXPECT_EQ(shape(), engine::CursorShape::hand);
    touches.pointerMove(400, 400);
    EXPECT_EQ(shape(), engine::CursorShape::automatic) << "left behind";
    touches.pointerMove(150, 150);
    btn->setEnable(false);
    // A one pixel move, still inside the button, lets the shape be worked out anew after the
    // change.
    touches.pointerMove(151, 150);
    EXPECT_EQ(shape(), engine::CursorShape::automatic) << "disabled";
    btn->setEnable(true);
    touches.pointerMove(152, 150);
    touches.pointerDown(152, 150);
    EXPECT_EQ(shape(), engine::CursorShape::hand);
    // 400 is 80 past the right edge at 320, beyond the 20 allowed, so this press is also lost and
    // the release triggers nothing.
    touches.pointerMove(400, 150);
    EXPECT_EQ(shape(), engine::CursorShape::automatic) << "held, but off the button";
    touches.pointerUp(400, 150);
    EXPECT_EQ(triggered, 0);
    engine::Cursor::set(engine::CursorShape::automatic);
}

} // namespace
