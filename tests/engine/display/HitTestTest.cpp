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
    StagePtr stage = Stage::create(200, 200);
    SpritePtr panel = Sprite::create();
    QuadPtr button = Quad::create(40, 40);
    QuadPtr cover = Quad::create(20, 20);
    Scene() {
        stage->addChild(panel);
        panel->setPosition(50, 50);
        panel->addChild(button);
        button->setPosition(10, 10);
        panel->addChild(cover);
        cover->setPosition(30, 30);
    }
    DisplayObject* at(double x, double y) { return stage->hitTest({x, y}); }
};

struct HitCase {
    std::string name;
    std::function<void(Scene&)> change;
    double x, y;
    std::function<DisplayObject*(Scene&)> expected;
};

class HitTestCases : public testing::TestWithParam<HitCase> {};

TEST_P(HitTestCases, FindsTheDeepestTouchableNode) {
    Scene scene;
    GetParam().change(scene);
    EXPECT_EQ(scene.at(GetParam().x, GetParam().y), GetParam().expected(scene));
}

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
        tokens.push_back(node->addEventListener(eventType::touch, [this, name, n = node.get()](Event& e) {
            auto& touch = static_cast<TouchEvent&>(e);
            const Touch* t = touch.getTouch(n);
            if (!t) {
                entries.push_back(name + ":none");
                return;
            }
            const char* phases[] = {"hover", "began", "moved", "ended"};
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
    std::weak_ptr<Quad> weak = scene.button;
    Token token = scene.button->addEventListener(eventType::touch, [&](Event&) {
        scene.button->removeFromParent();
        scene.button.reset();
    });
    TouchProcessor touches(*scene.stage);
    touches.pointerDown(65, 65);
    EXPECT_TRUE(weak.expired());
    // The chain was fixed when the dispatch began, so the stage still hears it, though the touch's
    // target is no longer inside it.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"stage:none"}));
    touches.pointerMove(70, 70);
    touches.pointerUp(70, 70);
    EXPECT_EQ(log.entries.size(), 1u);
}

} // namespace
} // namespace engine
