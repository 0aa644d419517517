/*
 * Checks how a gesture turns the touches on a node into press, move, stray, long press and end
 * reports, and how several gestures share one press. Scripted pointer steps go through a real
 * touch processor and stage, and time advances only when a step says so, which makes the long
 * press exact to the millisecond. Handlers append to a log, and each test compares that log, order
 * included, with the expected one. Further tests cover claiming a press, resetting a gesture, and
 * destroying it in the middle of a press or from its own handler.
 */
#include "engine/display/Gesture.h"
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// stage 300 x 300 > node (a sprite) > a 40 x 40 quad at (100, 100); a gesture on the node that logs
// what it reports.
struct Scene {
    StagePtr stage = Stage::create(300, 300);
    SpritePtr node = Sprite::create();
    TouchProcessor touches{*stage};
    Timeouts timeouts;
    // Declared after the node and the timeouts it was given, so it is destroyed before them; a
    // gesture going away in mid-press still has a timeout to withdraw.
    std::unique_ptr<Gesture> gesture;
    std::vector<std::string> log;

    // The handlers capture this, so a scene has to stay where it was built.
    explicit Scene(GestureOptions options) {
        auto quad = Quad::create(40, 40);
        quad->setPosition(100, 100);
        node->addChild(quad);
        stage->addChild(node);
        gesture = std::make_unique<Gesture>(*node, options, timeouts);
        gesture->onPress = [this](const Touch&) { log.push_back("press"); };
        gesture->onMove = [this](const Touch&) { log.push_back("move"); };
        gesture->onStray = [this](const Touch&) { log.push_back("stray"); };
        gesture->onLongPress = [this](Point p) {
            log.push_back("long@" + std::to_string(int(p.x)) + "," + std::to_string(int(p.y)));
        };
        gesture->onEnd = [this](GestureEnd end, const Touch&) {
            // Indexed by the numeric value of the end, so the order here must match the
            // enumerators.
            const char* names[] = {"tap", "longPress", "stray", "cancelled"};
            log.push_back(std::string("end:") + names[static_cast<int>(end)]);
        };
    }
};

struct Step {
    // Only down, move and up read both numbers; cancel and lock read neither.
    enum Kind { down, move, up, wait, cancel, lock } kind;
    double x = 0, y = 0; // position, or the milliseconds of a wait
};

struct GestureCase {
    std::string name;
    GestureOptions options;
    std::vector<Step> steps;
    std::vector<std::string> log;
};

// Strays at 20 px outside the node's bounds; the 0 means there is no long press.
constexpr GestureOptions button{StrayRule::outsideBounds, 20, 0};
// Strays more than 30 px from where the press started, and long-presses after 250 ms.
constexpr GestureOptions cell{StrayRule::fromStart, 30, 250};
// Only sideways movement counts, so a vertical scroll of any length does not stray.
constexpr GestureOptions list{StrayRule::sideways, 30, 0};

class GestureCases : public testing::TestWithParam<GestureCase> {};

TEST_P(GestureCases, ReportsWhatThePressBecame) {
    Scene scene(GetParam().options);
    for (const Step& s : GetParam().steps) {
        switch (s.kind) {
        case Step::down:
            scene.touches.pointerDown(s.x, s.y);
            break;
        case Step::move:
            scene.touches.pointerMove(s.x, s.y);
            break;
        case Step::up:
            scene.touches.pointerUp(s.x, s.y);
            break;
        case Step::wait:
            // The clock stands still between steps: 249 ms followed by 1 ms reaches the 250 ms of
            // a cell, and 249 alone does not.
            scene.timeouts.advance(s.x);
            break;
        case Step::cancel:
            scene.stage->cancelTouches();
            break;
        case Step::lock:
            scene.stage->setTouchable(false);
            break;
        }
    }
    EXPECT_EQ(scene.log, GetParam().log);
    // Holds for every case, whether the press was tapped, strayed, cancelled or never began on the
    // node.
    EXPECT_FALSE(scene.gesture->pressed());
    EXPECT_EQ(scene.timeouts.pending(), 0u) << "no long press left waiting";
}

using S = Step;
// The node spans 100 to 140, so with a margin of 20 a button still taps at x = 159.5 and strays at
// 160. A cell moved by 30 on both axes, to (150, 90), has not strayed although the straight
// distance is about 42: each axis is measured on its own. For the move that strays, the stray is
// logged before the move. A long press that already fired decides the end even if the finger
// strays later, but a cancel overrides it.
INSTANTIATE_TEST_SUITE_P(
    Cases, GestureCases,
    testing::Values(
        GestureCase{"buttonTap", button, {{S::down, 120, 120}, {S::up, 120, 120}}, {"press", "end:tap"}},
        GestureCase{"buttonNearTheEdgeStillTaps",
                    button,
                    {{S::down, 120, 120}, {S::move, 159.5, 81}, {S::up, 159.5, 81}},
                    {"press", "move", "end:tap"}},
        GestureCase{"buttonStrays20OutsideAndComingBackDoesNotRearm",
                    button,
                    {{S::down, 120, 120}, {S::move, 160, 120}, {S::move, 120, 120}, {S::up, 120, 120}},
                    {"press", "stray", "move", "move", "end:stray"}},
        GestureCase{"buttonStraysAboveTheTop",
                    button,
                    {{S::down, 120, 120}, {S::move, 120, 80}, {S::up, 120, 80}},
                    {"press", "stray", "move", "end:stray"}},
        GestureCase{
            "cellLongPressAtTheLatestPosition",
            cell,
            {{S::down, 120, 120}, {S::move, 125, 110}, {S::wait, 249}, {S::wait, 1}, {S::up, 125, 110}},
            {"press", "move", "long@125,110", "end:longPress"}},
        GestureCase{"cellMovedExactly30StillLongPresses",
                    cell,
                    {{S::down, 120, 120}, {S::move, 150, 90}, {S::wait, 250}, {S::up, 150, 90}},
                    {"press", "move", "long@150,90", "end:longPress"}},
        GestureCase{"cellStray31CancelsTheLongPress",
                    cell,
                    {{S::down, 120, 120}, {S::move, 120, 151}, {S::wait, 500}, {S::up, 120, 151}},
                    {"press", "stray", "move", "end:stray"}},
        GestureCase{"cellMovingAfterTheLongPressKeepsIt",
                    cell,
                    {{S::down, 120, 120}, {S::wait, 250}, {S::move, 200, 200}, {S::up, 200, 200}},
                    {"press", "long@120,120", "stray", "move", "end:longPress"}},
        GestureCase{"listSidewaysOnly",
                    list,
                    {{S::down, 120, 120}, {S::move, 120, 200}, {S::move, 89, 200}, {S::up, 89, 200}},
                    {"press", "move", "stray", "move", "end:stray"}},
        GestureCase{"noLongPressWithoutATime",
                    list,
                    {{S::down, 120, 120}, {S::wait, 5000}, {S::up, 120, 120}},
                    {"press", "end:tap"}},
        GestureCase{"cancelDropsThePendingLongPress",
                    cell,
                    {{S::down, 120, 120}, {S::cancel}, {S::wait, 500}, {S::up, 120, 120}},
                    {"press", "end:cancelled"}},
        GestureCase{"lockedScreenCancels",
                    cell,
                    {{S::down, 120, 120}, {S::wait, 250}, {S::lock}, {S::up, 120, 120}},
                    {"press", "long@120,120", "end:cancelled"}},
        GestureCase{
            "touchesElsewhereAreIgnored", cell, {{S::down, 10, 10}, {S::wait, 500}, {S::up, 120, 120}}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(GestureTest, NextPressStartsAfresh) {
    Scene scene(cell);
    scene.touches.pointerDown(120, 120);
    // 80 px sideways makes the first press a stray, so that there is a flag to clear and an old
    // start to replace.
    scene.touches.pointerMove(200, 120);
    scene.touches.pointerUp(200, 120);
    scene.log.clear();
    scene.touches.pointerDown(110, 110);
    EXPECT_FALSE(scene.gesture->strayed());
    EXPECT_EQ(scene.gesture->start(), (Point{110, 110}));
    scene.timeouts.advance(250);
    scene.touches.pointerUp(110, 110);
    EXPECT_EQ(scene.log, (std::vector<std::string>{"press", "long@110,110", "end:longPress"}));
}

TEST(GestureTest, HandlerMayDestroyTheGesture) {
    Scene scene(cell);
    // Replaces the logging handler, so a stray adds no entry here. The gesture is gone before the
    // move report that would follow for the same pointer move.
    scene.gesture->onStray = [&](const Touch&) { scene.gesture.reset(); };
    scene.touches.pointerDown(120, 120);
    scene.touches.pointerMove(200, 120); // no onMove after the gesture is gone
    EXPECT_EQ(scene.log, (std::vector<std::string>{"press"}));
    scene.touches.pointerUp(200, 120);
    EXPECT_EQ(scene.log.size(), 1u);
}

TEST(GestureTest, DestroyedGestureLeavesNoTimeout) {
    Scene scene(cell);
    scene.touches.pointerDown(120, 120);
    // The press has started the 250 ms wait; the destructor has to take it back, or it would fire
    // in the advance below.
    EXPECT_EQ(scene.timeouts.pending(), 1u);
    scene.gesture.reset();
    EXPECT_EQ(scene.timeouts.pending(), 0u);
    scene.timeouts.advance(500);
    scene.touches.pointerUp(120, 120);
    EXPECT_EQ(scene.log, (std::vector<std::string>{"press"}));
}

// stage > node > a button-like quad at (100, 100) whose gesture claims its presses, and a plain quad
// at (200, 200); on the node a cell gesture, which leaves claimed presses alone, and a list's swipe,
// which follows them and claims the touch once it strays.
struct ClaimScene {
    StagePtr stage = Stage::create(300, 300);
    SpritePtr node = Sprite::create();
    QuadPtr button = Quad::create(40, 40);
    TouchProcessor touches{*stage};
    Timeouts timeouts;
    // Filled in the order button, cell, list; the handlers below reach their own gesture by that
    // index.
    std::vector<std::unique_ptr<Gesture>> gestures;
    std::vector<std::string> log;

    ClaimScene() {
        button->setPosition(100, 100);
        node->addChild(button);
        auto plain = Quad::create(40, 40);
        plain->setPosition(200, 200);
        node->addChild(plain);
        stage->addChild(node);
        // watch has already set a logging handler, which this one replaces, so it must write the
        // log entry itself. The touch bubbles from the button up to the node, so the claim is made
        // before the cell and the list hear of the press.
        watch("button", *button, {StrayRule::outsideBounds, 20, 0}).onPress = [this](const Touch&) {
            log.push_back("button:press");
            gestures[0]->claim();
        };
        watch("cell", *node, {StrayRule::fromStart, 30, 250});
        // The last option, true, lets this gesture follow a press that another has claimed. Its
        // sideways limit is 30, so a swipe of 35 px strays and claims the touch.
        watch("list", *node, {StrayRule::sideways, 30, 0, true}).onStray = [this](const Touch&) {
            log.push_back("list:stray");
            gestures[2]->claim();
        };
    }
    Gesture& watch(const std::string& name, DisplayObject& on, GestureOptions options) {
        auto& g = gestures.emplace_back(std::make_unique<Gesture>(on, options, timeouts));
        // The name is captured by value, since the parameter is gone by the time a handler runs.
        g->onPress = [this, name](const Touch&) { log.push_back(name + ":press"); };
        g->onStray = [this, name](const Touch&) { log.push_back(name + ":stray"); };
        g->onLongPress = [this, name](Point) { log.push_back(name + ":long"); };
        g->onEnd = [this, name](GestureEnd end, const Touch&) {
            const char* names[] = {"tap", "longPress", "stray", "cancelled"};
            log.push_back(name + ":" + names[static_cast<int>(end)]);
        };
        // Refers to the gesture on the heap, not to the vector's element, so it stays valid when
        // the vector grows.
        return *g;
    }
};

// A claimed press is the claimer's alone among the gestures that yield; a swipe still follows it and,
// taking it over, makes the claimer's press a stray. An unclaimed press reaches them all.
TEST(GestureTest, ClaimedPresses) {
    struct Case {
        std::string name;
        std::vector<Step> steps;
        std::vector<std::string> log;
    };
    using S = Step;
    // Held for 500 ms, the button's press never yields "cell:long", because the cell did not take
    // the claimed press. In the swipe, "button:stray" appears twice: once from onStray and once as
    // the way the press ended. The same goes for "list:stray".
    const std::vector<Case> cases = {
        {"tapOnTheButton",
         {{S::down, 120, 120}, {S::up, 120, 120}},
         {"button:press", "list:press", "button:tap", "list:tap"}},
        {"heldOnTheButton",
         {{S::down, 120, 120}, {S::wait, 500}, {S::up, 120, 120}},
         {"button:press", "list:press", "button:tap", "list:tap"}},
        // 35 px sideways stays within the button's 20 px margin: only the swipe's claim takes it.
        {"swipeFromTheButton",
         {{S::down, 105, 120}, {S::move, 140, 120}, {S::move, 141, 120}, {S::up, 141, 120}},
         {"button:press", "list:press", "list:stray", "button:stray", "button:stray", "list:stray"}},
        {"tapBesideIt",
         {{S::down, 220, 220}, {S::up, 220, 220}},
         {"cell:press", "list:press", "cell:tap", "list:tap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for every case, so no press or claim carries over to the next.
        ClaimScene scene;
        for (const Step& s : c.steps) {
            // Handles four kinds of step; a cancel or lock step in this table would do nothing.
            if (s.kind == S::down) scene.touches.pointerDown(s.x, s.y);
            if (s.kind == S::move) scene.touches.pointerMove(s.x, s.y);
            if (s.kind == S::up) scene.touches.pointerUp(s.x, s.y);
            if (s.kind == S::wait) scene.timeouts.advance(s.x);
        }
        EXPECT_EQ(scene.log, c.log);
    }
}

TEST(GestureTest, ResetForgetsThePress) {
    Scene scene(cell);
    scene.touches.pointerDown(120, 120);
    // After a reset neither the long press nor an end is reported, although the pointer stays down
    // past 250 ms and is then released.
    scene.gesture->reset();
    scene.timeouts.advance(500);
    scene.touches.pointerUp(120, 120);
    EXPECT_EQ(scene.log, (std::vector<std::string>{"press"}));
}

} // namespace
} // namespace engine
