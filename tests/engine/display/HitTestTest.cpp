/*
 * Checks which node a point hits and how touch events travel from there. The first half changes a
 * small scene of a panel, a button and a cover, then asks the stage for the node at a point. The
 * second half drives a touch processor with pointer calls while listeners log the phase they see:
 * a press fixes its target, events bubble from it to its ancestors, and removing or locking part
 * of that chain cancels the touch. Listeners that remove or lock nodes during the dispatch are
 * covered too.
 */
#include "engine/display/EventType.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/display/TouchProcessor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// stage (200 x 200) > panel at (50, 50) > button quad 40 x 40 at (10, 10), over it a cover quad.
struct Scene {
    // In stage coordinates the button covers 60 to 100 on both axes and the cover 80 to 100, so
    // (65, 65) lies on the button alone and (85, 85) on both.
    StagePtr stage = Stage::create(200, 200);
    SpritePtr panel = Sprite::create();
    QuadPtr button = Quad::create(40, 40);
    QuadPtr cover = Quad::create(20, 20);
    Scene() {
        stage->addChild(panel);
        panel->setPosition(50, 50);
        panel->addChild(button);
        button->setPosition(10, 10);
        // Added after the button, so it lies on top where the two overlap.
        panel->addChild(cover);
        cover->setPosition(30, 30);
    }
    DisplayObject* at(double x, double y) { return stage->hitTest({x, y}); }
};

struct HitCase {
    std::string name;
    std::function<void(Scene&)> change;
    double x, y;
    // A function, not a pointer: the table is built before any scene exists, so the expected node
    // can only be looked up in the scene of the running test.
    std::function<DisplayObject*(Scene&)> expected;
};

class HitTestCases : public testing::TestWithParam<HitCase> {};

TEST_P(HitTestCases, FindsTheDeepestTouchableNode) {
    Scene scene;
    GetParam().change(scene);
    EXPECT_EQ(scene.at(GetParam().x, GetParam().y), GetParam().expected(scene));
}

// The clip of 25 on the panel at 50 ends at 75 on the stage, so (70, 70) still hits the button and
// (80, 80) falls through to the stage. Mirrored, the button's 10 to 50 inside the panel becomes 50
// - 50 to 50 - 10, which is 0 to 40 on the stage. At scale 0 the button covers no area and its
// matrix has no inverse, so it has to be missed.
INSTANTIATE_TEST_SUITE_P(
    Cases, HitTestCases,
    testing::Values(
        HitCase{"button", [](Scene&) {}, 65, 65, [](Scene& s) -> DisplayObject* { return s.button.get(); }},
        HitCase{"topmostWins", [](Scene&) {}, 85, 85,
                [](Scene& s) -> DisplayObject* { return s.cover.get(); }},
        HitCase{"emptyPlaceIsTheStage", [](Scene&) {}, 5, 5,
                [](Scene& s) -> DisplayObject* { return s.stage.get(); }},
        HitCase{"outsideTheStage", [](Scene&) {}, 250, 5, [](Scene&) -> DisplayObject* { return nullptr; }},
        HitCase{"transparentStillHit", [](Scene& s) { s.button->setAlpha(0); }, 65, 65,
                [](Scene& s) -> DisplayObject* { return s.button.get(); }},
        HitCase{"invisibleMissed", [](Scene& s) { s.cover->setVisible(false); }, 85, 85,
                [](Scene& s) -> DisplayObject* { return s.button.get(); }},
        HitCase{"untouchableParentHidesSubtree", [](Scene& s) { s.panel->setTouchable(false); }, 65, 65,
                [](Scene& s) -> DisplayObject* { return s.stage.get(); }},
        HitCase{"lockedRootHidesEverything", [](Scene& s) { s.stage->setTouchable(false); }, 65, 65,
                [](Scene&) -> DisplayObject* { return nullptr; }},
        HitCase{"clipCutsOff",
                [](Scene& s) {
                    s.panel->setClipRect(Rect{0, 0, 25, 25});
                },
                80, 80, [](Scene& s) -> DisplayObject* { return s.stage.get(); }},
        HitCase{"insideClip",
                [](Scene& s) {
                    s.panel->setClipRect(Rect{0, 0, 25, 25});
                },
                70, 70, [](Scene& s) -> DisplayObject* { return s.button.get(); }},
        HitCase{"mirrored",
                [](Scene& s) {
                    s.panel->setScaleX(-1); // the button now spans x 0..40
                },
                25, 65, [](Scene& s) -> DisplayObject* { return s.button.get(); }},
        HitCase{"zeroScaleMissed", [](Scene& s) { s.button->setScale(0); }, 65, 65,
                [](Scene& s) -> DisplayObject* { return s.stage.get(); }}),
    [](const auto& info) { return info.param.name; });

struct TouchLog {
    std::vector<std::string> entries;
    std::vector<Token> tokens;
    void watch(const DisplayObjectPtr& node, const std::string& name) {
        // The node is captured as a raw pointer: a shared one held by its own listener would keep
        // the node alive.
        tokens.push_back(node->addEventListener(eventType::touch, [this, name, n = node.get()](Event& e) {
            auto& touch = static_cast<TouchEvent&>(e);
            const Touch* t = touch.getTouch(n);
            // The event can reach a node without holding a touch for it, as when the pointer has
            // just left it; that is logged as "none".
            if (!t) {
                entries.push_back(name + ":none");
                return;
            }
            // Indexed by the numeric value of the phase, so the order must match the enumerators.
            const char* phases[] = {"hover", "began", "moved", "ended", "cancelled"};
            entries.push_back(name + ":" + phases[static_cast<int>(t->phase)]);
        }));
    }
};

TEST(TouchTest, TargetIsFixedAtBeganAndEventsBubble) {
    Scene scene;
    TouchLog log;
    log.watch(scene.button, "button");
    log.watch(scene.panel, "panel");
    TouchProcessor touches(*scene.stage);

    touches.pointerDown(65, 65);
    touches.pointerMove(190, 190); // far outside: still the button's
    touches.pointerUp(190, 190);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"button:began", "panel:began", "button:moved",
                                                     "panel:moved", "button:ended", "panel:ended"}));
}

TEST(TouchTest, LocationConvertsToAnySpace) {
    Scene scene;
    scene.panel->setScale(2);
    Point local, global;
    auto token = scene.button->addEventListener(eventType::touch, [&](Event& e) {
        const Touch* t = static_cast<TouchEvent&>(e).getTouch(scene.button.get(), TouchPhase::began);
        ASSERT_NE(t, nullptr);
        local = t->getLocation(scene.button.get());
        global = t->getLocation(nullptr);
    });
    TouchProcessor touches(*scene.stage);
    // Undoing the panel gives ((80 - 50) / 2, (90 - 50) / 2) = (15, 20), and taking off the
    // button's (10, 10) leaves (5, 10). Without a node, getLocation gives the stage point itself.
    touches.pointerDown(80, 90);
    EXPECT_EQ(global, (Point{80, 90}));
    EXPECT_NEAR(local.x, 5, 1e-9);
    EXPECT_NEAR(local.y, 10, 1e-9);
}

TEST(TouchTest, HoverFollowsThePointerAndTellsTheNodeLeft) {
    Scene scene;
    TouchLog log;
    log.watch(scene.button, "button");
    TouchProcessor touches(*scene.stage);
    touches.pointerMove(65, 65);
    touches.pointerMove(66, 66);
    // The pointer is now over the bare stage. The button still gets one event, without a touch of
    // its own, from which it can tell that the hover ended.
    touches.pointerMove(5, 5);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"button:hover", "button:hover", "button:none"}));
}

TEST(TouchTest, LockedRootGetsNoTouches) {
    Scene scene;
    TouchLog log;
    log.watch(scene.stage, "stage");
    scene.stage->setTouchable(false);
    TouchProcessor touches(*scene.stage);
    touches.pointerDown(65, 65);
    touches.pointerUp(65, 65);
    EXPECT_TRUE(log.entries.empty());
}

TEST(TouchTest, HandlerMayDestroyItsTarget) {
    Scene scene;
    TouchLog log;
    log.watch(scene.stage, "stage");
    // Shows whether the button is really gone, without holding it.
    std::weak_ptr<Quad> weak = scene.button;
    Token token = scene.button->addEventListener(eventType::touch, [&](Event& e) {
        // Removing the button sends a cancel to this same listener while it is still running;
        // acting on the began alone keeps it from starting over.
        if (static_cast<TouchEvent&>(e).touches().at(0).phase != TouchPhase::began) return;
        scene.button->removeFromParent();
        scene.button.reset();
    });
    TouchProcessor touches(*scene.stage);
    touches.pointerDown(65, 65);
    EXPECT_TRUE(weak.expired());
    // Leaving the stage cancels the touch while the button is still inside the stage. The chain of
    // the began was fixed when its dispatch started, so the stage still hears it, though the
    // touch's target is no longer inside it.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"stage:cancelled", "stage:none"}));
    // The touch is over: the pointer hovers, its release is nobody's.
    touches.pointerMove(70, 70);
    touches.pointerUp(70, 70);
    EXPECT_EQ(log.entries, (std::vector<std::string>{"stage:cancelled", "stage:none", "stage:hover"}));
}

// One way to interrupt a held touch, and whether it should cancel it.
struct CancelCase {
    std::string name;
    std::function<void(Scene&)> interrupt;
    bool cancels;
};

class TouchCancelCases : public testing::TestWithParam<CancelCase> {};

TEST_P(TouchCancelCases, HeldTouchIsCancelledThroughItsChainAndForgotten) {
    Scene scene;
    TouchLog log;
    log.watch(scene.button, "button");
    log.watch(scene.panel, "panel");
    TouchProcessor touches(*scene.stage);
    touches.pointerDown(65, 65);
    touches.pointerMove(70, 72);
    // The began and moved entries are dropped, so that what follows comes from the interruption
    // alone.
    log.entries.clear();

    GetParam().interrupt(scene);
    if (!GetParam().cancels) {
        EXPECT_TRUE(log.entries.empty());
        // A touch that was not cancelled is still held and ends on its original target.
        touches.pointerUp(70, 72);
        EXPECT_EQ(log.entries, (std::vector<std::string>{"button:ended", "panel:ended"}));
        return;
    }
    // One cancel each, target first and then its parent, the same path the other phases take.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"button:cancelled", "panel:cancelled"}));
    EXPECT_FALSE(touches.isDown());
    // The release that follows belongs to no touch.
    touches.pointerMove(5, 5);
    touches.pointerUp(5, 5);
    // Still the two cancel entries: neither the hover over the stage nor the release adds one.
    EXPECT_EQ(log.entries.size(), 2u);
}

// Removing or locking the target, its parent or the root breaks the chain of the touch. The cover
// is a sibling outside that chain, so changing it leaves the touch alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, TouchCancelCases,
    testing::Values(CancelCase{"targetRemoved", [](Scene& s) { s.button->removeFromParent(); }, true},
                    CancelCase{"ancestorRemoved", [](Scene& s) { s.panel->removeFromParent(); }, true},
                    CancelCase{"ancestorLocked", [](Scene& s) { s.panel->setTouchable(false); }, true},
                    CancelCase{"targetLocked", [](Scene& s) { s.button->setTouchable(false); }, true},
                    CancelCase{"rootLocked", [](Scene& s) { s.stage->setTouchable(false); }, true},
                    CancelCase{"cancelTouches", [](Scene& s) { s.stage->cancelTouches(); }, true},
                    CancelCase{"siblingLocked", [](Scene& s) { s.cover->setTouchable(false); }, false},
                    CancelCase{"siblingRemoved", [](Scene& s) { s.cover->removeFromParent(); }, false}),
    [](const auto& info) { return info.param.name; });

TEST(TouchTest, CancelledTouchCarriesItsLastPositionAndANewPressWorks) {
    Scene scene;
    // Holds copies of the touches, so they can be examined after their events are over.
    std::vector<Touch> seen;
    Token token = scene.panel->addEventListener(
        eventType::touch, [&](Event& e) { seen.push_back(static_cast<TouchEvent&>(e).touches().at(0)); });
    TouchProcessor touches(*scene.stage);
    touches.pointerDown(65, 65);
    touches.pointerMove(71, 73);
    scene.stage->cancelTouches();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].phase, TouchPhase::cancelled);
    // cancelTouches is given no position; the touch reports the one from the last move, not the
    // (65, 65) of the press.
    EXPECT_EQ(seen[2].globalX, 71);
    EXPECT_EQ(seen[2].globalY, 73);
    EXPECT_EQ(seen[2].target, scene.button.get());
    scene.stage->cancelTouches(); // nothing held: nothing sent
    EXPECT_EQ(seen.size(), 3u);

    touches.pointerDown(65, 65);
    touches.pointerUp(65, 65);
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[3].phase, TouchPhase::began);
    EXPECT_EQ(seen[4].phase, TouchPhase::ended);
}

TEST(TouchTest, ListenerOfTheCancelMayLockAgain) {
    Scene scene;
    int cancels = 0;
    Token token = scene.button->addEventListener(eventType::touch, [&](Event& e) {
        if (static_cast<TouchEvent&>(e).touches().at(0).phase != TouchPhase::cancelled) return;
        ++cancels;
        // Locking the root and removing the target would each cancel a held touch. The count stays
        // at 1 only if the touch is already forgotten when its cancel is sent.
        scene.stage->setTouchable(false);
        scene.button->removeFromParent();
    });
    TouchProcessor touches(*scene.stage);
    touches.pointerDown(65, 65);
    // Locks the button's parent, which starts the one cancel that the listener then answers with
    // two more interruptions.
    scene.panel->setTouchable(false);
    EXPECT_EQ(cancels, 1);
}

} // namespace
} // namespace engine
