#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The checks before a card-development request, in order: the first that refuses stops the chain
// and its text is told (a notice unless the check names its own way, such as the silver prompt).
class CheckChain {
public:
    using Tell = std::function<void(const std::string& text)>;

    // `refuses` answers true to stop the chain with `text`.
    CheckChain& check(std::function<bool()> refuses, std::string text, Tell tell = {});
    // The text of the first refusal, or none when every check passes; tells nothing.
    std::optional<std::string> firstRefusal() const;
    // Tells the first refusal; true when every check passes.
    bool pass() const;

private:
    struct Check {
        std::function<bool()> refuses;
        std::string text;
        Tell tell;
    };
    const Check* first() const;

    std::vector<Check> checks_;
};
