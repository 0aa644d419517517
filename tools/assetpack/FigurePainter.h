#pragma once

#include "Canvas.h"

#include <optional>
#include <string>

namespace assetpack {

// What a figure picture shows: a hero of one fighting style, a soul orb, a piece of equipment, a
// currency, a chest or a soul ring, in the flat outlined style of the cards.
struct FigureSpec {
    std::string shape;         // warrior guard mage archer rogue beast skull | orb | sword shield ...
    std::optional<Color> back; // backdrop colour (the quality colour); none leaves the picture clear
    Color cloth{60, 125, 217, 255};
    Color trim{242, 193, 78, 255};
    Color skin{240, 196, 160, 255};
    Color hair{90, 60, 40, 255};
    Color ink{27, 31, 42, 255};
    int rays = 0;      // light rays behind the figure
    bool bust = false; // head and shoulders only, for icons
};

// Draws `spec` into the whole of `c`; false when the shape is unknown.
bool paintFigure(const FigureSpec& spec, Canvas& c);

// Every shape paintFigure knows, for error messages.
const char* figureShapes();

} // namespace assetpack
