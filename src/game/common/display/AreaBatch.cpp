/*
 * Fills a layout area from a picture record, choosing the way by the record's type. A plain colour
 * becomes a separate quad object, while the other types become a batch that setData() clears and
 * fills. Tiling repeats the whole picture, scaled to the record's size. The frame types cut the
 * picture into pieces and place them, partly mirrored, around the border; the order of placing
 * matters because later pieces cover earlier ones.
 */
#include "game/common/display/AreaBatch.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Texture.h"
#include "game/common/components/MyQuad.h"
#include "game/common/vo/Picture.h"
#include "game/configs/AssetMng.h"
#include "game/net/DebugMng.h"

#include <cmath>

namespace {

constexpr const char* SOURCE = "AreaBatch";

} // namespace

// A region of the frame picture, drawn at its natural size, or mirrored about the area's middle.
struct AreaBatch::Piece {
    // The piece only refers to the batch it draws into, so it must not outlive it; mirrored() uses
    // its pieces as locals.
    AreaBatch& batch;
    std::shared_ptr<engine::Image> image;
    double w; // the piece's size in texture pixels
    double h;
    double areaW;
    double areaH;

    static Piece of(AreaBatch& batch, const std::shared_ptr<engine::Texture>& texture, double x, double y,
                    double w, double h, int areaW, int areaH) {
        // A piece of no length draws nothing (and never divides a run by zero).
        if (w <= 0 || h <= 0) return {batch, nullptr, 0, 0, 0, 0};
        auto region = engine::Texture::fromTexture(texture, {x, y, w, h});
        return {batch, engine::Image::create(region), w, h, double(areaW), double(areaH)};
    }

    // At (x, y); mirrored to the right edge (ending at areaW - x) and/or to the bottom edge.
    void at(double x, double y, bool mirrorX = false, bool mirrorY = false) const {
        if (!image) return;
        image->setScale(mirrorX ? -1 : 1, mirrorY ? -1 : 1);
        // A scale of -1 draws leftwards or upwards from the position, so the far edge is the
        // anchor. With areaW 200 and x 0, a 30 wide piece covers 170 to 200.
        image->setPosition(mirrorX ? areaW - x : x, mirrorY ? areaH - y : y);
        batch.addImage(*image);
    }
    // Copies at steps of the piece's length from `start` over `span` along x (or y), the last drawn
    // whole: (span / length, toward zero) + 1 copies.
    void run(bool alongX, double x, double y, double span, bool mirrorX = false, bool mirrorY = false) const {
        if (!image) return;
        const double step = alongX ? w : h;
        // A span of 100 with a step of 30 gives 3 + 1 = 4 copies, which cover 120 and run 20 past
        // the span. A span of -40 gives -1 + 1 = 0 copies, so nothing is drawn.
        const double count = std::trunc(span / step) + 1;
        for (int i = 0; i < count; ++i)
            at(alongX ? x + i * step : x, alongX ? y : y + i * step, mirrorX, mirrorY);
    }
};

engine::DisplayObjectPtr AreaBatch::getQreaBatch(const Picture& record, int w, int h) {
    if (record.type == COLOR)
        return MyQuad::getMyQuad(w, h, nullptr, 0, 0, record.color & 0xFFFFFF, (record.color >> 24) / 255.0);
    std::shared_ptr<AreaBatch> batch(new AreaBatch());
    batch->setData(record, w, h);
    return batch;
}

void AreaBatch::setData(const Picture& record, int w, int h) {
    // Clearing before any check means that an unknown type or a missing texture leaves an empty
    // batch, not the old drawing.
    clear();
    if (record.type != TILED && record.type != MIRROR_X && record.type != MIRROR_XY) return;
    auto texture = AssetMng::getTexture(record.txtName);
    if (!texture) {
        DebugMng::debug(record.txtName + " no texture:", SOURCE, DebugMng::ERROR);
        return;
    }
    if (record.type == TILED)
        tiled(texture, record, w, h);
    else
        mirrored(texture, record, w, h);
}

void AreaBatch::tiled(const std::shared_ptr<engine::Texture>& texture, const Picture& record, int w, int h) {
    const int pw = record.width;
    const int ph = record.height;
    if (pw <= 0 || ph <= 0 || texture->width() <= 0 || texture->height() <= 0) return;
    auto image = engine::Image::create(texture);
    image->setScale(pw / texture->width(), ph / texture->height());
    // Integer division draws whole tiles only: an area 100 wide with 30 wide tiles gets 3 columns,
    // and the last 10 stay empty.
    for (int i = 0; i < w / pw; ++i)
        for (int j = 0; j < h / ph; ++j) {
            image->setPosition(i * pw, j * ph);
            addImage(*image);
        }
}

void AreaBatch::mirrored(const std::shared_ptr<engine::Texture>& texture, const Picture& record, int w,
                         int h) {
    const double pw = record.width, ph = record.height;
    // The cuts in the source picture: lx is the width of the left column, ly the height of the top
    // strip, and ry the line where the bottom strip starts, used by MIRROR_X alone.
    const double lx = record.lx, ly = record.ly, ry = record.ry;
    auto piece = [&](double x, double y, double pieceW, double pieceH) {
        return Piece::of(*this, texture, x, y, pieceW, pieceH, w, h);
    };
    const Piece corner = piece(0, 0, lx, ly);
    const Piece top = piece(lx, 0, pw - lx, ly);
    if (record.type == MIRROR_X) {
        const Piece side = piece(0, ly, lx, ry - ly);
        const Piece bottomCorner = piece(0, ry, lx, ph - ry);
        const Piece bottom = piece(lx, ry, pw - lx, ph - ry);
        // The bottom strip keeps its own height: with h 200, ph 60 and ry 40 it is 20 high and
        // starts at 180.
        const double bottomY = h - (ph - ry);
        corner.at(0, 0);
        top.run(true, lx, 0, w - 2 * lx);
        // Added after the top run, so the right corner lies over the part of the last copy that
        // runs past the span. The bottom pieces follow the sides for the same reason.
        corner.at(0, 0, true);
        side.run(false, 0, ly, h - ly - (ph - ry));
        side.run(false, 0, ly, h - ly - (ph - ry), true);
        bottomCorner.at(0, bottomY);
        bottom.run(true, lx, bottomY, w - 2 * lx);
        bottomCorner.at(0, bottomY, true);
        return;
    }
    // Only the top-left quarter exists here, so the side piece reaches down to the picture's end
    // and the bottom edge is the top one flipped.
    const Piece side = piece(0, ly, lx, ph - ly);
    corner.at(0, 0);
    top.run(true, lx, 0, w - 2 * lx);
    top.run(true, lx, 0, w - 2 * lx, false, true);
    corner.at(0, 0, true);
    side.run(false, 0, ly, h - 2 * ly);
    side.run(false, 0, ly, h - 2 * ly, true);
    corner.at(0, 0, false, true);
    corner.at(0, 0, true, true);
}
