/*
 * Parses a restriction pattern once into an ordered list of accepting and refusing ranges, then
 * tests characters against it. The last range that holds a character decides, and a character in
 * no range gets the default.
 */
#include "engine/text/TextRestrict.h"

#include "engine/text/Utf8.h"

namespace engine {

TextRestrict::TextRestrict(std::string_view source) : pattern_(source) {
    struct Token {
        char32_t cp;
        bool literal;
    };
    std::vector<Token> tokens;
    for (std::size_t pos = 0; pos < source.size();) {
        char32_t cp = utf8::next(source, pos);
        bool literal = false;
        // A backslash that ends the pattern stands for itself.
        if (cp == '\\' && pos < source.size()) {
            cp = utf8::next(source, pos);
            literal = true;
        }
        tokens.push_back({cp, literal});
    }
    // With a leading caret, "^<>" accepts all but the two brackets; "a-z^m" starts from nothing
    // and takes m out again.
    acceptByDefault_ = !tokens.empty() && tokens[0].cp == '^' && !tokens[0].literal;
    bool accept = true;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.cp == '^' && !t.literal) {
            accept = !accept;
            continue;
        }
        const bool range = i + 2 < tokens.size() && tokens[i + 1].cp == '-' && !tokens[i + 1].literal;
        if (range) {
            const char32_t last = tokens[i + 2].cp;
            // A reversed range such as "z-a" adds no item, yet its three tokens are consumed.
            if (t.cp <= last) items_.push_back({t.cp, last, accept});
            i += 2;
        } else {
            items_.push_back({t.cp, t.cp, accept});
        }
    }
}

bool TextRestrict::allows(char32_t cp) const {
    if (pattern_.empty()) return true;
    bool ok = acceptByDefault_;
    for (const Item& item : items_)
        if (cp >= item.first && cp <= item.last) ok = item.accept;
    return ok;
}

} // namespace engine
