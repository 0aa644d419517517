/*
 * Runs the stored checks in the order they were added; both public queries go through first(),
 * which evaluates them afresh on each call, so their answers follow the state at that moment.
 */
#include "game/common/display/CheckChain.h"

#include "game/manager/Notices.h"

CheckChain& CheckChain::check(std::function<bool()> refuses, std::string text, Tell tell) {
    checks_.push_back({std::move(refuses), std::move(text), std::move(tell)});
    return *this;
}

// Checks after the first refusal are not evaluated, so a later one may rely on the earlier ones
// having passed. A check without a function counts as passed.
const CheckChain::Check* CheckChain::first() const {
    for (const auto& check : checks_)
        if (check.refuses && check.refuses()) return &check;
    return nullptr;
}

std::optional<std::string> CheckChain::firstRefusal() const {
    const Check* check = first();
    if (!check) return std::nullopt;
    return check->text;
}

bool CheckChain::pass() const {
    const Check* check = first();
    if (!check) return true;
    if (check->tell)
        check->tell(check->text);
    else
        Notices::signals().told.emit(check->text);
    return false;
}
