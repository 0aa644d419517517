#include "engine/display/EventType.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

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
    sprite->addChildAt(b, 1);
    EXPECT_EQ(sprite->getChildIndex(b.get()), 1);
    EXPECT_EQ(sprite->getChildByName("c"), c);
    EXPECT_EQ(sprite->getChildByName("zz"), nullptr);
    EXPECT_EQ(b->parent(), sprite.get());

    sprite->setChildIndex(a.get(), 2);
    EXPECT_EQ(sprite->childAt(2), a);
    sprite->swapChildren(a.get(), b.get());
    EXPECT_EQ(sprite->childAt(0), a);
    EXPECT_EQ(sprite->childAt(2), b);
    EXPECT_EQ(sprite->childAt(7), nullptr);

    // Adding a child again moves it, adding it elsewhere takes it from here.
    sprite->addChild(a);
    EXPECT_EQ(sprite->childAt(2), a);
    auto other = Sprite::create();
    other->addChild(a);
    EXPECT_EQ(sprite->numChildren(), 2);
    EXPECT_EQ(a->parent(), other.get());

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
    EventLog log;
    log.watch(branch, "branch");
    log.watch(leaf, "leaf");

    stage->addChild(branch);
    EXPECT_EQ(log.entries,
              (std::vector<std::string>{"branch:added", "branch:addedToStage", "leaf:addedToStage"}));
    EXPECT_EQ(leaf->stage(), stage.get());

    log.entries.clear();
    branch->removeFromParent();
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
    auto token = parent->addEventListener(eventType::added,
                                          [&](Event& e) { seen = static_cast<DisplayObject*>(e.target()); });
    parent->addChild(child);
    EXPECT_EQ(seen, child.get());
}

TEST(TreeTest, ListenerMayDropTheLastReferenceToTheNodeBeingRemoved) {
    auto stage = Stage::create(10, 10);
    auto holder = Sprite::create();
    stage->addChild(holder);
    auto child = Sprite::create();
    holder->addChild(child);
    std::weak_ptr<Sprite> weak = child;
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
    EXPECT_EQ(child->parent(), nullptr);
}

} // namespace
} // namespace engine
