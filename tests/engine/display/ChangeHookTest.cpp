/*
 * Checks two things about the display tree: that a setter reports a real change through its
 * virtual hook exactly once, and that lookups by name are typed and leave the tree untouched. A
 * probe sprite overrides the hooks, counts the calls and notes the state it can read from inside
 * them. The parameterised test brings a fresh probe to a known position and scale, clears the
 * record, runs one setter and compares every count and the noted text.
 */
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

namespace engine {
namespace {

// Counts each hook; a widget extends a property this way instead of hiding its setter.
class Probe : public Sprite {
public:
    // The constructor is protected, so std::make_shared could not call it; this member can,
    // through new.
    static std::shared_ptr<Probe> create() { return std::shared_ptr<Probe>(new Probe()); }
    int visible = 0, touchable = 0, position = 0, scale = 0, size = 0;
    std::string seen; // what the hook saw of the node's state

protected:
    // The child gives the sprite a natural size of 10 x 20, without which setting a width or
    // height would have nothing to scale.
    Probe() { addChild(Quad::create(10, 20)); }
    void onVisibleChanged() override {
        ++visible;
        // The counter of the same name hides the inherited method in this class, so the base has
        // to be named here.
        seen = DisplayObject::visible() ? "shown" : "hidden";
    }
    void onTouchableChanged() override { ++touchable; }
    void onPositionChanged() override {
        ++position;
        seen = std::to_string(int(x())) + "," + std::to_string(int(y()));
    }
    void onScaleChanged() override { ++scale; }
    void onSizeChanged() override {
        ++size;
        // Reads the size back inside the hook, so the text is right only if the new scale is in
        // place before the hook runs.
        seen = std::to_string(int(width())) + "x" + std::to_string(int(height()));
    }
};

struct HookCase {
    std::string name;
    std::function<void(DisplayObject&)> change;
    int visible, touchable, position, scale, size;
    std::string seen;
};

class ChangeHookCases : public testing::TestWithParam<HookCase> {};

TEST_P(ChangeHookCases, SetterCallsItsHookOnceOnARealChange) {
    auto probe = Probe::create();
    probe->setPosition(1, 2);
    probe->setScale(2);
    // Building the starting state calls hooks too, so the record is wiped before the change under
    // test.
    probe->visible = probe->touchable = probe->position = probe->scale = probe->size = 0;
    probe->seen.clear();

    const HookCase& c = GetParam();
    c.change(*probe);
    EXPECT_EQ(probe->visible, c.visible);
    EXPECT_EQ(probe->touchable, c.touchable);
    EXPECT_EQ(probe->position, c.position);
    EXPECT_EQ(probe->scale, c.scale);
    EXPECT_EQ(probe->size, c.size);
    EXPECT_EQ(probe->seen, c.seen);
}

// NaN is unequal even to itself, so a plain comparison of old and new value would take it for a
// change; the NaN cases expect no hook at all.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// The five numbers are the expected visible, touchable, position, scale and size counts. At scale
// 2 the probe measures 20 x 40, so setWidth(40) means scaleX 4 and notes "40x40", while
// setHeight(10) means scaleY 0.5 and notes "20x10". The scale setters expect no size hook; only
// setting a width or height does.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangeHookCases,
    testing::Values(
        HookCase{"hide", [](DisplayObject& n) { n.setVisible(false); }, 1, 0, 0, 0, 0, "hidden"},
        HookCase{"showShown", [](DisplayObject& n) { n.setVisible(true); }, 0, 0, 0, 0, 0, ""},
        HookCase{"lock", [](DisplayObject& n) { n.setTouchable(false); }, 0, 1, 0, 0, 0, ""},
        HookCase{"unlockUnlocked", [](DisplayObject& n) { n.setTouchable(true); }, 0, 0, 0, 0, 0, ""},
        HookCase{"x", [](DisplayObject& n) { n.setX(5); }, 0, 0, 1, 0, 0, "5,2"},
        HookCase{"y", [](DisplayObject& n) { n.setY(7); }, 0, 0, 1, 0, 0, "1,7"},
        HookCase{"bothAtOnce", [](DisplayObject& n) { n.setPosition(5, 7); }, 0, 0, 1, 0, 0, "5,7"},
        HookCase{"samePosition", [](DisplayObject& n) { n.setPosition(1, 2); }, 0, 0, 0, 0, 0, ""},
        HookCase{"nanPosition", [](DisplayObject& n) { n.setPosition(nan, nan); }, 0, 0, 0, 0, 0, ""},
        HookCase{"scaleX", [](DisplayObject& n) { n.setScaleX(3); }, 0, 0, 0, 1, 0, ""},
        HookCase{"scaleBoth", [](DisplayObject& n) { n.setScale(3); }, 0, 0, 0, 1, 0, ""},
        HookCase{"sameScale", [](DisplayObject& n) { n.setScale(2); }, 0, 0, 0, 0, 0, ""},
        HookCase{"tweenedX", [](DisplayObject& n) { n.setTweenValue(TweenProperty::x, 9); }, 0, 0, 1, 0, 0,
                 "9,2"},
        HookCase{"width", [](DisplayObject& n) { n.setWidth(40); }, 0, 0, 0, 1, 1, "40x40"},
        HookCase{"height", [](DisplayObject& n) { n.setHeight(10); }, 0, 0, 0, 1, 1, "20x10"},
        HookCase{"sameWidth", [](DisplayObject& n) { n.setWidth(20); }, 0, 0, 0, 0, 0, ""},
        HookCase{"nanWidth", [](DisplayObject& n) { n.setWidth(nan); }, 0, 0, 0, 0, 0, ""}),
    [](const auto& info) { return info.param.name; });

TEST(ChangeHookTest, SettingASizeScalesOnceWithoutPassingThroughOne) {
    auto probe = Probe::create();
    probe->setScale(2, 3);
    probe->scale = 0;
    probe->setWidth(20); // its width already: the natural size is taken without touching the scale
    EXPECT_EQ(probe->scale, 0);
    EXPECT_DOUBLE_EQ(probe->scaleX(), 2);
    // The natural height is 20, so 120 needs scaleY 6. Going through a scale of 1 to measure it
    // would show up as extra scale calls.
    probe->setHeight(120);
    EXPECT_EQ(probe->scale, 1);
    EXPECT_DOUBLE_EQ(probe->scaleY(), 6);
    EXPECT_EQ(probe->size, 1);
}

TEST(LookupTest, FindDescendantIsTypedDepthFirstAndNeverAdds) {
    auto root = Sprite::create();
    auto panel = Sprite::create();
    auto deep = Quad::create(1, 1);
    auto later = Quad::create(1, 1);
    auto box = Sprite::create();
    panel->setName("panel");
    deep->setName("item");
    later->setName("item");
    box->setName("box");
    root->addChild(panel);
    panel->addChild(deep);
    root->addChild(later);
    panel->addChild(box);

    // A child's subtree is searched before the next child.
    EXPECT_EQ(root->findDescendant("item"), deep);
    EXPECT_EQ(root->findDescendant<Quad>("item"), deep);
    EXPECT_EQ(root->findDescendant<Sprite>("box"), box);
    // The first node of the name decides: of another type it gives nullptr.
    EXPECT_EQ(root->findDescendant<Sprite>("item"), nullptr);
    EXPECT_EQ(root->findDescendant<Image>("panel"), nullptr);
    EXPECT_EQ(root->findDescendant<Quad>("missing"), nullptr);
    EXPECT_EQ(root->findDescendant(""), nullptr) << "an unnamed node is not found by the empty name";
    EXPECT_EQ(panel->findDescendant("panel"), nullptr) << "the sprite itself is no descendant";

    EXPECT_EQ(root->getChildByName<Sprite>("panel"), panel);
    EXPECT_EQ(root->getChildByName<Quad>("panel"), nullptr);
    EXPECT_EQ(root->getChildByName<Quad>("box"), nullptr) << "not a child";
    // The counts are the same as after the setup: panel and later under the root, deep and box
    // under the panel.
    EXPECT_EQ(root->numChildren(), 2);
    EXPECT_EQ(panel->numChildren(), 2);
}

} // namespace
} // namespace engine
