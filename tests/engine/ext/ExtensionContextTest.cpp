#include "engine/ext/ExtensionContext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// Answers every call with a status event for the next pump.
class EchoContext final : public ExtensionContext {
public:
    explicit EchoContext(std::string id, std::string tag)
        : ExtensionContext(std::move(id)), tag_(std::move(tag)) {}
    std::string call(std::string name, std::vector<std::string>) override {
        // The name of the call comes back to the listeners as the status code.
        sendStatus(name, tag_);
        return tag_;
    }

private:
    std::string tag_;
};

Token addEcho(const std::string& id, const std::string& tag) {
    // The factory runs later, on each create, so it keeps its own copies of both strings.
    return ExtensionContext::addStandIn(id, [id, tag] { return std::make_shared<EchoContext>(id, tag); });
}

TEST(ExtensionContextTest, OnlyRegisteredStandInsExistAndTheLatestWins) {
    EXPECT_EQ(ExtensionContext::create("x.echo"), nullptr);
    Token first = addEcho("x.echo", "first");
    {
        Token second = addEcho("x.echo", "second");
        // While both tokens live, the later registration answers.
        EXPECT_EQ(ExtensionContext::create("x.echo")->call("ping", {}), "second");
    }
    const auto context = ExtensionContext::create("x.echo");
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->id(), "x.echo");
    // The inner block has ended and released second, so first answers again.
    EXPECT_EQ(context->call("ping", {}), "first");
    EXPECT_EQ(ExtensionContext::create("x.other"), nullptr);
    first.reset();
    EXPECT_EQ(ExtensionContext::create("x.echo"), nullptr);
    ExtensionContext::pump(); // leaves no event for the next test
}

TEST(ExtensionContextTest, StatusArrivesOnTheNextPumpOnly) {
    Token standIn = addEcho("x.echo", "t");
    const auto context = ExtensionContext::create("x.echo");
    std::vector<std::string> codes;
    Token listener = context->addStatusListener(
        [&](const std::string& code, const std::string&) { codes.push_back(code); });
    context->call("a", {});
    EXPECT_TRUE(codes.empty());
    ExtensionContext::pump();
    EXPECT_EQ(codes, std::vector<std::string>{"a"});
    ExtensionContext::pump();
    // Each event is delivered once, so a second pump adds nothing.
    EXPECT_EQ(codes.size(), 1u);
}

} // namespace
} // namespace engine
