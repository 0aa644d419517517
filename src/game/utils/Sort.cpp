/*
 * Ranks records field by field: a comparison returns the first non-zero difference, so a later
 * field counts only when the earlier ones tie. Swapping the operands of diff turns an ascending
 * field into a descending one. Names go through compareNames, which decodes both UTF-8 texts step
 * by step and compares their UTF-16 units. Nothing here keeps state between calls.
 */
#include "game/utils/Sort.h"
#include "engine/text/Utf8.h"

#include "game/common/items/Award.h"
#include "game/common/items/Box.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/Scene.h"

namespace Sort {

namespace {
// UTF-16 units of a code point: one, or a surrogate pair.
void units(char32_t cp, char16_t out[2], int& count) {
    if (cp < 0x10000) {
        out[0] = static_cast<char16_t>(cp);
        count = 1;
    } else {
        // U+1F600 leaves 0xF600 here: the upper bits 0x3D give 0xD83D and the lower ten bits 0x200
        // give 0xDE00.
        cp -= 0x10000;
        out[0] = static_cast<char16_t>(0xD800 + (cp >> 10));
        out[1] = static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        count = 2;
    }
}

// The greater name first.
int byName(std::string_view a, std::string_view b) {
    return -compareNames(a, b);
}
} // namespace

// The order differs from code point order above U+FFFF: U+1F600 starts with 0xD83D and so sorts
// before U+FF01.
int compareNames(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    char16_t ua[2], ub[2];
    int na = 0, nb = 0, ia = 0, ib = 0;
    while (true) {
        // The next character is decoded only once the current one's units are used up, so a
        // surrogate pair in one name can be compared with two single units in the other.
        if (ia == na && i < a.size()) {
            units(engine::utf8::next(a, i), ua, na);
            ia = 0;
        }
        if (ib == nb && j < b.size()) {
            units(engine::utf8::next(b, j), ub, nb);
            ib = 0;
        }
        const bool endA = ia == na, endB = ib == nb;
        // A name that is a prefix of the other comes first; both ending together means equal.
        if (endA || endB) return endA && endB ? 0 : endA ? -1 : 1;
        if (ua[ia] != ub[ib]) return ua[ia] < ub[ib] ? -1 : 1;
        ++ia;
        ++ib;
    }
}

int sortHero(const Hero& a, const Hero& b) {
    const bool outA = a.state > 0, outB = b.state > 0;
    if (outA != outB) return outA ? -1 : 1;
    // States are compared only when both are above 0; among the rest, 0 and a negative state count
    // as the same.
    if (outA)
        if (int d = diff(a.state, b.state)) return d;
    if (int d = diff(b.quality, a.quality)) return d;
    if (int d = byName(a.name, b.name)) return d;
    if (int d = diff(b.star(), a.star())) return d;
    if (int d = diff(b.holes, a.holes)) return d;
    return diff(b.level(), a.level());
}

// Past the special experience, which still puts the larger first, the fields run opposite to
// sortHero and the weakest hero leads. The name is the exception: the greater one comes first in
// both orders.
int sortSwallowedHero(const Hero& a, const Hero& b) {
    const bool specialA = a.specialExp > 0, specialB = b.specialExp > 0;
    if (specialA != specialB) return specialA ? -1 : 1;
    if (specialA)
        if (int d = diff(b.specialExp, a.specialExp)) return d;
    if (int d = diff(a.quality, b.quality)) return d;
    if (int d = byName(a.name, b.name)) return d;
    if (int d = diff(a.star(), b.star())) return d;
    if (int d = diff(a.holes, b.holes)) return d;
    return diff(a.level(), b.level());
}

// Skipping the owner test for owner 0 can make a cycle. Take owner 1 with quality 1, owner 0 with
// quality 2 and owner -1 with quality 3: the first beats the third by owner, the third beats the
// second and the second beats the first by quality. std::sort requires a consistent order, so it
// must not be given this comparison.
int sortProp(const Prop& a, const Prop& b) {
    // A piece the player wears takes part in neither owner test.
    if (a.ownerId != 0 && b.ownerId != 0) {
        const bool ownedA = a.ownerId > 0, ownedB = b.ownerId > 0;
        if (ownedA != ownedB) return ownedA ? -1 : 1;
        if (ownedA)
            if (int d = diff(a.ownerId, b.ownerId)) return d;
    }
    if (int d = diff(b.quality, a.quality)) return d;
    if (int d = byName(a.name, b.name)) return d;
    if (int d = diff(b.level(), a.level())) return d;
    return diff(a.bId, b.bId);
}

int sortSwallowedProp(const Prop& a, const Prop& b) {
    const bool specialA = a.specialExp > 0, specialB = b.specialExp > 0;
    if (specialA != specialB) return specialA ? -1 : 1;
    if (specialA)
        if (int d = diff(b.specialExp, a.specialExp)) return d;
    if (int d = diff(a.quality, b.quality)) return d;
    if (int d = diff(a.exp, b.exp)) return d;
    if (int d = byName(a.name, b.name)) return d;
    if (int d = diff(a.level(), b.level())) return d;
    return diff(a.bId, b.bId);
}

int sortBoxes(const Box& a, const Box& b) {
    if (int d = diff(b.level, a.level)) return d;
    // Equal levels put the higher configuration id first, the reverse of the prop orders.
    return diff(b.bId, a.bId);
}

int sortAward(const Award& a, const Award& b) {
    // Enabled awards lead whatever their sort value, which only orders awards of the same kind.
    if (a.enable() != b.enable()) return a.enable() ? -1 : 1;
    return diff(a.sort, b.sort);
}

int sortCopy(const Copy& a, const Copy& b) {
    if (a.enable() != b.enable()) return a.enable() ? -1 : 1;
    return diff(a.sort, b.sort);
}

int sortActive(const Copy& a, const Copy& b) {
    if (int d = diff(a.activeType, b.activeType)) return d;
    return diff(a.sort, b.sort);
}

int sortScene(const Scene& a, const Scene& b) {
    return diff(a.sort, b.sort);
}

} // namespace Sort
