#pragma once

#include "Canvas.h"
#include "FigurePainter.h"
#include "TextPainter.h"

#include <string>

namespace assetpack {

// A feature button of a screen: a medallion holding an emblem over a caption plate (`wide` false),
// or a wide plate with the emblem in a disc at its left and the caption beside it.
struct FeatureSpec {
    FigureSpec emblem; // shape "" draws none, "gear" a cog wheel
    Color plate;       // the disc's or plate's body
    Color rim;         // the rim round it
    Color ink{27, 31, 42, 255};
    std::string label; // the caption, "" for none
    TextStyle caption; // its style; the size is the largest that fits
    bool wide = false;
};

enum class Look { up, pressed, selected };

// One look of the button: pressed sinks the face 2 px and darkens it, selected brightens the rim.
Canvas paintFeature(const FeatureSpec& spec, int width, int height, Look look, TextPainter& text);

// The ground of a screen: a night sky with stars and a moon, far mountains, a walled town with lit
// windows on its hill, near hills and pines. The same seed draws the same picture.
struct ScenerySpec {
    Color skyTop, skyBottom, far, town, near, light;
    unsigned seed = 1;
};
void paintScenery(const ScenerySpec& spec, Canvas& c);

} // namespace assetpack
