/*
 * Drives screens and list cells through headless frames and checks how they zoom, close, take
 * touches and end their single instance. A test shows a screen on a layer, runs a counted number
 * of 17 ms frames and reads its scale, popup state or callbacks, so the frame counts are part of
 * what is checked. The cell tests add a touch processor, and there the length of a frame decides
 * whether a press is a tap or a long press. The last tests use weak pointers to see that a
 * destroyed single instance is really freed.
 */
#include "ScreenFixture.h"

#include "engine/display/Quad.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"

#include <cmath>

namespace {

// A screen on a layer that logs its removal, its recall and its "ui add complete".
class ZoomUI : public BaseUI {
public:
    std::vector<std::string> log;

protected:
    void initialize() override {
        auto quad = engine::Quad::create(100, 100, 0xFFFFFF);
        addChild(quad);
        completeToken_ =
            addEventListener(UI_ADD_COMPLETE, [this](engine::Event&) { log.push_back("complete"); });
    }

private:
    friend class BaseUI;
    ZoomUI() : BaseUI(MID_LAYER) {}
    engine::Token completeToken_;
};

std::vector<double> scalesOver(BaseUI& ui, int steps, HeadlessFrames& frames) {
    std::vector<double> seen;
    for (int i = 0; i < steps; ++i) {
        frames.run(1, 17);
        seen.push_back(ui.scaleX());
    }
    return seen;
}

// The sizes are compared with ASSERT, which leaves this helper at once, so the loop can't index
// past the end of expected. The tolerance absorbs the rounding of fractional scale steps.
void expectScales(const std::vector<double>& seen, const std::vector<double>& expected) {
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i)
        EXPECT_NEAR(seen[i], expected[i], 1e-9) << "step " << i + 1;
}

// The zoom-in climbs from 0.05 to 1 in eight steps of 0.11875 (0.95 / 8), and its completion event
// follows one frame later. The zoom-out falls back in four steps of 0.2375 (0.95 / 4).
TEST_F(ScreenTest, ZoomInAndOutFollowTheirScaleSequences) {
    auto ui = BaseUI::create<ZoomUI>();
    // The pivot is the middle of a 1190 x 700 canvas, not of the 100 x 100 quad, so the zoom runs
    // about the canvas centre.
    EXPECT_DOUBLE_EQ(ui->pivotX(), 595);
    EXPECT_DOUBLE_EQ(ui->pivotY(), 350);
    ui->onShow();
    EXPECT_EQ(ui->parent(), SceneMng::midLayer().get());
    EXPECT_DOUBLE_EQ(ui->scaleX(), 0.05);
    expectScales(scalesOver(*ui, 8, frames_), {0.16875, 0.2875, 0.40625, 0.525, 0.64375, 0.7625, 0.88125, 1});
    EXPECT_TRUE(ui->log.empty());
    frames(1);
    EXPECT_EQ(ui->log, std::vector<std::string>{"complete"});

    int recalls = 0;
    ui->onDelayClose([&] {
        EXPECT_FALSE(ui->isPopUp());
        ++recalls;
    });
    expectScales(scalesOver(*ui, 3, frames_), {0.7625, 0.525, 0.2875});
    EXPECT_TRUE(ui->isPopUp());
    frames(1);
    EXPECT_NEAR(ui->scaleX(), 0.05, 1e-9);
    EXPECT_FALSE(ui->isPopUp());
    frames(5);
    EXPECT_EQ(recalls, 1);
}

// What a desktop driver waits for before it taps: no screen zooming, no lock held.
TEST_F(ScreenTest, SettledOnlyWithoutAZoomOrALock) {
    EXPECT_TRUE(SceneMng::settled());
    auto ui = BaseUI::create<ZoomUI>();
    ui->onShow();
    EXPECT_FALSE(SceneMng::settled());
    frames(10);
    EXPECT_TRUE(SceneMng::settled());
    for (auto lock : {&SceneMng::lockRequests, &SceneMng::lockScreen}) {
        lock(true);
        EXPECT_FALSE(SceneMng::settled());
        lock(false);
        EXPECT_TRUE(SceneMng::settled());
    }
    ui->onDelayClose();
    EXPECT_FALSE(SceneMng::settled());
    frames(10);
    EXPECT_TRUE(SceneMng::settled());
}

// Two frames bring the scale to 0.525; the second close then starts again from 1, so the next
// value is 0.7625 and not 0.2875. Its recall replaces the first, which stays uncalled.
TEST_F(ScreenTest, SecondCloseDuringACloseStartsTheFourStepsAgain) {
    auto ui = BaseUI::create<ZoomUI>();
    ui->onShow();
    frames(10);
    int first = 0, second = 0;
    ui->onDelayClose([&] { ++first; });
    frames(2);
    ui->onDelayClose([&] { ++second; });
    expectScales(scalesOver(*ui, 3, frames_), {0.7625, 0.525, 0.2875});
    EXPECT_TRUE(ui->isPopUp());
    frames(1);
    EXPECT_FALSE(ui->isPopUp());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// After two zoom-in frames the scale is 0.2875, yet the next frame gives 0.7625: the zoom-out
// follows its own fixed sequence and doesn't continue from the current scale.
TEST_F(ScreenTest, CloseDuringTheZoomInStartsTheZoomOutAtItsFirstStep) {
    auto ui = BaseUI::create<ZoomUI>();
    ui->onShow();
    frames(2);
    ui->onDelayClose();
    expectScales(scalesOver(*ui, 4, frames_), {0.7625, 0.525, 0.2875, 0.05});
    EXPECT_FALSE(ui->isPopUp());
}

// Showing again cancels the pending close: the scale jumps from 0.525 to 1 at once.
TEST_F(ScreenTest, ShowDuringTheZoomOutKeepsTheScreenAtFullScale) {
    auto ui = BaseUI::create<ZoomUI>();
    auto other = BaseUI::create<ZoomUI>();
    ui->onShow();
    other->onShow();
    frames(10);
    ui->onDelayClose();
    frames(2);
    ui->onShow();
    EXPECT_DOUBLE_EQ(ui->scaleX(), 1);
    // Not re-added: it keeps its place under the other screen and does not zoom in.
    EXPECT_EQ(SceneMng::midLayer()->getChildIndex(ui.get()), 0);
    frames(10);
    EXPECT_DOUBLE_EQ(ui->scaleX(), 1);
    EXPECT_TRUE(ui->isPopUp());
}

// The recall may destroy the screen or show it again: the step ends safely either way.
TEST_F(ScreenTest, RecallThatDestroysOrReopensTheScreenIsSafe) {
    struct Case {
        const char* what;
        bool reopen;
    };
    for (const Case& c : {Case{"destroy", false}, Case{"reopen", true}}) {
        std::weak_ptr<ZoomUI> weak;
        {
            auto ui = BaseUI::create<ZoomUI>();
            weak = ui;
            ui->onShow();
            frames(10);
            ZoomUI* raw = ui.get();
            // The recall holds a raw pointer, since a shared one stored with the screen could keep
            // it alive and defeat the expiry check.
            ui->onDelayClose([raw, &c] {
                if (c.reopen)
                    raw->onShow();
                else
                    raw->destroy();
            });
        }
        // The local owner is gone here. The fourth frame ends the zoom-out and runs the recall, so
        // a destroy in it may free the screen in the middle of its own step.
        frames(4);
        if (c.reopen) {
            auto ui = weak.lock();
            ASSERT_TRUE(ui) << c.what;
            EXPECT_TRUE(ui->isPopUp()) << c.what;
            frames(9);
            EXPECT_DOUBLE_EQ(ui->scaleX(), 1) << c.what;
            ui->destroy();
        }
        frames(2);
        EXPECT_TRUE(weak.expired()) << c.what;
    }
}

// A cell that counts its taps and long presses.
class CellProbe : public TouchedBaseSprite {
public:
    int taps = 0;
    std::vector<bool> longs;
    void onRenderClick() override { ++taps; }
    // Records the call, true when the long press is recognized and false on release, then hands on
    // to the base so that the tips still open and close.
    void onLongTouched(bool v, double x, double y) override {
        longs.push_back(v);
        MyBaseListRender::onLongTouched(v, x, y);
    }

protected:
    void initialize() override {
        TouchedBaseSprite::initialize();
        addChild(engine::Quad::create(100, 100, 0xFFFFFF));
    }

private:
    friend class BaseSprite;
    CellProbe() = default;
};

class CellTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        cell = BaseSprite::create<CellProbe>();
        // With its 100 x 100 quad the cell covers 100 to 200 on both axes, so a touch at (150,
        // 150) hits its middle.
        cell->setPosition(100, 100);
        root->addChild(cell);
    }
    std::shared_ptr<CellProbe> cell;
};

// State 1 is a touch held down, 2 a recognized long press, 0 neither. A 100 ms frame stays under
// the long-press time and one of 260 ms passes it.
TEST_F(CellTest, TapPlaysTheSelectedSoundAndLongPressIsNoTap) {
    touches.pointerDown(150, 150);
    EXPECT_EQ(cell->state(), 1);
    EXPECT_EQ(cell->ox, 150);
    frames(1, 100);
    touches.pointerUp(150, 150);
    EXPECT_EQ(cell->taps, 1);
    EXPECT_EQ(cell->state(), 0);
    EXPECT_EQ(effects->played, std::vector<std::string>{"assets/mp3/49.mp3"});

    touches.pointerDown(150, 150);
    frames(1, 260);
    EXPECT_EQ(cell->state(), 2);
    touches.pointerUp(150, 150);
    EXPECT_EQ(cell->taps, 1);
    EXPECT_EQ(cell->longs, (std::vector<bool>{true, false}));
    // It stays 2 until the next touch begins.
    EXPECT_EQ(cell->state(), 2);
    touches.pointerDown(150, 150);
    EXPECT_EQ(cell->state(), 1);
}

// The limit is inclusive: at 30 pixels the long press still fires, at 31 either way it is dropped.
// The moved touch stays inside the cell (119 to 181), so the release counts as a tap instead.
TEST_F(CellTest, MoveBeyondThirtyPixelsDropsTheLongPressButStillTaps) {
    struct Case {
        double dx;
        bool longPress;
    };
    for (const Case& c : {Case{30, true}, Case{31, false}, Case{-31, false}}) {
        cell->taps = 0;
        cell->longs.clear();
        touches.pointerDown(150, 150);
        touches.pointerMove(150 + c.dx, 150);
        frames(1, 300);
        touches.pointerUp(150 + c.dx, 150);
        EXPECT_EQ(cell->taps, c.longPress ? 0 : 1) << c.dx;
        EXPECT_EQ(cell->longs.size(), c.longPress ? 2u : 0u) << c.dx;
    }
}

TEST_F(CellTest, DisabledCellDoesNotTapButStillLongPresses) {
    cell->enable = false;
    touches.pointerDown(150, 150);
    touches.pointerUp(150, 150);
    EXPECT_EQ(cell->taps, 0);
    EXPECT_TRUE(effects->played.empty());
    touches.pointerDown(150, 150);
    frames(1, 260);
    EXPECT_EQ(cell->longs, std::vector<bool>{true});
}

// The pending long press goes with the touch: the cell leaving the stage, its touch cancelled, or
// the cell destroyed.
TEST_F(CellTest, LongPressTimeoutEndsWithTheCellOrItsTouch) {
    touches.pointerDown(150, 150);
    cell->removeFromParent();
    frames(1, 300);
    EXPECT_TRUE(cell->longs.empty());
    EXPECT_EQ(cell->state(), 0);

    root->addChild(cell);
    touches.pointerDown(150, 150);
    frames_.stage().cancelTouches();
    frames(1, 300);
    EXPECT_TRUE(cell->longs.empty());
    EXPECT_EQ(cell->taps, 0);

    touches.pointerDown(150, 150);
    // The cell can expire at once, so the pending timeout must hold no owning pointer to it. The
    // 300 ms frame then passes the moment at which it would have fired.
    std::weak_ptr<CellProbe> weak = cell;
    cell->removeFromParent();
    cell.reset();
    EXPECT_TRUE(weak.expired());
    frames(1, 300);
}

// A long press opens the tip of the item under the finger through the registered tips; the
// release closes the first one shown.
TEST_F(CellTest, DefaultLongPressGoesThroughTheRegisteredTips) {
    // Nothing registered: nothing happens.
    cell->setData(std::shared_ptr<BaseItem>(std::make_shared<Prop>()));
    touches.pointerDown(150, 150);
    frames(1, 260);
    touches.pointerUp(150, 150);

    std::vector<std::string> log;
    bool heroShown = false;
    // An entry holds four functions: does it match the item, show it, is it shown, close it. The
    // hero entry comes first and rejects a Prop, so the prop entry is tried next.
    MyBaseListRender::longPressTips().push_back(
        {[](const BaseItem& item) { return dynamic_cast<const Hero*>(&item) != nullptr; },
         [&](const std::shared_ptr<BaseItem>&, bool isLeft) {
             heroShown = true;
             log.push_back(std::string("hero ") + (isLeft ? "left" : "right"));
         },
         [&] { return heroShown; },
         [&] {
             heroShown = false;
             log.push_back("hero closed");
         }});
    MyBaseListRender::longPressTips().push_back(
        {[](const BaseItem& item) { return dynamic_cast<const Prop*>(&item) != nullptr; },
         [&](const std::shared_ptr<BaseItem>&, bool isLeft) {
             log.push_back(std::string("prop ") + (isLeft ? "left" : "right"));
         },
         [] { return false; }, [&] { log.push_back("prop closed"); }});

    // The prop tip reports itself as not shown, so the release closes nothing and "prop closed" is
    // absent from the log.
    touches.pointerDown(150, 150);
    frames(1, 260);
    touches.pointerUp(150, 150);
    cell->setData(std::make_shared<Hero>());
    cell->setX(800);
    // A press at 850 gets isLeft true, one at 150 gets false: the tip goes to the side away from
    // the finger.
    touches.pointerDown(850, 150);
    frames(1, 260);
    touches.pointerUp(850, 150);
    // Off the display tree a long press only closes.
    cell->setData(std::make_shared<Hero>());
    heroShown = true;
    cell->removeFromParent();
    cell->onLongTouched(true, 900, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"prop right", "hero left", "hero closed", "hero closed"}));
}

} // namespace

namespace {

// A single screen straight on the base.
class PlainUI : public SingleUI<PlainUI> {
private:
    friend class BaseUI;
    PlainUI() : SingleUI(MID_LAYER) {}
};

// A base of several screens whose own teardown runs before the screen base's.
class TornDownBase : public BaseUI {
public:
    int tornDown = 0;
    void destroy() override {
        ++tornDown;
        BaseUI::destroy();
    }

protected:
    using BaseUI::BaseUI;
};

class DerivedUI : public SingleUI<DerivedUI, TornDownBase> {
private:
    friend class BaseUI;
    DerivedUI() : SingleUI(TIP_LAYER) {}
};

// Expects no instance of T yet and leaves a fresh, unshown one behind, so it can run once per
// class in a test.
template <class T> void expectDestroyEndsTheSingleInstance(HeadlessFrames& frames) {
    SCOPED_TRACE(typeid(T).name());
    EXPECT_FALSE(T::isInited());
    std::weak_ptr<T> first = T::Myself();
    EXPECT_TRUE(T::isInited());
    T::Myself()->onShow();
    frames.run(10, 17);
    EXPECT_TRUE(T::isPopUp());
    // A screen built apart from the single instance ends nothing when it goes.
    BaseUI::create<T>()->destroy();
    EXPECT_EQ(T::Myself(), first.lock());
    first.lock()->destroy();
    EXPECT_FALSE(T::isInited());
    EXPECT_FALSE(T::isPopUp());
    // Nothing else holds it: the destroyed screen is gone, and the next call builds another.
    EXPECT_TRUE(first.expired());
    ASSERT_TRUE(T::Myself());
    EXPECT_FALSE(T::isPopUp());
}

TEST_F(ScreenTest, DestroyEndsTheSingleInstanceAndMyselfBuildsANewOne) {
    expectDestroyEndsTheSingleInstance<PlainUI>(frames_);
    expectDestroyEndsTheSingleInstance<DerivedUI>(frames_);
    // The count is zero because Myself now returns the rebuilt screen; the destroyed one took its
    // own count with it.
    EXPECT_EQ(DerivedUI::Myself()->tornDown, 0);
}

} // namespace
