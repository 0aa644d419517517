#pragma once

#include "engine/display/Sprite.h"

#include <cstdint>

namespace engine {

// The root of what is drawn; its size is the render target's in pixels.
class TouchProcessor;

class Stage : public Sprite {
public:
    static std::shared_ptr<Stage> create(int width, int height);

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    void setSize(int width, int height);
    // Cleared to this colour (0xRRGGBB) before each frame.
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);

    // Dispatches the enter-frame event on the stage with the elapsed milliseconds.
    void advanceTime(double elapsedMs);

    // Sends the touch in progress a cancelled phase and forgets it (the app calls it on
    // deactivation). Nothing happens without a touch processor or a touch.
    void cancelTouches();
    // A node of this stage became untouchable: a touch held inside it is cancelled.
    void subtreeLocked(const DisplayObject& node);

    Rect getBounds(const DisplayObject* targetSpace) const override;
    // The stage itself when no child is hit but the point lies on it.
    DisplayObject* hitTest(Point local) override;

protected:
    Stage(int width, int height) : width_(width), height_(height) {}
    Stage* asStage() override { return this; }

private:
    friend class TouchProcessor;

    int width_;
    int height_;
    std::uint32_t color_ = 0;
    // The processor feeding this stage, set while it lives.
    TouchProcessor* touches_ = nullptr;
};

using StagePtr = std::shared_ptr<Stage>;

} // namespace engine
