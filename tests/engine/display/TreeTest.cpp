/*
 * Checks the display tree: child order, parent links, the events sent when nodes join or leave a
 * parent or the stage, and lifetimes. Nodes are held by shared pointers, and a parent keeps its
 * children alive but not the other way round. Event tests collect strings in a log in the order
 * the listeners run, then compare the whole list, so an extra or misplaced event fails as well.
 * Several tests change the tree or the listeners from inside a dispatch.
 */
#include "engine/display/EventType.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Writes "name:type" for the four tree events of each watched node. The listeners capture this
// log's address, so it must not be moved or copied while they are registered.
struct EventLog {
    std::vector<std::string> entries;
    std::vector<Token> tokens;
    void watch(const DisplayObjectPtr& node, const std::string& name) {
        for (const char* type :
             {eventType::added, eventType::addedToStage, eventType::removed, eventType::removedFromStage})
            tokens.push_back(node->addEventListener(type, [this, name, node = node.get()](Event& e) {
                if (e.currentTarget() == node) entries.push_back(name + ":" + e.type());
            }));
    }
};

TEST(TreeTest, ChildOrderOperations) {
    auto sprite = Sprite::create();
    auto a = Quad::create(1, 1), b = Quad::create(1, 1), c = Quad::create(1, 1);
    a->setName("a");
    b->setName("b");
    c->setName("c");
    sprite->addChild(a);
    sprite->addChild(c);
    // Index 1 pushes c back, which gives a, b, c.
    sprite->addChildAt(b, 1);
    EXPECT_EQ(sprite->getChildIndex(b.get()), 1);
    EXPECT_EQ(sprite->getChildByName("c"), c);
    EXPECT_EQ(sprite->getChildByName("zz"), nullptr);
    EXPECT_EQ(b->parent(), sprite.get());

    // Moving a to the end gives b, c, a; the swap below then gives a, c, b.
    sprite->setChildIndex(a.get(), 2);
    EXPECT_EQ(sprite->childAt(2), a);
    sprite->swapChildren(a.get(), b.get());
    EXPECT_EQ(sprite->childAt(0), a);
    EXPECT_EQ(sprite->childAt(2), b);
    // An index past the end gives null instead of failing.
    EXPECT_EQ(sprite->childAt(7), nullptr);

    // Adding a child again moves it, adding it elsewhere takes it from here.
    sprite->addChild(a);
    EXPECT_EQ(sprite->childAt(2), a);
    auto other = Sprite::create();
    other->addChild(a);
    EXPECT_EQ(sprite->numChildren(), 2);
    EXPECT_EQ(a->parent(), other.get());

    // The order is now c, b, so this removes c.
    sprite->removeChildAt(0);
    EXPECT_EQ(c->parent(), nullptr);
    sprite->removeChildren();
    EXPECT_EQ(sprite->numChildren(), 0);
    EXPECT_EQ(b->parent(), nullptr);
}

TEST(TreeTest, NodeCannotContainItsAncestor) {
    auto outer = Sprite::create();
    auto inner = Sprite::create();
    outer->addChild(inner);
    // Either call would make a loop of nodes that own each other, so both are refused and the tree
    // stays as it was.
    inner->addChild(outer);
    inner->addChild(inner);
    EXPECT_EQ(outer->parent(), nullptr);
    EXPECT_EQ(inner->numChildren(), 0);
}

TEST(TreeTest, StageEventsReachTheWholeSubtree) {
    auto stage = Stage::create(100, 100);
    auto branch = Sprite::create();
    auto leaf = Quad::create(1, 1);
    branch->addChild(leaf);
    // The log starts after leaf joined branch, so leaf's own added event is not in it.
    EventLog log;
    log.watch(branch, "branch");
    log.watch(leaf, "leaf");

    stage->addChild(branch);
    // The parent comes before its child, and added comes before addedToStage. Leaf gets no added
    // event, since its own parent did not change.
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"branch:added", "branch:addedToStage", "leaf:addedToStage"}));
    EXPECT_EQ(leaf->stage(), stage.get());

    log.entries.clear();
    branch->removeFromParent();
    // Removal keeps the same order, from the branch down to the leaf.
    EXPECT_EQ(log.entries, (std::vector<std::string>{"branch:removed", "branch:removedFromStage",
                                                     "leaf:removedFromStage"}));
    EXPECT_EQ(leaf->stage(), nullptr);

    // Off stage: only added / removed.
    log.entries.clear();
    auto loose = Sprite::create();
    loose->addChild(branch);
    loose->removeChild(branch.get());
    EXPECT_EQ(log.entries, (std::vector<std::string>{"branch:added", "branch:removed"}));
}

TEST(TreeTest, AddedBubblesToTheParent) {
    auto parent = Sprite::create();
    auto child = Quad::create(1, 1);
    DisplayObject* seen = nullptr;
    // The listener sits on the parent, but the event's target is the child that was added.
    auto token = parent->addEventListener(eventType::added,
                                          [&](Event& e) { seen = static_cast<DisplayObject*>(e.target()); });
    parent->addChild(child);
    EXPECT_EQ(seen, child.get());
}

// Tells of its own addings through the hook.
class HookedSprite : public Sprite {
public:
    static std::shared_ptr<HookedSprite> create(std::vector<std::string>& log) {
        // The constructor is private, so std::make_shared could not call it.
        return std::shared_ptr<HookedSprite>(new HookedSprite(log));
    }

protected:
    // The parent is already set when the hook runs, so its name can be read here.
    void onAdded() override {
        Sprite::onAdded();
        log_.push_back("hook under " + parent()->name());
    }

private:
    explicit HookedSprite(std::vector<std::string>& log) : log_(log) {}
    // A reference to the test's vector, which must outlive the node.
    std::vector<std::string>& log_;
};

TEST(TreeTest, AddedHookRunsForTheNodeItselfBeforeTheAddedEvent) {
    std::vector<std::string> log;
    auto first = Sprite::create(), second = Sprite::create();
    first->setName("first");
    second->setName("second");
    auto node = HookedSprite::create(log);
    auto token = first->addEventListener(eventType::added, [&](Event&) { log.push_back("event"); });
    first->addChild(node);
    // Neither an adding below it nor a move to the front of the same parent is its own adding.
    node->addChild(Quad::create(1, 1));
    first->addChild(Quad::create(1, 1));
    first->addChildAt(node, 1);
    second->addChild(node);
    // The three events are node joining first, the quad added below node, and the quad added
    // beside it. The move within first adds nothing, and joining second is out of reach of the
    // listener on first but still runs the hook.
    EXPECT_EQ(log,
              (std::vector<std::string>{"hook under first", "event", "event", "event", "hook under second"}));
}

TEST(TreeTest, ListenerAddedFurtherUpTheChainDuringADispatchRuns) {
    auto root = Sprite::create(), mid = Sprite::create();
    auto leaf = Quad::create(1, 1);
    root->addChild(mid);
    mid->addChild(leaf);
    std::vector<std::string> log;
    Token later, same;
    // Neither root nor mid listens to anything when the dispatch starts.
    auto first = leaf->addEventListener("e", [&](Event&) {
        log.push_back("leaf");
        // Registers the other two listeners in the first dispatch only, so the second one runs
        // with a fixed set.
        if (later) return;
        later = root->addEventListener("e", [&](Event&) { log.push_back("root"); });
        same = leaf->addEventListener("e", [&](Event&) { log.push_back("leaf again"); });
    });
    // The second argument makes the event bubble, so it passes mid and reaches root.
    leaf->dispatchEventWith("e", true);
    // A listener added to the node being dispatched on waits for the next dispatch.
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "root"}));
    log.clear();
    leaf->dispatchEventWith("e", true);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf", "leaf again", "root"}));
}

TEST(TreeTest, NodesSharingANameKeepTheirOwn) {
    auto parent = Sprite::create();
    auto a = Quad::create(1, 1), b = Quad::create(1, 1);
    parent->addChild(a);
    parent->addChild(b);
    const auto name = std::make_shared<const std::string>("btn");
    a->setName(name);
    b->setName(name);
    EXPECT_EQ(parent->getChildByName("btn"), a);
    // The name is replaced for b only; the string it shared with a is untouched.
    b->setName("other");
    EXPECT_EQ(a->name(), "btn");
    EXPECT_EQ(parent->getChildByName("other"), b);
    // An empty name, shared or not, is no name.
    a->setName(std::make_shared<const std::string>());
    EXPECT_EQ(a->name(), "");
    // By now a has no name and b is called other, so nothing answers to btn.
    EXPECT_EQ(parent->findDescendant("btn"), nullptr);
}

TEST(TreeTest, ListenerMayDropTheLastReferenceToTheNodeBeingRemoved) {
    auto stage = Stage::create(10, 10);
    auto holder = Sprite::create();
    // The child must be on the stage, or its removal would send no removedFromStage event.
    stage->addChild(holder);
    auto child = Sprite::create();
    holder->addChild(child);
    std::weak_ptr<Sprite> weak = child;
    // Drops the test's own reference in the middle of the removal. The node has to live until its
    // events are done and be freed after that.
    Token token = child->addEventListener(eventType::removedFromStage, [&](Event&) { child.reset(); });
    holder->removeChildAt(0);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(holder->numChildren(), 0);
}

TEST(TreeTest, DestroyedParentClearsChildLinks) {
    auto child = Quad::create(1, 1);
    {
        auto parent = Sprite::create();
        parent->addChild(child);
    }
    // The child outlives its parent here, so the link must be null and not point at a freed node.
    EXPECT_EQ(child->parent(), nullptr);
}

} // namespace
} // namespace engine
