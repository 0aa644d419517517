#pragma once

#include "ArtScript.h"
#include "Canvas.h"
#include "Palette.h"
#include "TextPainter.h"

#include <string>
#include <vector>

namespace assetpack {

struct Region {
    std::string name;
    Canvas canvas;
    bool trim = false; // packed without its transparent border, keeping its frame
};

// Turns art commands into named pictures in the one flat style of the game's placeholder art.
class ArtPainter {
public:
    ArtPainter(const Palette& palette, TextPainter& text) : palette_(palette), text_(text) {}

    // Appends the regions that `cmd` draws; false with `error` for an unknown kind or colour.
    bool paint(const ArtCommand& cmd, std::vector<Region>& out, std::string* error);

private:
    Color color(const ArtCommand& cmd, const std::string& key, const std::string& fallback);
    TextStyle textStyle(const ArtCommand& cmd, int defaultSize);

    void panel(const ArtCommand& cmd, Canvas& c);
    void button(const ArtCommand& cmd, std::vector<Region>& out);
    void frame(const ArtCommand& cmd, Canvas& c);
    void icon(const ArtCommand& cmd, Canvas& c);
    void gradient(const ArtCommand& cmd, Canvas& c);
    void spinner(const ArtCommand& cmd, Canvas& c);
    void anim(const ArtCommand& cmd, Canvas& c);
    void glyphs(const ArtCommand& cmd, std::vector<Region>& out);
    void figure(const ArtCommand& cmd, Canvas& c);
    void ribbon(const ArtCommand& cmd, Canvas& c);
    void toggle(const ArtCommand& cmd, std::vector<Region>& out);
    void feature(const ArtCommand& cmd, std::vector<Region>& out);
    void scenery(const ArtCommand& cmd, Canvas& c);
    void ground(const ArtCommand& cmd, Canvas& c);
    void prop(const ArtCommand& cmd, Canvas& c);
    void pointer(const ArtCommand& cmd, Canvas& c);
    void hint(const ArtCommand& cmd, Canvas& c);
    void drawLines(Canvas& c, const ArtCommand& cmd, int x, int y, int w, int h, int size);

    const Palette& palette_;
    TextPainter& text_;
    std::string error_;
};

} // namespace assetpack
