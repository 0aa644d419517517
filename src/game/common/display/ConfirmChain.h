#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Up to three yes/return questions asked one after another before a request: each yes asks the
// next, the last yes runs the action, a return at any question ends the attempt. Questions that
// are not due are skipped.
class ConfirmChain {
public:
    static constexpr std::size_t MAX_QUESTIONS = 3;
    using Ask =
        std::function<void(const std::string& text, std::function<void()> yes, std::function<void()> no)>;

    // Adds a question asked when `due`; more than three is a programmer error (the extras are dropped).
    ConfirmChain& ask(std::string text, bool due = true);
    // The texts that will be asked, in order.
    std::vector<std::string> questions() const;
    // Asks through `ask` (by default the yes/return alert), then runs `action` after the last yes.
    void run(std::function<void()> action, const Ask& ask = {}) const;

    // The yes/return dialog of the game.
    static void askAlert(const std::string& text, std::function<void()> yes, std::function<void()> no);

private:
    std::vector<std::string> texts_;
};
