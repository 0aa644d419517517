#include "game/com/harlo/HarloStandIn.h"
#include "engine/core/ManualClock.h"
#include "engine/storage/KeyValueDb.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace engine;

namespace fs = std::filesystem;

using Log = std::vector<std::pair<std::string, std::string>>;

class HarloStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        setMonotonicClock(&clock_);
        // The host takes a user id, a KeyValueDb pointer and the payment delay; tests that need
        // other values install again.
        install({"", nullptr, 500});
    }
    void TearDown() override {
        ExtensionContext::pump(); // leaves no event for the next test
        standIn_.reset();
        // `clock_` dies with the fixture, so the global pointer to it has to be cleared first.
        setMonotonicClock(nullptr);
    }
    void install(HarloStandIn::Host host) { standIn_ = HarloStandIn::install(std::move(host)); }
    // The listener writes to `log` through a reference, so the log must outlive the token. Callers
    // declare the log before the token, which destroys them in the right order.
    std::shared_ptr<ExtensionContext> publisher(Log& log, Token& token) {
        auto context = ExtensionContext::create("com.harlo.harlosdk");
        token = context->addStatusListener(
            [&log](const std::string& code, const std::string& level) { log.emplace_back(code, level); });
        return context;
    }
    ManualClock clock_{1000};
    Token standIn_;
};

TEST_F(HarloStandInTest, OnlyThePublisherExistsOnTheDesktop) {
    EXPECT_EQ(ExtensionContext::create("com.vorn.ane.getPhoneInfo"), nullptr);
    EXPECT_EQ(ExtensionContext::create(""), nullptr);
    const auto context = ExtensionContext::create("com.harlo.harlosdk");
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(context->id(), "com.harlo.harlosdk");
}

TEST_F(HarloStandInTest, LoginAnswersAtOnceAndSignsInOnTheNextPump) {
    install({"u42", nullptr, 500});
    Log log;
    Token token;
    const auto context = publisher(log, token);
    EXPECT_EQ(context->call("init", {"44", "7260", "99008802"}), "init call success");
    EXPECT_EQ(context->call("login", {}), "login call success");
    EXPECT_TRUE(log.empty());
    ExtensionContext::pump();
    EXPECT_EQ(log, (Log{{"login_success", "u42"}}));
    ExtensionContext::pump();
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(HarloStandInTest, PaymentViewIsLeftAfterTheDelay) {
    Log log;
    Token token;
    const auto context = publisher(log, token);
    EXPECT_EQ(context->call("pay", {"7_order", "u42"}), "");
    ExtensionContext::pump();
    // Called at 1000 with a delay of 500, the event is due at 1500: nothing arrives at 1499, and
    // it is delivered at exactly 1500.
    clock_.advance(499);
    ExtensionContext::pump();
    EXPECT_TRUE(log.empty());
    clock_.advance(1);
    ExtensionContext::pump();
    EXPECT_EQ(log, (Log{{"pay_user_exit", ""}}));
}

TEST_F(HarloStandInTest, ACallFromAListenerAnswersOnTheFollowingPump) {
    Log log;
    Token token;
    const auto context = publisher(log, token);
    Token again = context->addStatusListener([&](const std::string& code, const std::string&) {
        // The logging listener was added first and runs first, so the size is 1 at the first
        // event. At the second it is 2, which ends the chain.
        if (code == "login_success" && log.size() == 1) context->call("login", {});
    });
    context->call("login", {});
    ExtensionContext::pump();
    EXPECT_EQ(log.size(), 1u);
    ExtensionContext::pump();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(HarloStandInTest, NothingReachesARemovedListenerOrAGoneContext) {
    Log log, other;
    Token token, otherToken;
    auto context = publisher(log, token);
    auto second = publisher(other, otherToken);
    context->call("login", {});
    second->call("login", {});
    // Both events are already waiting here; dropping the listener's token or the context still
    // keeps them from arriving.
    token.reset();
    second.reset();
    ExtensionContext::pump();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(other.empty());
    otherToken.reset(); // after its context is gone

    // A listener that drops its own context stops the rest of that dispatch.
    Token first =
        context->addStatusListener([&](const std::string&, const std::string&) { context.reset(); });
    // Added after `first`, so its turn would come just after `first` has dropped the context.
    token = context->addStatusListener(
        [&](const std::string& code, const std::string&) { log.emplace_back(code, ""); });
    context->call("login", {});
    ExtensionContext::pump();
    EXPECT_FALSE(context);
    EXPECT_TRUE(log.empty());
}

TEST_F(HarloStandInTest, GeneratedUserIdIsKeptInLocalStorage) {
    std::string pattern = (fs::temp_directory_path() / "elm-ext-XXXXXX").string();
    // mkdtemp replaces the X's in place, so `pattern` then names the real directory, which
    // remove_all() deletes at the end.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path file = fs::path(pattern) / "local.db";
    std::string firstId;
    {
        KeyValueDb db;
        ASSERT_TRUE(db.open(file));
        install({"", &db, 0});
        Log log;
        Token token;
        const auto context = publisher(log, token);
        context->call("login", {});
        ExtensionContext::pump();
        ASSERT_EQ(log.size(), 1u);
        firstId = log[0].second;
        EXPECT_FALSE(firstId.empty());
    }
    KeyValueDb db;
    ASSERT_TRUE(db.open(file)); // a new run
    install({"", &db, 0});
    Log log;
    Token token;
    const auto context = publisher(log, token);
    context->call("login", {});
    ExtensionContext::pump();
    EXPECT_EQ(log, (Log{{"login_success", firstId}}));
    standIn_.reset();
    db.close();
    fs::remove_all(pattern);
}

} // namespace
