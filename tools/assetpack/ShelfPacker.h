#pragma once

#include <vector>

namespace assetpack {

struct Placement {
    int x = 0, y = 0;
};

// Packs boxes into rows ("shelves"), tallest first, in a sheet of at most `maxWidth` (wider boxes widen
// the sheet). The result depends only on the sizes and their order, so packing is repeatable.
class ShelfPacker {
public:
    explicit ShelfPacker(int maxWidth = 2048, int padding = 2) : maxWidth_(maxWidth), padding_(padding) {}

    // One placement per size, in the order given; `width` and `height` receive the sheet's size.
    std::vector<Placement> pack(const std::vector<std::pair<int, int>>& sizes, int& width, int& height) const;
    // Packs at the shelf width, from the widest box up to `maxSide`, that gives the sheet of least
    // area with neither side over `maxSide` (the squarer one of equal areas): a sheet is decoded whole,
    // so its empty space costs as much as a picture.
    static std::vector<Placement> packTight(const std::vector<std::pair<int, int>>& sizes, int& width,
                                            int& height, int maxSide = 4096, int padding = 2);

private:
    int maxWidth_, padding_;
};

} // namespace assetpack
