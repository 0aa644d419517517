/*
 * Places boxes left to right in rows, tallest first, and reports the sheet size used. The tight
 * variant runs that same packing at a series of row widths and keeps the best result.
 */
#include "ShelfPacker.h"

#include <algorithm>
#include <numeric>

namespace assetpack {

std::vector<Placement> ShelfPacker::pack(const std::vector<std::pair<int, int>>& sizes, int& width,
                                         int& height) const {
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable, so equal heights keep their given order.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });
    // A box wider than the limit widens the sheet, so every box fits on a row of its own.
    int sheet = maxWidth_;
    for (const auto& s : sizes)
        sheet = std::max(sheet, s.first);

    std::vector<Placement> out(sizes.size());
    int x = 0, y = 0, shelf = 0;
    width = 0;
    for (size_t i : order) {
        const auto [w, h] = sizes[i];
        // At a limit of 100 with padding 2, boxes 60x30 and 40x20 need 62 + 40 = 102, so the
        // second starts a row at y = 32.
        if (x > 0 && x + w > sheet) {
            y += shelf + padding_;
            x = 0;
            shelf = 0;
        }
        out[i] = {x, y};
        // Measured before padding is added, so the sheet has none at its right edge.
        width = std::max(width, x + w);
        shelf = std::max(shelf, h);
        x += w + padding_;
    }
    height = y + shelf;
    width = std::max(width, 1);
    height = std::max(height, 1);
    return out;
}

std::vector<Placement> ShelfPacker::packTight(const std::vector<std::pair<int, int>>& sizes, int& width,
                                              int& height, int maxSide, int padding) {
    int widest = 1;
    for (const auto& s : sizes)
        widest = std::max(widest, s.first);
    constexpr int step = 16;
    std::vector<Placement> best;
    long long bestArea = 0;
    int bestSide = 0;
    for (int shelf = widest; shelf <= std::max(widest, maxSide); shelf += step) {
        int w = 0, h = 0;
        auto places = ShelfPacker(shelf, padding).pack(sizes, w, h);
        const bool fits = std::max(w, h) <= maxSide;
        // Widened before multiplying, so large sheets do not overflow int.
        const long long area = static_cast<long long>(w) * h;
        const int side = std::max(w, h);
        // A sheet over the limit is kept only while none fits.
        const bool bestFits = !best.empty() && bestSide <= maxSide;
        // A complete tie keeps the earlier, narrower try.
        if (best.empty() || (fits && !bestFits) ||
            (fits == bestFits && (area < bestArea || (area == bestArea && side < bestSide)))) {
            best = std::move(places);
            bestArea = area;
            bestSide = side;
            width = w;
            height = h;
        }
    }
    return best;
}

} // namespace assetpack
