#pragma once

#include "game/common/display/BaseSprite.h"

#include <memory>

namespace engine {
class Image;
}

// The banner before a field: the round plate slides through the middle, "ready" drops in and
// fades, then "GO" fades in and out, widening. It takes no touches.
class InterludeAnimationScene : public BaseSprite {
public:
    static constexpr int TOTAL_FRAMES = 90;
    static constexpr const char* ROUND = "War_Prepare_round";
    static constexpr const char* READY = "War_Prepare_ready";
    static constexpr const char* GO = "War_Prepare_GO";

    // Builds the pictures once (or shows another round) and puts them at their start.
    void init(int round);
    // Banner frame 1 to 90.
    void excute(int frame);

    int round() const { return round_; }
    const std::shared_ptr<engine::Image>& roundImg() const { return roundImg_; }
    const std::shared_ptr<engine::Image>& readyImg() const { return ready_; }
    const std::shared_ptr<engine::Image>& goImg() const { return go_; }

protected:
    void initialize() override;

private:
    friend class BaseSprite;
    InterludeAnimationScene() = default;

    int round_ = 0;
    std::shared_ptr<engine::Image> roundImg_;
    std::shared_ptr<engine::Image> ready_;
    std::shared_ptr<engine::Image> go_;
};
