#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The characters an input field accepts, written as in "0-9", "a-zA-Z" or "^<>": single characters
// and ranges; "^" switches between accepting and refusing the items after it, and "\" takes the next
// character literally. Later items override earlier ones; an empty pattern accepts everything.
class TextRestrict {
public:
    TextRestrict() = default;
    explicit TextRestrict(std::string_view pattern_);

    bool allows(char32_t cp) const;
    bool empty() const { return pattern_.empty(); }
    const std::string& source() const { return pattern_; }

private:
    struct Item {
        char32_t first, last;
        bool accept;
    };

    std::string pattern_;
    bool acceptByDefault_ = true;
    std::vector<Item> items_;
};

} // namespace engine
