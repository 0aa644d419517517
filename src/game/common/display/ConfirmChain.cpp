/*
 * Collects the questions that are due, then asks them by callback: run() copies the texts, and
 * askFrom() gives each question a yes that goes on to the next index.
 */
#include "game/common/display/ConfirmChain.h"

#include "engine/core/Verify.h"
#include "game/manager/SceneMng.h"
#include "game/modules/Alert/AlertKind.h"

class Alert;

namespace {

// Texts and action are shared and the asker is copied into each yes callback, so answers may come
// after the ConfirmChain is gone. With two texts it is entered at 0, 1 and 2, and at 2 the action
// runs; with no texts the action runs at once.
void askFrom(std::shared_ptr<const std::vector<std::string>> texts, std::size_t at,
             std::shared_ptr<const std::function<void()>> action, const ConfirmChain::Ask& ask) {
    if (at >= texts->size()) {
        if (*action) (*action)();
        return;
    }
    ask((*texts)[at], [texts, at, action, ask] { askFrom(texts, at + 1, action, ask); }, [] {});
}

} // namespace

ConfirmChain& ConfirmChain::ask(std::string text, bool due) {
    if (!due) return *this;
    // Questions that are not due returned above, so they take up none of the three places.
    ELM_VERIFY(texts_.size() < MAX_QUESTIONS, "ConfirmChain: more than three questions");
    if (texts_.size() < MAX_QUESTIONS) texts_.push_back(std::move(text));
    return *this;
}

std::vector<std::string> ConfirmChain::questions() const {
    return texts_;
}

void ConfirmChain::run(std::function<void()> action, const Ask& ask) const {
    askFrom(std::make_shared<const std::vector<std::string>>(texts_), 0,
            std::make_shared<const std::function<void()>>(std::move(action)), ask ? ask : Ask(askAlert));
}

void ConfirmChain::askAlert(const std::string& text, std::function<void()> yes, std::function<void()> no) {
    SceneMng::show<Alert>(AlertKind::YES, text, std::move(yes), std::move(no));
}
