#pragma once

#include "engine/core/Token.h"
#include "game/common/display/MyBaseListRender.h"

#include <memory>

namespace engine {
class Gesture;
}
class CardShow;

// A cell or screen that handles its own touches: a tap, or a long press after 250 ms unless the
// finger moved more than 30 px first (the release then still taps). `draw` shows its data on a card
// face made on the first draw.
class TouchedBaseSprite : public MyBaseListRender {
public:
    static constexpr double LONG_PRESS_MS = 250;
    static constexpr double MOVE_DISTANCE = 30;

    ~TouchedBaseSprite() override;

    // The card face, at (0, 0) inside the cell from the first draw on.
    std::shared_ptr<CardShow> card;

    void draw() override;

protected:
    TouchedBaseSprite();

    // Starts the touch handling; a subclass that overrides it without calling it has none.
    void initialize() override;

private:
    void onPress(double x, double y);
    void onLongPress(double x, double y);
    void onRelease(bool cancelled);
    void makeGesture();

    engine::Token touch_;
    std::unique_ptr<engine::Gesture> gesture_;
};
