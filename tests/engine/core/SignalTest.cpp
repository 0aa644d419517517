#include "engine/core/Signal.h"

#include "engine/core/Verify.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(SignalTest, ListenersHearInConnectionOrderWhileTheirTokensLast) {
    Signal<int, const std::string&> changed;
    std::vector<std::string> heard;
    auto a =
        changed.connect([&](int n, const std::string& s) { heard.push_back("a" + std::to_string(n) + s); });
    std::optional<Token> b =
        changed.connect([&](int n, const std::string&) { heard.push_back("b" + std::to_string(n)); });
    changed.emit(1, "x");
    b.reset();
    changed.emit(2, "y");
    EXPECT_EQ(heard, (std::vector<std::string>{"a1x", "b1", "a2y"}));
}

// What a listener does during an emit: connect (heard from the next emit on), release a later
// listener (not called any more), release itself (finishes its run), destroy the signal.
TEST(SignalTest, AnEmitSurvivesWhatItsListenersDo) {
    auto changed = std::make_unique<Signal<>>();
    std::vector<std::string> heard;
    Token late, second, added;
    Token first = changed->connect([&] {
        heard.push_back("first");
        second.reset();
        if (!added) added = changed->connect([&] { heard.push_back("added"); });
    });
    second = changed->connect([&] { heard.push_back("second"); });
    changed->emit();
    changed->emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "first", "added"}));

    Token self;
    self = changed->connect([&] {
        self.reset();
        heard.push_back("self");
    });
    Token killer = changed->connect([&] { changed.reset(); });
    heard.clear();
    changed->emit();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "added", "self"}));
    EXPECT_FALSE(changed);
    // Tokens of a signal that is gone own nothing to undo.
    first.reset();
    killer.reset();
}

// A signal that must be heard tells a programmer error, under its name, when nobody listens, and
// reaches its listeners as an emit does otherwise.
TEST(SignalTest, AnUnheardEmitThatMustBeHeardFailsUnderItsName) {
    std::vector<std::string> failures;
    Token caught = catchVerifyFailures([&](const std::string& m) { failures.push_back(m); });
    Signal<int> asked;
    std::vector<int> heard;
    asked.emitHeard("Net::asked", 1);
    {
        Token listener = asked.connect([&](int n) { heard.push_back(n); });
        asked.emitHeard("Net::asked", 2);
    }
    asked.emitHeard("Net::asked", 3);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_EQ(failures, (std::vector<std::string>{"SIGNAL: Net::asked has no listener",
                                                  "SIGNAL: Net::asked has no listener"}));
}

} // namespace
} // namespace engine
