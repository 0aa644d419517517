#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class Award;
class Box;
class Copy;
class Hero;
class Prop;
class Scene;

// The orders of every sorted list. A comparison answers below 0 to put the first record first,
// above 0 to put it after, 0 for equal. Lists are sorted only through `sort`, which stays safe
// for comparisons that are not strict weak orders (the prop order is not).
namespace Sort {

// -1, 0 or 1 by the sign of a - b: the real difference decides, never a 32-bit cut of it.
template <class A> int diff(A a, A b) {
    return (a > b) - (a < b);
}
// By UTF-16 code units, as the names are compared.
int compareNames(std::string_view a, std::string_view b);

int sortHero(const Hero& a, const Hero& b);
int sortSwallowedHero(const Hero& a, const Hero& b);
int sortProp(const Prop& a, const Prop& b);
int sortSwallowedProp(const Prop& a, const Prop& b);
int sortBoxes(const Box& a, const Box& b);
int sortAward(const Award& a, const Award& b);
int sortCopy(const Copy& a, const Copy& b);
int sortActive(const Copy& a, const Copy& b);
int sortScene(const Scene& a, const Scene& b);

// Heroes and props: special price descending, quality, price, configuration id ascending.
template <class T> int sortSell(const T& a, const T& b) {
    if (int d = diff(b.specialPrice, a.specialPrice)) return d;
    if (int d = diff(a.quality, b.quality)) return d;
    if (int d = diff(a.price, b.price)) return d;
    return diff(a.bId, b.bId);
}
template <class T> int sortAuction(const T& a, const T& b) {
    return diff(a.state, b.state);
}
template <class T> int sortJJCRank(const T& a, const T& b) {
    return diff(a.rank, b.rank);
}
// Newest first.
template <class T> int sortJJCRecord(const T& a, const T& b) {
    return diff(b.time, a.time);
}
template <class T> int sortRobGraveRecord(const T& a, const T& b) {
    return diff(a.startTime, b.startTime);
}

// A stable merge sort: every read stays inside the list and every element stays in it, whatever
// the comparison answers.
template <class T, class Compare> void sort(std::vector<T>& list, Compare compare) {
    const std::size_t n = list.size();
    if (n < 2) return;
    std::vector<T> buffer(n);
    for (std::size_t width = 1; width < n; width *= 2) {
        for (std::size_t lo = 0; lo < n; lo += 2 * width) {
            const std::size_t mid = std::min(lo + width, n);
            const std::size_t hi = std::min(lo + 2 * width, n);
            std::size_t i = lo, j = mid, k = lo;
            while (i < mid && j < hi)
                buffer[k++] = compare(list[j], list[i]) < 0 ? list[j++] : list[i++];
            while (i < mid)
                buffer[k++] = list[i++];
            while (j < hi)
                buffer[k++] = list[j++];
        }
        list.swap(buffer);
    }
}

// The same for lists of shared records, with a comparison of the records.
template <class T, class Compare> void sortItems(std::vector<std::shared_ptr<T>>& list, Compare compare) {
    sort(list, [&](const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) { return compare(*a, *b); });
}

} // namespace Sort
