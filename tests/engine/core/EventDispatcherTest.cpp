/*
 * Pins down the order and lifetime rules of event dispatch: registration order on one object, then
 * bubbling through its parents, with listeners that add, remove or destroy things while they run.
 * A registration lasts as long as its Token, so the tests keep tokens in locals and reset them to
 * unregister. A small Node class supplies the parent link. Most cases write to a log and compare
 * it, which checks both who ran and in what order.
 */
#include "engine/core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// A dispatcher with a parent, to bubble without a display tree.
class Node : public EventDispatcher {
public:
    explicit Node(Node* parent = nullptr) : parent_(parent) {}

protected:
    EventDispatcher* bubbleParent() const override { return parent_; }

private:
    // Not owned. Parents are declared before their children in the tests, so they are destroyed
    // after them.
    Node* parent_;
};

TEST(EventDispatcherTest, ListenersRunInRegistrationOrderThenBubbleUp) {
    Node root, mid(&root), leaf(&mid);
    std::vector<std::string> log;
    auto a = leaf.addEventListener("e", [&](Event& e) {
        log.push_back("leaf1");
        EXPECT_EQ(e.target(), &leaf);
        EXPECT_EQ(e.currentTarget(), &leaf);
    });
    auto b = leaf.addEventListener("e", [&](Event&) { log.push_back("leaf2"); });
    auto c = mid.addEventListener("e", [&](Event& e) {
        log.push_back("mid");
        EXPECT_EQ(e.target(), &leaf);
        EXPECT_EQ(e.currentTarget(), &mid);
    });
    auto d = root.addEventListener("e", [&](Event&) { log.push_back("root"); });
    auto other = leaf.addEventListener("other", [&](Event&) { log.push_back("other"); });

    // The second argument turns bubbling on. The target stays the leaf all the way up, while
    // currentTarget follows the object whose listeners are running.
    leaf.dispatchEventWith("e", true);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf1", "leaf2", "mid", "root"}));

    log.clear();
    leaf.dispatchEventWith("e", false);
    EXPECT_EQ(log, (std::vector<std::string>{"leaf1", "leaf2"}));
}

TEST(EventDispatcherTest, StopPropagationFinishesTheCurrentObjectOnly) {
    Node root, leaf(&root);
    std::vector<std::string> log;
    auto a = leaf.addEventListener("e", [&](Event& e) {
        log.push_back("a");
        // The leaf's other listener still runs; only the step up to the root is suppressed.
        e.stopPropagation();
    });
    auto b = leaf.addEventListener("e", [&](Event&) { log.push_back("b"); });
    auto c = root.addEventListener("e", [&](Event&) { log.push_back("root"); });
    leaf.dispatchEventWith("e", true);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    log.clear();
    auto d = leaf.addEventListener("f", [&](Event& e) {
        log.push_back("first");
        // Stronger than stopPropagation: even later listeners on the same object are skipped.
        e.stopImmediatePropagation();
    });
    auto f = leaf.addEventListener("f", [&](Event&) { log.push_back("second"); });
    leaf.dispatchEventWith("f", true);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST(EventDispatcherTest, RemovalAndAdditionDuringDispatch) {
    Node node;
    std::vector<std::string> log;
    Token second, added;
    auto first = node.addEventListener("e", [&](Event&) {
        log.push_back("first");
        // A removal takes effect at once, so the second listener is skipped in the running
        // dispatch, whereas an added one waits for the next dispatch.
        second.reset();
        // The guard keeps the second dispatch from registering again, which would replace the
        // token and so drop the listener under test.
        if (!added) added = node.addEventListener("e", [&](Event&) { log.push_back("added"); });
    });
    second = node.addEventListener("e", [&](Event&) { log.push_back("second"); });

    node.dispatchEventWith("e");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    node.dispatchEventWith("e");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcherTest, ListenerRemovingItselfKeepsRunning) {
    Node node;
    int calls = 0;
    std::string captured = "alive";
    Token self;
    // The string is captured by value and so lives inside the listener. Reading it after the reset
    // shows that the dispatcher keeps the function alive until it returns.
    self = node.addEventListener("e", [&, captured](Event&) {
        self.reset(); // destroys nothing while this call runs
        ++calls;
        EXPECT_EQ(captured, "alive");
    });
    node.dispatchEventWith("e");
    node.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcherTest, HandlerMayDestroyTheDispatcher) {
    auto parent = std::make_unique<Node>();
    auto node = std::make_unique<Node>(parent.get());
    int later = 0;
    // Destroys the dispatcher in the middle of its own dispatch, so the dispatch must not touch
    // the node's members afterwards. The tokens for the node's listeners outlive it.
    auto kill = node->addEventListener("e", [&](Event&) { node.reset(); });
    auto after = node->addEventListener("e", [&](Event&) { ++later; });
    auto up = parent->addEventListener("e", [&](Event&) { ++later; });
    node->dispatchEventWith("e", true);
    EXPECT_EQ(node, nullptr);
    // The destroyed object's remaining listeners are dropped; the chain goes on above it.
    EXPECT_EQ(later, 1);
}

TEST(EventDispatcherTest, NestedDispatchRunsWhatTheOuterOneAdded) {
    Node node;
    std::vector<std::string> log;
    Token added;
    // Tells the two levels apart and stops the listener from dispatching without end.
    bool nested = false;
    auto outer = node.addEventListener("e", [&](Event&) {
        log.push_back(nested ? "inner" : "outer");
        if (nested) return;
        if (!added) added = node.addEventListener("e", [&](Event&) { log.push_back("added"); });
        nested = true;
        // The new listener was registered before this inner dispatch began, so the inner one runs
        // it. The outer dispatch began earlier and leaves it out.
        node.dispatchEventWith("e");
        nested = false;
    });
    node.dispatchEventWith("e");
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "added"}));
    log.clear();
    // Kept once, after the outer listener.
    node.dispatchEventWith("e");
    // The added listener now predates both dispatches, so it runs once in the inner and once in
    // the outer.
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner", "added", "added"}));
    added.reset();
    outer.reset();
    EXPECT_FALSE(node.hasEventListener("e"));
}

TEST(EventDispatcherTest, ListenerHoldingAnotherRegistrationTakesItAlongWhenRemoved) {
    // Removed outside a dispatch, and by a listener during one.
    for (const bool duringDispatch : {false, true}) {
        Node node;
        int heard = 0;
        auto held = std::make_shared<Token>(node.addEventListener("e", [&](Event&) { ++heard; }));
        // The listener's copy of the shared pointer becomes the only owner once held is reset.
        // Removing "f" therefore destroys the token for "e", which unregisters a second listener
        // while the first removal is still under way.
        Token holder = node.addEventListener("f", [held](Event&) {});
        held.reset();
        // Releases the holder from inside a dispatch of another event type, where clean-up must
        // still be complete by the time the dispatch returns.
        Token remover = node.addEventListener("g", [&](Event&) { holder.reset(); });
        if (duringDispatch)
            node.dispatchEventWith("g");
        else
            holder.reset();
        EXPECT_FALSE(node.hasEventListener("f")) << duringDispatch;
        EXPECT_FALSE(node.hasEventListener("e")) << duringDispatch;
        node.dispatchEventWith("e");
        EXPECT_EQ(heard, 0) << duringDispatch;
        EXPECT_TRUE(node.hasEventListener("g")) << duringDispatch;
    }
}

TEST(EventDispatcherTest, TokenOutlivingItsDispatcherIsHarmless) {
    Token token;
    {
        Node node;
        token = node.addEventListener("e", [](Event&) {});
        EXPECT_TRUE(node.hasEventListener("e"));
    }
    // The token does not notice that its dispatcher is gone and still counts as set; resetting it
    // must then do nothing to the dead object.
    EXPECT_TRUE(token);
    token.reset();
    EXPECT_FALSE(token);
}

TEST(EventDispatcherTest, DroppedTokenUnregisters) {
    Node node;
    int calls = 0;
    {
        auto token = node.addEventListener("e", [&](Event&) { ++calls; });
        // Moving hands the registration over without ending it. The listener hears the dispatch
        // inside the block and is removed when the block ends.
        Token moved = std::move(token);
        node.dispatchEventWith("e");
    }
    node.dispatchEventWith("e");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(node.hasEventListener("e"));
}

TEST(EventDispatcherTest, DataTravelsWithTheEvent) {
    Node node;
    int seen = 0;
    // any_cast needs the exact stored type, so the 42 below must travel as an int; another type
    // would throw.
    auto token = node.addEventListener("e", [&](Event& e) { seen = std::any_cast<int>(e.data()); });
    node.dispatchEventWith("e", false, 42);
    EXPECT_EQ(seen, 42);
}

} // namespace
} // namespace engine
