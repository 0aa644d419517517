#pragma once

#include "engine/display/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class Texture;
} // namespace engine

// An effect animation: the textures whose names begin with a prefix, shown one at a time by one
// image whose texture is swapped. Every running clip advances on one shared 8 ms timer step, which
// exists only while some clip runs.
class MyFrameClip : public engine::Sprite {
public:
    static constexpr double STEP_MS = 8;
    static constexpr int ADJUSTED_FRAMES = 8;

    static std::shared_ptr<MyFrameClip> create(const std::string& prefix, bool isPivotCenter = true);
    static std::shared_ptr<MyFrameClip> getMyFrameClip(const std::string& prefix, double x = 0, double y = 0,
                                                       engine::Sprite* parent = nullptr,
                                                       bool isPivotCenter = true);
    ~MyFrameClip() override;

    // The next frame to show, from 1.
    int curFrame = 1;
    // The frames the clip reports: the real count, or 8 after `adjust`.
    int totalFrames = 0;
    bool isRunning = false;
    bool isPivotCenter = true;

    // Takes the frames of that prefix and the effect's configured scale.
    void setData(const std::string& prefix);
    int realFrames() const { return static_cast<int>(frames_.size()); }
    int loopsDone() const { return loops_; }
    // The image's scale, applied when the first frame is shown (not the node's own scale).
    double effectScale() const { return effectScale_; }
    void setEffectScale(double value) { effectScale_ = value; }

    // Shows frame f (from 1, wrapping past the real count either way) and keeps it. A clip without
    // frames shows nothing.
    void stopAtFrame(int f);
    // Mirrors left to right, once.
    void horiReverse();
    // Reports 8 frames when it has fewer; the frames past the real count wrap.
    void adjust();
    // Adds the clip on top of `parent` at (x, y) and runs it from frame 1: `circle` loops (-1
    // forever), advancing every `interval`-th step; `autoKeep` leaves it on its last frame.
    void play(engine::Sprite* parent, double x, double y, int circle = -1, int interval = 1,
              bool autoKeep = false);
    void stop(bool remove = true);
    // One frame forward; the shared step calls it.
    void next();
    // Stops, drops the frames and the image, and leaves the parent.
    void dispose();

private:
    struct Ticker;
    struct State {
        std::shared_ptr<Ticker> ticker;
    };

    explicit MyFrameClip(bool pivotCenter) { isPivotCenter = pivotCenter; }
    void join();
    void leave();

    std::vector<std::shared_ptr<engine::Texture>> frames_;
    std::shared_ptr<engine::Image> image_;
    // The ticker the clip runs on; it may outlive the context or the other way round.
    std::weak_ptr<Ticker> ticker_;
    int circle_ = -1;
    int interval_ = 1;
    int loops_ = 0;
    bool autoKeep_ = false;
    double effectScale_ = 1;
};
